#include "component/Painting.h"
#include "component/PanelItem.h"
#include "component/PanelStyles.h"
#include "component/StatusBar.h"
#include "component/private/DataStates.h"
#include "component/private/Geometry.h"
#include "platform/graphics/ImageList.h"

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

TRect TPanelItem::PaintBounds(const TRect& R) const {
  if (FStyle == psOwnerDraw)
    return R;
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  const TCustomImageList* Images = RulesOf(FStyle).ShowsStateGlyph ? DataStateImages()
                                   : FImageIndex >= 0 && Bar       ? Bar->GetImages()
                                                                   : nullptr;
  if (!Images)
    return R;
  // The image sits inside the bevel, which every bevel makes one pixel wide.
  TRect Inner = R;
  InflateRect(Inner, -1, -1);
  return UnionRect(
      R, CalcImageRect(Inner, Images->GetWidth(), Images->GetHeight(), UseRightToLeftAlignment()));
}

}  // namespace zorv
