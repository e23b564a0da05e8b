#include "component/Painting.h"
#include "component/PanelItem.h"
#include "component/StatusBar.h"

namespace zorv {

void TPanelItem::Paint(TCanvas* Canvas, TRect R) {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  uint32_t TextFlags = DrawTextBiDiModeFlags(PanelTextFormat);
  // An auto-sized panel draws at its leading edge; the alignment flag is not mirrored.
  if (!FAutoSize)
    TextFlags |= AlignmentFlag(FAlignment);
  PaintPanelFace(Canvas, R,
                 {.Style = FStyle,
                  .Bevel = FBevel,
                  .Text = FText,
                  .Font = FFont.get(),
                  .TextFlags = TextFlags,
                  .Enabled = FEnabled,
                  .RightToLeft = UseRightToLeftAlignment(),
                  .Images = Bar ? Bar->GetImages() : nullptr,
                  .ImageIndex = FImageIndex,
                  .Percent = GetPercent(),
                  .DataSource = Bar ? Bar->GetDataSource() : nullptr,
                  .Panel = this});
}

}  // namespace zorv
