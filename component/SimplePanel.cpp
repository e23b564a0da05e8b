/*
 * Implements the single panel that a status bar can show in the simple style set, with its
 * published properties, its geometry and its painting. Setters compare, store, and then ask the
 * bar for a repaint through InvalidateBarIf, but only if the change can be seen in the current
 * style. Changes of the shown text or percentage are also announced through the bar. Paint
 * describes the panel as a face and hands it to PaintPanelFace. The panel keeps a plain pointer to
 * its bar and does not own it.
 */
#include "component/SimplePanel.h"

#include <optional>
#include <string>
#include <string_view>

#include "component/StatusBar.h"
#include "component/private/Geometry.h"
#include "component/private/Painting.h"
#include "component/private/PanelStyles.h"
#include "component/private/ProgressRange.h"
#include "component/private/StatusBarPrivate.h"
#include "platform/core/Exceptions.h"

namespace zorv {

const TClassInfo& TSimplePanelZorv::StaticClassInfo() {
  using S = TSimplePanelZorv;
  // Built on the first call and shared by later ones. A property is read and written through the
  // getter and setter named here, so loading a value has the same effects as setting it in code.
  static const TClassInfo Info{
      .Name = "TSimplePanelZorv",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {
          EnumProp<S, TPanelBevel>("Bevel", &S::GetBevel, &S::SetBevel, PanelBevelIdents,
                                   pbLowered),
          IntegerProp<S, TImageIndex>("ImageIndex", &S::GetImageIndex, &S::SetImageIndex, -1),
          // The declared default 0 differs from the 100 of a new simple panel: a Max of 100 is
          // stored, and a Max of 0 is not and reads back as 100.
          IntegerProp<S, uint32_t>("Max", &S::GetMax, &S::SetMax, 0),
          IntegerProp<S, uint32_t>("Min", &S::GetMin, &S::SetMin, 0),
          IntegerProp<S, uint32_t>("Position", &S::GetPosition, &S::SetPosition, 0),
          EnumProp<S, TSimplePanelStyle>("Style", &S::GetStyle, &S::SetStyle,
                                         SimplePanelStyleIdents, psText),
          StringProp<S>("Text", &S::GetText, &S::SetText),
          // No declared default: Visible is always stored.
          BoolProp<S>("Visible", &S::GetVisible, &S::SetVisible, std::nullopt)}};
  return Info;
}

struct TSimplePanelZorv::TPrivate {
  TCustomStatusBarZorv* FStatusBar = nullptr;
  TPanelBevel FBevel = pbLowered;
  TImageIndex FImageIndex = -1;
  TProgressRange FProgress;
  std::string FText;
  TSimplePanelStyle FStyle = psText;
  // A new simple panel is hidden until SetVisible is called.
  bool FVisible = false;
};

TSimplePanelZorv::TSimplePanelZorv(TCustomStatusBarZorv* StatusBar)
    : d(std::make_unique<TPrivate>()) {
  d->FStatusBar = StatusBar;
}

TSimplePanelZorv::~TSimplePanelZorv() {
  d->FStatusBar = nullptr;
}

TPanelBevel TSimplePanelZorv::GetBevel() const {
  return d->FBevel;
}

TImageIndex TSimplePanelZorv::GetImageIndex() const {
  return d->FImageIndex;
}

uint32_t TSimplePanelZorv::GetMax() const {
  return d->FProgress.GetMax();
}

uint32_t TSimplePanelZorv::GetMin() const {
  return d->FProgress.GetMin();
}

uint32_t TSimplePanelZorv::GetPosition() const {
  return d->FProgress.GetPosition();
}

TSimplePanelStyle TSimplePanelZorv::GetStyle() const {
  return d->FStyle;
}

const std::string& TSimplePanelZorv::GetText() const {
  return d->FText;
}

bool TSimplePanelZorv::GetVisible() const {
  return d->FVisible;
}

TCustomStatusBarZorv* TSimplePanelZorv::GetStatusBar() const {
  return d->FStatusBar;
}

int32_t TSimplePanelZorv::GetPercent() const {
  return d->FProgress.GetPercent();
}

TPersistent* TSimplePanelZorv::GetOwner() const {
  return d->FStatusBar;
}

// Without a bar the rectangle is empty. The span is worked out from left to right and mirrored
// last, so right-to-left layout needs no calculation of its own.
TRect TSimplePanelZorv::GetRect() const {
  if (!d->FStatusBar)
    return {};
  const TPanelSpan Span = PanelSpanOf(*d->FStatusBar);
  TRect Result{Span.Start, PanelTop, Span.End, d->FStatusBar->GetClientHeight()};
  MirrorRect(Result, d->FStatusBar->GetClientWidth(), d->FStatusBar->UseRightToLeftAlignment());
  return Result;
}

// Does not look at FVisible, so the caller decides whether the simple panel is painted. Enabled is
// a constant true, because the panel has no such property.
void TSimplePanelZorv::Paint(TCanvas* Canvas) const {
  if (!d->FStatusBar)
    return;
  PaintPanelFace(Canvas, GetRect(),
                 {.Style = d->FStyle,
                  .Bevel = d->FBevel,
                  .Enabled = true,
                  .RightToLeft = d->FStatusBar->UseRightToLeftAlignment(),
                  .Images = d->FStatusBar->GetImages(),
                  .ImageIndex = d->FImageIndex,
                  .Percent = GetPercent(),
                  .StyledWindow = d->FStatusBar->GetStyledWindow(),
                  .Panel = nullptr,
                  .SimplePanel = this});
}

// Needs a bar, since the pointer is used without a test. Paint returns early when there is none.
void TSimplePanelZorv::PaintText(TCanvas* Canvas, TRect R) const {
  DrawPanelText(Canvas, R, d->FText, d->FStatusBar->GetFont(),
                d->FStatusBar->DrawTextBiDiModeFlags(PanelTextFormat), true,
                d->FStatusBar->GetStyledWindow());
}

// Condition says whether the change shows on screen. Without a bar the setters still store their
// value and there is simply nothing to repaint.
void TSimplePanelZorv::InvalidateBarIf(bool Condition) const {
  if (Condition && d->FStatusBar)
    d->FStatusBar->Invalidate();
}

void TSimplePanelZorv::SetBevel(TPanelBevel Value) {
  if (Value == d->FBevel)
    return;
  d->FBevel = Value;
  InvalidateBarIf(true);
}

void TSimplePanelZorv::SetImageIndex(TImageIndex Value) {
  if (Value == d->FImageIndex)
    return;
  d->FImageIndex = Value;
  // The progress painter draws no image, so a new index is stored without a repaint. It shows
  // after a switch to psText, because SetStyle repaints.
  InvalidateBarIf(!RulesOf(d->FStyle).ShowsProgress);
}

void TSimplePanelZorv::SetMax(uint32_t Value) {
  // The store is the left operand and has to stay there: after a false left side the right one is
  // skipped, and a new Max must be kept in every style.
  InvalidateBarIf(d->FProgress.SetMax(Value) && RulesOf(d->FStyle).ShowsProgress);
}

void TSimplePanelZorv::SetMin(uint32_t Value) {
  InvalidateBarIf(d->FProgress.SetMin(Value) && RulesOf(d->FStyle).ShowsProgress);
}

void TSimplePanelZorv::SetPosition(uint32_t Value) {
  // The position is stored whatever the style. In a range of 0 to 1000, going from 500 to 504
  // stays at 50 percent and is neither repainted nor announced; going on to 510 gives 51 and is
  // both.
  const bool ShownPercentChanged =
      d->FProgress.SetPosition(Value).PercentChanged && RulesOf(d->FStyle).ShowsProgress;
  InvalidateBarIf(ShownPercentChanged);
  if (ShownPercentChanged && d->FStatusBar)
    d->FStatusBar->d->AnnounceSimplePanelChange(EVENT_OBJECT_VALUECHANGE);
}

void TSimplePanelZorv::SetStyle(TSimplePanelStyle Value) {
  // Tested before anything is stored, so a rejected style leaves the panel as it was. The message
  // uses the ident if the value is a panel style, as in "psDate is not a value of
  // TSimplePanelStyle.", and the bare number otherwise.
  if (!SimplePanelStyleIdents.NameOf(Value)) {
    const std::optional<std::string_view> Name = PanelStyleIdents.NameOf(Value);
    throw EConvertError((Name ? std::string(*Name) : std::to_string(Value)) +
                        " is not a value of TSimplePanelStyle.");
  }
  if (Value == d->FStyle)
    return;
  d->FStyle = Value;
  InvalidateBarIf(true);
}

void TSimplePanelZorv::SetText(const std::string& Value) {
  if (Value == d->FText)
    return;
  d->FText = Value;
  InvalidateBarIf(!RulesOf(d->FStyle).ShowsProgress);
  // Announced after the store, so a listener that asks for the name gets the new text. In the
  // progress style the text is not drawn, and its change is not announced.
  if (!RulesOf(d->FStyle).ShowsProgress && d->FStatusBar)
    d->FStatusBar->d->AnnounceSimplePanelChange(EVENT_OBJECT_NAMECHANGE);
}

void TSimplePanelZorv::SetVisible(bool Value) {
  if (Value == d->FVisible)
    return;
  d->FVisible = Value;
  InvalidateBarIf(true);
}

// Copies through the setters, so a changed value brings its own repaint and announcement. The
// panel keeps its own bar. A source of another class goes to the base class.
void TSimplePanelZorv::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TSimplePanelZorv*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  SetBevel(Other->d->FBevel);
  SetImageIndex(Other->d->FImageIndex);
  // The range has to be set before the position, which SetPosition clamps. Copying a Position of
  // 400 into a panel whose Max is still 100 would leave it at 100.
  SetMax(Other->GetMax());
  SetMin(Other->GetMin());
  SetPosition(Other->GetPosition());
  SetStyle(Other->d->FStyle);
  SetText(Other->d->FText);
  SetVisible(Other->d->FVisible);
}

}  // namespace zorv
