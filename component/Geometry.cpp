#include "component/Geometry.h"

#include "component/DataStates.h"
#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/TextFormat.h"

namespace zorv {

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

TPanelWalk::TPanelWalk(const TCustomStatusBarZorv& Bar)
    : FBar(Bar), FPanels(*Bar.GetPanels()), FCount(FPanels.GetCount()) {}

bool TPanelWalk::Next() {
  if (FIndex >= 0 && FIndex < FCount) {
    const TPanelItem* Before = Panel();
    if (Before->GetVisible())
      FLeft += Before->GetWidth() + PanelGap;
  }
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
  if (FGripWidth < 0)
    FGripWidth = FBar.GetSizeGripRect().Width();
  const int32_t ClientWidth = FBar.GetClientWidth();
  // The last panel takes what is left up to the grip.
  const int32_t Width =
      FIndex == FCount - 1 ? ClientWidth - FGripWidth - FLeft : Current->GetWidth();
  TRect Result{FLeft, PanelTop, FLeft + Width, FBar.GetHeight()};
  MirrorRect(Result, ClientWidth, FBar.UseRightToLeftAlignment());
  return Result;
}

TRect TPanelItem::GetRect() const {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar || !FVisible)
    return {};
  const int Index = GetIndex();
  TPanelWalk Walk(*Bar);
  while (Walk.Next())
    if (Walk.Index() == Index)
      return Walk.Rect();
  return {};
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
  for (TPanelWalk Walk(*this); Walk.Next();)
    if (PtInRect(Walk.Rect(), P))
      return Walk.Index();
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

TCustomForm* TCustomStatusBarZorv::GetOwnerForm() const {
  return dynamic_cast<TCustomForm*>(GetOwner());
}

bool TCustomStatusBarZorv::HasSizeableParentForm() const {
  const auto* Form = dynamic_cast<const TCustomForm*>(GetParent());
  return Form && (Form->GetBorderStyle() == bsSizeable || Form->GetBorderStyle() == bsSizeToolWin);
}

namespace {

// Lends the screen's context to a canvas that has none of its own for as long as it lives,
// and takes it back even when measuring fails.
class TBorrowedScreenContext {
 public:
  TBorrowedScreenContext(TCanvas* Canvas, bool Borrow) : FCanvas(Borrow ? Canvas : nullptr) {
    if (FCanvas)
      FCanvas->SetHandle(GetDC(nullptr));
  }
  ~TBorrowedScreenContext() {
    if (!FCanvas)
      return;
    const HDC Screen = FCanvas->GetHandle();
    FCanvas->SetHandle(nullptr);
    ReleaseDC(nullptr, Screen);
  }
  TBorrowedScreenContext(const TBorrowedScreenContext&) = delete;
  TBorrowedScreenContext& operator=(const TBorrowedScreenContext&) = delete;

 private:
  TCanvas* const FCanvas;
};

// The width of Text on one line in Font, measured on Canvas.
int32_t TextWidth(TCanvas* Canvas, const TFont* Font, const std::string& Text, uint32_t Flags) {
  Canvas->SetFont(Font);
  TRect R;
  DrawText(Canvas->GetHandle(), Text, static_cast<int>(Text.size()), R, Flags | DT_CALCRECT);
  return R.Right - R.Left;
}

constexpr uint32_t MeasureFormat = DT_SINGLELINE | DT_VCENTER;
constexpr int32_t TextMargin = 8;

}  // namespace

int32_t TPanelItem::CalcAutoWidth() const {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  TCustomForm* Form = Bar ? Bar->GetOwnerForm() : nullptr;
  int32_t Result;
  if (Form) {
    // The form is measured on before it has a window, while it is being read.
    TBorrowedScreenContext Borrowed(Form->GetCanvas(), !Form->HandleAllocated());
    Result = TextWidth(Form->GetCanvas(), FFont.get(), FText,
                       Form->DrawTextBiDiModeFlags(MeasureFormat));
  } else {
    // Without an owner form (a smart hint of a bar owned by something else, or of a panel in
    // no bar) the text is measured on a canvas of the screen's own.
    TCanvas Screen;
    TBorrowedScreenContext Borrowed(&Screen, true);
    Result = TextWidth(&Screen, FFont.get(), FText, MeasureFormat);
  }
  Result += TextMargin;
  if (FStyle == psDataState)
    Result += DataStateImages()->GetWidth() + ImageInset;
  else if (FImageIndex >= 0 && Bar && Bar->GetImages())
    Result += Bar->GetImages()->GetWidth() + ImageInset;
  return Result;
}

}  // namespace zorv
