#pragma once

#include <cstdint>
#include <string>

#include "component/PanelTypes.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/Handles.h"

namespace zorv {

class TCanvas;
class TCustomImageList;
class TFont;
class TSimplePanelZorv;

// Draws the bevel on the outermost pixels of R and shrinks R by 1 on every side, so a panel's
// content sits at the same place whatever its bevel. With a StyledWindow, a raised or lowered
// bevel is the frame that window's style gives a status bar's item.
ZORV_STATUSBAR_EXPORT void DrawBevel(TCanvas* Canvas, TRect& R, TPanelBevel Bevel,
                                     HWND StyledWindow = nullptr);

// Draws image Index of ImageList at the leading edge of R and takes its room (its width plus
// 2) out of R.
ZORV_STATUSBAR_EXPORT void DrawImage(TCanvas* Canvas, TRect& R, const TCustomImageList* ImageList,
                                     int32_t Index, bool Enabled, bool RightToLeft);

// Draws the progress of Percent into R: classic segments, or with a StyledWindow the progress
// bar of that window's style.
ZORV_STATUSBAR_EXPORT void DrawProgress(TCanvas* Canvas, TRect R, int32_t Percent,
                                        HWND StyledWindow = nullptr);

// How many progress blocks a progress area of inner height InnerHeight and inner width
// InnerWidth shows at Percent, and how wide each block is. Computed in 80-bit extended
// precision in a fixed order, on which results that should land on a whole number depend.
struct ZORV_STATUSBAR_EXPORT TProgressBlocks {
  int32_t BlockWidth;
  int64_t Count;
};
ZORV_STATUSBAR_EXPORT TProgressBlocks CalcProgressBlocks(int32_t InnerWidth, int32_t InnerHeight,
                                                         int32_t Percent);

// A panel's text: one line, vertically centred, cut with an ellipsis when too long.
constexpr uint32_t PanelTextFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;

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

// What one paint of a panel needs, gathered from a panel of the row or from the simple panel,
// so that both are painted by the same steps. The steps that differ between the two are theirs:
// the text is drawn by the PaintText of the panel or of the simple panel, and a data state by
// the panel's PaintDataState.
struct ZORV_STATUSBAR_EXPORT TPanelFace {
  TPanelStyle Style;
  TPanelBevel Bevel;
  bool Enabled;
  bool RightToLeft;
  // The bar's images, or none.
  const TCustomImageList* Images;
  TImageIndex ImageIndex;
  int32_t Percent;
  // The window whose style draws the face, or none for the classic look.
  HWND StyledWindow;
  // Exactly one of the two: the panel of the row being painted (whose owner-draw handler draws
  // it), or the simple panel.
  TPanelItem* Panel;
  const TSimplePanelZorv* SimplePanel;
};

// Draws the bevel on the edge of R, then what the face's style shows inside it.
ZORV_STATUSBAR_EXPORT void PaintPanelFace(TCanvas* Canvas, TRect R, const TPanelFace& Face);
// Has the face's panel or simple panel draw its text in R.
ZORV_STATUSBAR_EXPORT void PaintFaceText(TCanvas* Canvas, TRect R, const TPanelFace& Face);
// Draws Text in Font with the DrawText Flags in R less 2 pixels on each side, embossed when it is
// not Enabled. With a StyledWindow the text takes that window's palette instead: its text colour
// where the font has the default one, its disabled text colour when not Enabled.
ZORV_STATUSBAR_EXPORT void DrawPanelText(TCanvas* Canvas, TRect R, const std::string& Text,
                                         const TFont* Font, uint32_t Flags, bool Enabled,
                                         HWND StyledWindow);

}  // namespace zorv
