#pragma once

#include <cstdint>

#include "component/ZorvStatusbarExport.h"

namespace zorv {

// The progress of a panel or of the simple panel: Min, Max and a Position kept within them when
// it is written, and the percentage of the range that Position has reached.
class ZORV_STATUSBAR_EXPORT TProgressRange {
 public:
  uint32_t GetMin() const { return FMin; }
  uint32_t GetMax() const { return FMax; }
  uint32_t GetPosition() const { return FPosition; }
  // The percentage of Position in Min..Max, truncated toward zero: 0 when Max = Min, otherwise
  // (Position - Min) * 100 div (Max - Min) on unsigned 32-bit differences. A Position left
  // outside the range by a later write of Min or Max gives 0 below Min and 100 above Max, never
  // a wrapped value; with Min above Max the result is capped at 100.
  int32_t GetPercent() const;

  // Min and Max are taken as they come, leaving Position where it is; each tells whether the
  // value changed.
  bool SetMin(uint32_t Value);
  bool SetMax(uint32_t Value);

  // What a write of Position changed.
  struct TPositionChange {
    bool Moved;
    bool PercentChanged;
  };
  // Clamps Value into Min..Max, testing Min first (so with Min above Max every value below Min
  // becomes Min and every other value Max), and takes it as the Position.
  TPositionChange SetPosition(uint32_t Value);

 private:
  uint32_t FMin = 0;
  uint32_t FMax = 100;
  uint32_t FPosition = 0;
};

}  // namespace zorv
