#pragma once

#include <cstdint>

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
// The last style; the table of style rules has a row for every style up to it, in order.
constexpr TPanelStyle LastPanelStyle = psOwnerDraw;
extern const TIdentMap PanelStyleIdents;
// The styles a simple panel can take: psText and psProgress.
extern const TIdentMap SimplePanelStyleIdents;
using TSimplePanelStyle = TPanelStyle;

// A set of panel styles in 16 bits, bit n for the style of ordinal n.
using TPanelStyles = TSet<TPanelStyle, uint16_t>;

enum TPanelBevel : uint8_t { pbNone, pbLowered, pbRaised };
extern const TIdentMap PanelBevelIdents;

enum TPanelHintStyle : uint8_t { phsDefault, phsText, phsSmart };
extern const TIdentMap PanelHintStyleIdents;

using TImageIndex = int32_t;

// Raised with the bar and the panel concerned.
using TPanelNotifyEvent = TEvent<TCustomStatusBarZorv*, TPanelItem*>;
// Owner drawing: the canvas, the panel and the area inside the panel's bevel.
using TDrawPanelEvent = TEvent<TCanvas*, TPanelItem*, const TRect&>;

// The progress percentage of Position in Min..Max, truncated toward zero: 0 when Max = Min,
// otherwise (Position - Min) * 100 div (Max - Min) on unsigned 32-bit differences. A Position
// left outside the range by a later write of Min or Max gives 0 below Min and 100 above Max,
// never a wrapped value; with Min above Max the result is capped at 100.
int32_t ProgressPercent(uint32_t Position, uint32_t Min, uint32_t Max);

// Clamps Position into Min..Max, testing Min first (so with Min above Max every value below
// Min becomes Min and every other value Max).
uint32_t ClampPosition(uint32_t Position, uint32_t Min, uint32_t Max);

}  // namespace zorv
