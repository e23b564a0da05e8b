#pragma once

#include <cstdint>
#include <string_view>

#include "component/ZorvStatusbarExport.h"
#include "platform/core/Events.h"
#include "platform/core/Sets.h"
#include "platform/core/TypInfo.h"
#include "platform/core/Types.h"

namespace zorv {

class TCanvas;
class TCustomStatusBarZorv;
class TPanelItem;

// What a panel shows.
enum TPanelStyle : uint8_t {
  psText,
  psProgress,
  psDataState,
  psFieldValue,
  psRecCount,
  psNumLock,
  psCaps,
  psInsert,
  psDate,
  psTime,
  psOwnerDraw
};
// The last style; the table of style rules has a row for every style up to it, in order, and
// everything else about a style (its name, its text, how it paints) is in that row.
constexpr TPanelStyle LastPanelStyle = psOwnerDraw;
constexpr int PanelStyleCount = LastPanelStyle + 1;
// The names of the styles in form definitions, in ordinal order, made from the style table.
extern ZORV_STATUSBAR_EXPORT const TIdentMap PanelStyleIdents;
// The styles a simple panel can take (psText and psProgress), made from the style table.
extern ZORV_STATUSBAR_EXPORT const TIdentMap SimplePanelStyleIdents;
using TSimplePanelStyle = TPanelStyle;
// The name people choose a style by, for lists of styles ("Dataset State" for psDataState), in
// the language in effect.
ZORV_STATUSBAR_EXPORT std::string PanelStyleCaption(TPanelStyle Style);

// A set of panel styles in 16 bits, bit n for the style of ordinal n.
using TPanelStyles = TSet<TPanelStyle, uint16_t>;

enum TPanelBevel : uint8_t { pbNone, pbLowered, pbRaised };
extern ZORV_STATUSBAR_EXPORT const TIdentMap PanelBevelIdents;

enum TPanelHintStyle : uint8_t { phsDefault, phsText, phsSmart };
extern ZORV_STATUSBAR_EXPORT const TIdentMap PanelHintStyleIdents;

using TImageIndex = int32_t;

// Raised with the bar and the panel concerned.
using TPanelNotifyEvent = TEvent<TCustomStatusBarZorv*, TPanelItem*>;
// Owner drawing: the canvas, the panel and the area inside the panel's bevel.
using TDrawPanelEvent = TEvent<TCanvas*, TPanelItem*, const TRect&>;

}  // namespace zorv
