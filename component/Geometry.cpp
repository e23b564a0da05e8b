#include "component/private/Geometry.h"

#include <algorithm>

#include "component/StatusBar.h"

namespace zorv {

namespace {

constexpr int32_t PanelGap = 2;

}  // namespace

TPanelSpan PanelSpanOf(const TCustomStatusBarZorv& Bar) {
  const int32_t Trailing = std::max(Bar.GetSizeGripRect().Width(), Bar.GetReservedTrailing());
  const int32_t Start = Bar.GetReservedLeading();
  return {Start, std::max(Start, Bar.GetClientWidth() - Trailing)};
}

int32_t PanelsNaturalWidth(const TCustomStatusBarZorv& Bar) {
  int32_t Width = 0;
  const TPanelItems* Panels = Bar.GetPanels();
  for (int Index = 0; Index < Panels->GetCount(); ++Index)
    if (const TPanelItem* Panel = Panels->GetItem(Index); Panel->GetVisible())
      Width += (Width ? PanelGap : 0) + Panel->GetWidth();
  return Width;
}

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

TPanelWalk::TPanelWalk(const TCustomStatusBarZorv& Bar)
    : FBar(Bar),
      FPanels(*Bar.GetPanels()),
      FCount(FPanels.GetCount()),
      FChangesSeen(FPanels.GetChangeCount()) {}

bool TPanelWalk::Next() {
  if (FIndex < FCount)
    ++FIndex;
  return FIndex < FCount;
}

TPanelItem* TPanelWalk::Panel() const {
  return FPanels.GetItem(FIndex);
}

TRect TPanelWalk::Rect() const {
  const TPanelItem* Current = Panel();
  if (!Current->GetVisible())
    return {};
  if (FSpan.Start < 0) {
    FSpan = PanelSpanOf(FBar);
    FLeft = FSpan.Start;
  }
  // A panel changed since the widths were added up: they are added up again from the first.
  if (FPanels.GetChangeCount() != FChangesSeen) {
    FChangesSeen = FPanels.GetChangeCount();
    FLeftOf = 0;
    FLeft = FSpan.Start;
  }
  // The panels stepped over since the last rectangle count with the widths they have now.
  for (; FLeftOf < FIndex; ++FLeftOf) {
    const TPanelItem* Before = FPanels.GetItem(FLeftOf);
    if (Before->GetVisible())
      FLeft += Before->GetWidth() + PanelGap;
  }
  const int32_t ClientWidth = FBar.GetClientWidth();
  // The last panel takes what is left of the span, up to the grip.
  const int32_t Width = FIndex == FCount - 1 ? FSpan.End - FLeft : Current->GetWidth();
  TRect Result{FLeft, PanelTop, FLeft + Width, FBar.GetHeight()};
  MirrorRect(Result, ClientWidth, FBar.UseRightToLeftAlignment());
  return Result;
}

}  // namespace zorv
