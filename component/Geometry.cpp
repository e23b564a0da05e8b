#include "component/Geometry.h"

#include "component/StatusBar.h"
#include "platform/graphics/TextFormat.h"

namespace {

constexpr int32_t PanelGap = 2;
constexpr int32_t PanelTop = 2;
constexpr int32_t SizeGripWidth = 14;
constexpr int32_t ImageInset = 2;

}  // namespace

void MirrorRect(TRect& R, int32_t Width, bool Flag) {
  if (Flag)
    OffsetRect(R, Width - R.Right - R.Left, 0);
}

TRect CalcImageRect(const TRect& Area, int32_t ImageWidth, int32_t ImageHeight, bool RightToLeft) {
  TRect Result{0, 0, ImageWidth, ImageHeight};
  OffsetRect(Result, ImageInset, 0);
  MirrorRect(Result, Area.Right - Area.Left, RightToLeft);
  OffsetRect(Result, Area.Left, Area.Top);
  Result.Top += (Area.Bottom - Area.Top - ImageHeight) / 2;
  if (Result.Top < 0)
    Result.Top = 0;
  return Result;
}

TRect TPanelItem::GetRect() const {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar || !FVisible)
    return {};
  const TRect Grip = Bar->GetSizeGripRect();
  const TPanelItems* Panels = Bar->GetPanels();
  const int Index = GetIndex();
  int32_t X = 0;
  for (int I = 0; I < Index; ++I) {
    const TPanelItem* Before = Panels->GetItem(I);
    if (Before->FVisible)
      X += Before->GetWidth() + PanelGap;
  }
  const int32_t W =
      Index == Panels->GetCount() - 1 ? Bar->GetClientWidth() - Grip.Width() - X : GetWidth();
  TRect Result{X, PanelTop, X + W, Bar->GetHeight()};
  MirrorRect(Result, Bar->GetClientWidth(), Bar->UseRightToLeftAlignment());
  return Result;
}

TRect TSimplePanelZorv::GetRect() const {
  if (!FStatusBar)
    return {};
  const int32_t GripWidth = FStatusBar->GetSizeGripRect().Width();
  TRect Result{0, PanelTop, FStatusBar->GetClientWidth() - GripWidth,
               FStatusBar->GetClientHeight()};
  if (FStatusBar->UseRightToLeftAlignment())
    OffsetRect(Result, GripWidth, 0);
  return Result;
}

bool TPanelItem::UseRightToLeftAlignment() const {
  return UsesRightToLeftAlignment(FBiDiMode);
}

bool TPanelItem::UseRightToLeftReading() const {
  return UsesRightToLeftReading(FBiDiMode);
}

uint32_t TPanelItem::DrawTextBiDiModeFlagsReadingOnly() const {
  return BiDiReadingFlags(FBiDiMode);
}

uint32_t TPanelItem::DrawTextBiDiModeFlags(uint32_t Flags) const {
  return BiDiDrawTextFlags(FBiDiMode, Flags);
}

std::string TPanelItem::GetHint() const {
  const TRect R = GetRect();
  switch (FHintStyle) {
    case phsText:
      return FText;
    case phsSmart:
      return CalcAutoWidth() > R.Width() ? FText : std::string();
    default:
      return FHint;
  }
}

int TCustomStatusBarZorv::PanelAtPos(TPoint P) const {
  for (int I = 0; I < FPanels->GetCount(); ++I)
    if (PtInRect(FPanels->GetItem(I)->GetRect(), P))
      return I;
  return -1;
}

TRect TCustomStatusBarZorv::GetSizeGripRect() const {
  if (!FSizeGrip || FMaximized || !HasSizeableParentForm())
    return {};
  TRect Result{0, 0, SizeGripWidth, GetClientHeight()};
  if (!UseRightToLeftAlignment())
    OffsetRect(Result, GetClientWidth() - SizeGripWidth, 0);
  return Result;
}
