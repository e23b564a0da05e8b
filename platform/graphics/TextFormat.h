#pragma once

#include <cstdint>

// Format flags of DrawText.
constexpr uint32_t DT_LEFT = 0;
constexpr uint32_t DT_CENTER = 1;
constexpr uint32_t DT_RIGHT = 2;
constexpr uint32_t DT_VCENTER = 4;
constexpr uint32_t DT_SINGLELINE = 32;
constexpr uint32_t DT_CALCRECT = 1024;
constexpr uint32_t DT_END_ELLIPSIS = 32768;
constexpr uint32_t DT_RTLREADING = 131072;

#include "platform/core/Types.h"

namespace zorv {

// The right-to-left rules of an object whose reading direction is Mode: all of them need the
// system's Middle-East flag.
inline bool UsesRightToLeftAlignment(TBiDiMode Mode) {
  return SysLocale.MiddleEast && Mode == bdRightToLeft;
}
inline bool UsesRightToLeftReading(TBiDiMode Mode) {
  return SysLocale.MiddleEast && Mode != bdLeftToRight;
}
inline uint32_t BiDiReadingFlags(TBiDiMode Mode) {
  return UsesRightToLeftReading(Mode) ? DT_RTLREADING : 0;
}
// Swaps left and right alignment in right-to-left layout (centre stays) and asks for
// right-to-left reading order whenever the text reads right to left.
inline uint32_t BiDiDrawTextFlags(TBiDiMode Mode, uint32_t Flags) {
  if (UsesRightToLeftAlignment(Mode)) {
    if (Flags & DT_RIGHT)
      Flags &= ~DT_RIGHT;
    else if (!(Flags & DT_CENTER))
      Flags |= DT_RIGHT;
  }
  return Flags | BiDiReadingFlags(Mode);
}

}  // namespace zorv
