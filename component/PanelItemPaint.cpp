/*
 * Paints a panel of the row and works out how far its painting may reach. Paint packs the panel's
 * settings into a face and hands it to PaintPanelFace; the style table's painter for a data state
 * leads back to PaintDataState, which ends in PaintText. The methods look up the status bar when
 * they need it and go on without it, with no image list, data source or styled window, when the
 * panel has none.
 */
#include "component/PanelItem.h"
#include "component/StatusBar.h"
#include "component/private/DataStates.h"
#include "component/private/Geometry.h"
#include "component/private/Painting.h"
#include "component/private/PanelItemPrivate.h"
#include "component/private/PanelStyles.h"
#include "platform/data/DataSource.h"
#include "platform/graphics/ImageList.h"

namespace zorv {

void TPanelItem::Paint(TCanvas* Canvas, TRect R) {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  PaintPanelFace(Canvas, R,
                 {.Style = d->FStyle,
                  .Bevel = d->FBevel,
                  .Enabled = d->FEnabled,
                  .RightToLeft = UseRightToLeftAlignment(),
                  .Images = Bar ? Bar->GetImages() : nullptr,
                  .ImageIndex = d->FImageIndex,
                  .Percent = GetPercent(),
                  .StyledWindow = Bar ? Bar->GetStyledWindow() : nullptr,
                  .Panel = this,
                  .SimplePanel = nullptr});
}

void TPanelItem::PaintText(TCanvas* Canvas, TRect R) const {
  uint32_t Flags = DrawTextBiDiModeFlags(PanelTextFormat);
  // An auto-sized panel draws at its leading edge; the alignment flag is not mirrored.
  if (!d->FAutoSize)
    Flags |= AlignmentFlag(d->FAlignment);
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  DrawPanelText(Canvas, R, d->FText, d->FFont.get(), Flags, d->FEnabled,
                Bar ? Bar->GetStyledWindow() : nullptr);
}

void TPanelItem::PaintDataState(TCanvas* Canvas, TRect R) const {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  // Without a bar or a data source the glyph of state 0 is drawn.
  const TDataSource* Source = Bar ? Bar->GetDataSource() : nullptr;
  DrawImage(Canvas, R, DataStateImages(), Source ? Source->GetState() : 0, d->FEnabled,
            UseRightToLeftAlignment());
  PaintText(Canvas, R);
}

// Extends R by the image's rectangle, since an image can reach beyond the panel. A panel painted
// by a handler keeps R, because the handler decides what is drawn.
TRect TPanelItem::PaintBounds(const TRect& R) const {
  if (RulesOf(d->FStyle).Painter.ByHandler)
    return R;
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  const TCustomImageList* Images = RulesOf(d->FStyle).ShowsStateGlyph ? DataStateImages()
                                   : d->FImageIndex >= 0 && Bar       ? Bar->GetImages()
                                                                      : nullptr;
  if (!Images)
    return R;
  // The image sits inside the bevel, which every bevel makes one pixel wide.
  TRect Inner = R;
  // R itself is kept for the union: a panel of 100 by 20 gives an Inner of 98 by 18.
  InflateRect(Inner, -1, -1);
  return UnionRect(
      R, CalcImageRect(Inner, Images->GetWidth(), Images->GetHeight(), UseRightToLeftAlignment()));
}

}  // namespace zorv
