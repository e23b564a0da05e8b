#pragma once

#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"

namespace zorv {

// The part of a control that waits to be repainted: either the whole control or a list of
// rectangles. Empty rectangles add nothing.
class ZORV_PLATFORM_EXPORT TUpdateRegion {
 public:
  void AddAll() {
    FWhole = true;
    FRects.clear();
  }
  void Add(const TRect& R) {
    if (!FWhole && !IsRectEmpty(R))
      FRects.push_back(R);
  }
  void Clear() {
    FWhole = false;
    FRects.clear();
  }
  bool IsEmpty() const { return !FWhole && FRects.empty(); }
  bool IsWhole() const { return FWhole; }
  const std::vector<TRect>& Rects() const { return FRects; }
  // The smallest rectangle that holds the region, inside Whole (the control's client area);
  // empty for an empty region.
  TRect Bounds(const TRect& Whole) const {
    if (FWhole)
      return Whole;
    TRect Result;
    for (const TRect& R : FRects)
      Result = UnionRect(Result, R);
    return IntersectRect(Result, Whole);
  }

 private:
  bool FWhole = false;
  std::vector<TRect> FRects;
};

}  // namespace zorv
