#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/TypInfo.h"

namespace zorv {

// A rectangle in pixels; Right and Bottom are exclusive.
struct ZORV_PLATFORM_EXPORT TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

struct ZORV_PLATFORM_EXPORT TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// True when P lies inside R: left and top edges inside, right and bottom edges outside.
inline bool PtInRect(const TRect& R, TPoint P) {
  return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}
inline void OffsetRect(TRect& R, int32_t DX, int32_t DY) {
  R.Left += DX;
  R.Right += DX;
  R.Top += DY;
  R.Bottom += DY;
}
// Grows R by DX on the left and right and by DY on the top and bottom (shrinks for negatives).
inline void InflateRect(TRect& R, int32_t DX, int32_t DY) {
  R.Left -= DX;
  R.Right += DX;
  R.Top -= DY;
  R.Bottom += DY;
}
inline bool IsRectEmpty(const TRect& R) {
  return R.Right <= R.Left || R.Bottom <= R.Top;
}
// The area A and B share; an empty rectangle when they share none.
inline TRect IntersectRect(const TRect& A, const TRect& B) {
  const TRect Result{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                     std::min(A.Bottom, B.Bottom)};
  return IsRectEmpty(Result) ? TRect{} : Result;
}
// The smallest rectangle that holds A and B; an empty one counts as nothing.
inline TRect UnionRect(const TRect& A, const TRect& B) {
  if (IsRectEmpty(A))
    return B;
  if (IsRectEmpty(B))
    return A;
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
          std::max(A.Bottom, B.Bottom)};
}

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
extern ZORV_PLATFORM_EXPORT const TIdentMap AlignmentIdents;

enum TBiDiMode : uint8_t {
  bdLeftToRight,
  bdRightToLeft,
  bdRightToLeftNoAlign,
  bdRightToLeftReadingOnly
};
extern ZORV_PLATFORM_EXPORT const TIdentMap BiDiModeIdents;

// The system's Middle-East flag: right-to-left layout is possible only while it is set. The
// application sets it at start-up from the locale's text direction; tests set it directly.
struct ZORV_PLATFORM_EXPORT TSysLocale {
  bool MiddleEast = false;
};
extern ZORV_PLATFORM_EXPORT TSysLocale SysLocale;

}  // namespace zorv
