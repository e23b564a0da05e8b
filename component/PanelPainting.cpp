/*
 * Draws the panels of the row and the simple panel straight onto the canvas. Both Paint methods
 * draw the bevel first and then what the style calls for: a progress bar alone, or an image
 * followed by text, with data states and owner drawing as further cases for a panel of the row.
 * The PaintText methods load the font and a clear brush into the canvas and leave them there on
 * return.
 */
#include "component/DataStates.h"
#include "component/Painting.h"
#include "component/StatusBar.h"
#include "platform/data/DataSource.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/ImageList.h"

namespace zorv {

namespace {

// One line, vertically centred, cut with an ellipsis when too long.
constexpr uint32_t PanelTextFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;

// DT_LEFT is 0, so the default case adds no bit to the flags.
constexpr uint32_t AlignmentFlag(TAlignment Alignment) {
  switch (Alignment) {
    case taRightJustify:
      return DT_RIGHT;
    case taCenter:
      return DT_CENTER;
    default:
      return DT_LEFT;
  }
}

void DrawLine(TCanvas* Canvas, const std::string& Text, TRect R, uint32_t Flags) {
  DrawText(Canvas->GetHandle(), Text, static_cast<int>(Text.size()), R, Flags);
}

}  // namespace

void TPanelItem::Paint(TCanvas* Canvas, TRect R) {
  DrawBevel(Canvas, R, FBevel);
  switch (FStyle) {
    case psProgress:
      DrawProgress(Canvas, R, GetPercent());
      break;
    case psDataState:
      PaintDataState(Canvas, R);
      break;
    case psOwnerDraw:
      // With no handler assigned the panel shows only its bevel.
      if (OnDraw.Assigned())
        OnDraw(Canvas, this, R);
      break;
    default: {
      const TCustomImageList* Images = GetStatusBar()->GetImages();
      if (Images && FImageIndex >= 0)
        DrawImage(Canvas, R, Images, FImageIndex, FEnabled, UseRightToLeftAlignment());
      PaintText(Canvas, R);
    }
  }
}

// R is a copy, so neither the inset of two pixels at each side nor the emboss shift reaches the
// caller.
void TPanelItem::PaintText(TCanvas* Canvas, TRect R) const {
  uint32_t Flags = DrawTextBiDiModeFlags(PanelTextFormat);
  // An auto-sized panel draws at its leading edge; the alignment flag is not mirrored.
  if (!FAutoSize)
    Flags |= AlignmentFlag(FAlignment);
  InflateRect(R, -2, 0);
  Canvas->GetFont()->Assign(FFont.get());
  Canvas->GetBrush()->SetStyle(bsClear);
  if (FEnabled) {
    DrawLine(Canvas, FText, R, Flags);
    return;
  }
  // Embossed: a highlight copy one pixel right and down under a shadow copy in place.
  OffsetRect(R, 1, 1);
  // The colour has to follow the Assign above, which would overwrite it. The highlight goes first
  // so that the shadow copy covers it where the two overlap.
  Canvas->GetFont()->SetColor(clBtnHighlight);
  DrawLine(Canvas, FText, R, Flags);
  OffsetRect(R, -1, -1);
  Canvas->GetFont()->SetColor(clBtnShadow);
  DrawLine(Canvas, FText, R, Flags);
}

void TPanelItem::PaintDataState(TCanvas* Canvas, TRect R) const {
  // State 0 stands in when there is no bar or no data source.
  int32_t State = 0;
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  if (Bar && Bar->GetDataSource())
    State = Bar->GetDataSource()->GetState();
  DrawImage(Canvas, R, DataStateImages(), State, FEnabled, UseRightToLeftAlignment());
  PaintText(Canvas, R);
}

void TSimplePanelZorv::Paint(TCanvas* Canvas) const {
  if (!FStatusBar)
    return;
  TRect R = GetRect();
  DrawBevel(Canvas, R, FBevel);
  if (FStyle == psProgress) {
    DrawProgress(Canvas, R, GetPercent());
    return;
  }
  const TCustomImageList* Images = FStatusBar->GetImages();
  if (Images && FImageIndex >= 0)
    DrawImage(Canvas, R, Images, FImageIndex, true, FStatusBar->UseRightToLeftAlignment());
  PaintText(Canvas, R);
}

// No alignment flag is added and there is no embossed variant: the simple panel has neither an
// alignment nor a disabled look.
void TSimplePanelZorv::PaintText(TCanvas* Canvas, TRect R) const {
  const uint32_t Flags = FStatusBar->DrawTextBiDiModeFlags(PanelTextFormat);
  InflateRect(R, -2, 0);
  Canvas->GetFont()->Assign(FStatusBar->GetFont());
  Canvas->GetBrush()->SetStyle(bsClear);
  DrawLine(Canvas, FText, R, Flags);
}

}  // namespace zorv
