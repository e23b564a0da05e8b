#include "component/PanelTypes.h"

#include <algorithm>

namespace zorv {

const TIdentMap PanelStyleIdents{"TPanelStyle",
                                 {{psText, "psText"},
                                  {psProgress, "psProgress"},
                                  {psDataState, "psDataState"},
                                  {psFieldValue, "psFieldValue"},
                                  {psRecCount, "psRecCount"},
                                  {psNumLock, "psNumLock"},
                                  {psCaps, "psCaps"},
                                  {psInsert, "psInsert"},
                                  {psDate, "psDate"},
                                  {psTime, "psTime"},
                                  {psOwnerDraw, "psOwnerDraw"}}};

const TIdentMap SimplePanelStyleIdents{"TSimplePanelStyle",
                                       {{psText, "psText"}, {psProgress, "psProgress"}}};

const TIdentMap PanelBevelIdents{
    "TPanelBevel", {{pbNone, "pbNone"}, {pbLowered, "pbLowered"}, {pbRaised, "pbRaised"}}};

const TIdentMap PanelHintStyleIdents{
    "TPanelHintStyle", {{phsDefault, "phsDefault"}, {phsText, "phsText"}, {phsSmart, "phsSmart"}}};

int32_t ProgressPercent(uint32_t Position, uint32_t Min, uint32_t Max) {
  if (Max == Min)
    return 0;
  if (Min < Max && Position < Min)
    return 0;
  const uint64_t Done = static_cast<uint32_t>(Position - Min);
  const uint64_t Range = static_cast<uint32_t>(Max - Min);
  return static_cast<int32_t>(std::min<uint64_t>(Done * 100 / Range, 100));
}

uint32_t ClampPosition(uint32_t Position, uint32_t Min, uint32_t Max) {
  if (Position < Min)
    return Min;
  if (Position > Max)
    return Max;
  return Position;
}

}  // namespace zorv
