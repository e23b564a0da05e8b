/*
 * Works out where things lie in the bar: a walk over the panels finds the one under a point, and
 * the grip gets a strip only in a sizeable parent form.
 */
#include "component/Geometry.h"
#include "component/StatusBar.h"
#include "platform/controls/Forms.h"

namespace zorv {

namespace {

constexpr int32_t SizeGripWidth = 14;

}  // namespace

int TCustomStatusBarZorv::PanelAtPos(TPoint P) const {
  for (TPanelWalk Walk(*this); Walk.Next();)
    if (PtInRect(Walk.Rect(), P))
      return Walk.Index();
  return -1;
}

TRect TCustomStatusBarZorv::GetSizeGripRect() const {
  if (!FSizeGrip || FMaximized || !HasSizeableParentForm())
    return {};
  // At 400 by 22 the strip runs from 386 to 400, or 0 to 14 right to left.
  TRect Result{0, 0, SizeGripWidth, GetClientHeight()};
  if (!UseRightToLeftAlignment())
    OffsetRect(Result, GetClientWidth() - SizeGripWidth, 0);
  return Result;
}

TCustomForm* TCustomStatusBarZorv::GetOwnerForm() const {
  return dynamic_cast<TCustomForm*>(GetOwner());
}

bool TCustomStatusBarZorv::HasSizeableParentForm() const {
  const auto* Form = dynamic_cast<const TCustomForm*>(GetParent());
  return Form && (Form->GetBorderStyle() == bsSizeable || Form->GetBorderStyle() == bsSizeToolWin);
}

}  // namespace zorv
