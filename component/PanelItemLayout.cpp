#include "component/PanelItem.h"
#include "component/StatusBar.h"
#include "component/private/DataStates.h"
#include "component/private/Geometry.h"
#include "component/private/PanelItemPrivate.h"
#include "component/private/PanelStyles.h"
#include "platform/controls/Forms.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/TextFormat.h"

namespace zorv {

TRect TPanelItem::GetRect() const {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar || !d->FVisible)
    return {};
  const int Index = GetIndex();
  TPanelWalk Walk(*Bar);
  while (Walk.Next())
    if (Walk.Index() == Index)
      return Walk.Rect();
  return {};
}

bool TPanelItem::UseRightToLeftAlignment() const {
  return UsesRightToLeftAlignment(d->FBiDiMode);
}

bool TPanelItem::UseRightToLeftReading() const {
  return UsesRightToLeftReading(d->FBiDiMode);
}

uint32_t TPanelItem::DrawTextBiDiModeFlagsReadingOnly() const {
  return BiDiReadingFlags(d->FBiDiMode);
}

uint32_t TPanelItem::DrawTextBiDiModeFlags(uint32_t Flags) const {
  return BiDiDrawTextFlags(d->FBiDiMode, Flags);
}

std::string TPanelItem::GetHint() const {
  const TRect R = GetRect();
  switch (d->FHintStyle) {
    case phsText:
      return d->FText;
    case phsSmart:
      return CalcAutoWidth() > R.Width() ? d->FText : std::string();
    default:
      return d->FHint;
  }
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
    Result = TextWidth(Form->GetCanvas(), d->FFont.get(), d->FText,
                       Form->DrawTextBiDiModeFlags(MeasureFormat));
  } else {
    // Without an owner form (a smart hint of a bar owned by something else, or of a panel in
    // no bar) the text is measured on a canvas of the screen's own.
    TCanvas Screen;
    TBorrowedScreenContext Borrowed(&Screen, true);
    Result = TextWidth(&Screen, d->FFont.get(), d->FText, MeasureFormat);
  }
  Result += TextMargin;
  if (RulesOf(d->FStyle).ShowsStateGlyph)
    Result += DataStateImages()->GetWidth() + ImageInset;
  else if (d->FImageIndex >= 0 && Bar && Bar->GetImages())
    Result += Bar->GetImages()->GetWidth() + ImageInset;
  return Result;
}

}  // namespace zorv
