/*
 * Keeps a position within a range and turns it into a whole percentage, telling the caller which
 * changes matter.
 */
#include "component/private/ProgressRange.h"

#include <algorithm>

namespace zorv {

int32_t TProgressRange::GetPercent() const {
  if (FMax == FMin)
    return 0;
  if (FMin < FMax && FPosition < FMin)
    return 0;
  // In 64 bits the product cannot overflow. With a Min of 50, a Max of 250 and a Position of 100
  // this gives 50 * 100 / 200 = 25.
  const uint64_t Done = static_cast<uint32_t>(FPosition - FMin);
  const uint64_t Range = static_cast<uint32_t>(FMax - FMin);
  return static_cast<int32_t>(std::min<uint64_t>(Done * 100 / Range, 100));
}

bool TProgressRange::SetMin(uint32_t Value) {
  if (Value == FMin)
    return false;
  FMin = Value;
  return true;
}

bool TProgressRange::SetMax(uint32_t Value) {
  if (Value == FMax)
    return false;
  FMax = Value;
  return true;
}

// Clamps first, so a value beyond the range may count as no change.
TProgressRange::TPositionChange TProgressRange::SetPosition(uint32_t Value) {
  if (Value < FMin)
    Value = FMin;
  else if (Value > FMax)
    Value = FMax;
  if (Value == FPosition)
    return {false, false};
  const int32_t OldPercent = GetPercent();
  FPosition = Value;
  return {true, GetPercent() != OldPercent};
}

}  // namespace zorv
