#pragma once

#include <cstdint>

#include "component/PanelTypes.h"
#include "platform/core/Types.h"

namespace zorv {

class TCanvas;
class TCustomImageList;

// Draws the bevel on the outermost pixels of R and shrinks R by 1 on every side, so a panel's
// content sits at the same place whatever its bevel.
void DrawBevel(TCanvas* Canvas, TRect& R, TPanelBevel Bevel);

// Draws image Index of ImageList at the leading edge of R and takes its room (its width plus
// 2) out of R.
void DrawImage(TCanvas* Canvas, TRect& R, const TCustomImageList* ImageList, int32_t Index,
               bool Enabled, bool RightToLeft);

// Draws the segmented progress of Percent into R through a temporary bitmap.
void DrawProgress(TCanvas* Canvas, TRect R, int32_t Percent);

// How many progress blocks a progress area of inner height InnerHeight and inner width
// InnerWidth shows at Percent, and how wide each block is. Computed in 80-bit extended
// precision in a fixed order, on which results that should land on a whole number depend.
struct TProgressBlocks {
  int32_t BlockWidth;
  int64_t Count;
};
TProgressBlocks CalcProgressBlocks(int32_t InnerWidth, int32_t InnerHeight, int32_t Percent);

}  // namespace zorv
