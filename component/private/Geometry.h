#pragma once

#include <cstdint>

#include "component/ZorvStatusbarExport.h"
#include "platform/core/Types.h"

namespace zorv {

class TCustomStatusBarZorv;
class TPanelItem;
class TPanelItems;

// Panels start this far below the bar's top edge.
constexpr int32_t PanelTop = 2;
// An image sits this far inside the leading edge of its area, and as far before the text.
constexpr int32_t ImageInset = 2;

// Moves R to its mirrored place inside 0..Width when Flag is set.
ZORV_STATUSBAR_EXPORT void MirrorRect(TRect& R, int32_t Width, bool Flag);

// The place of an image at the leading edge of Area: 2 pixels inside that edge and centred
// vertically, but never above the client area's top. Only Left, Top and the width count.
ZORV_STATUSBAR_EXPORT TRect CalcImageRect(const TRect& Area, int32_t ImageWidth,
                                          int32_t ImageHeight, bool RightToLeft);

// Walks the panels of a bar once, in order, giving each panel's rectangle by the rules of
// TPanelItem::GetRect: painting or hit-testing every panel costs one pass over them, not one
// pass per panel. A rectangle is worked out when asked for, from the widths the panels before
// it have at that moment, so a walk that changes a panel's width (an auto-sized panel taking
// new text, an owner-draw handler) gives the same rectangles as asking each panel afterwards,
// and a walk that asks for no rectangle measures no panel. A panel that changes after the walk
// has passed it (an owner-draw handler widening an earlier panel) makes the walk add up the
// widths before the current panel anew. Nothing is kept between walks.
class ZORV_STATUSBAR_EXPORT TPanelWalk {
 public:
  explicit TPanelWalk(const TCustomStatusBarZorv& Bar);

  // Steps to the next panel (the first on the first call); false when none is left.
  bool Next();
  int Index() const { return FIndex; }
  TPanelItem* Panel() const;
  // The current panel's rectangle; empty for a hidden panel.
  TRect Rect() const;

 private:
  const TCustomStatusBarZorv& FBar;
  const TPanelItems& FPanels;
  const int FCount;
  // The grip's width, worked out on the first rectangle asked for: a walk that only refreshes
  // panels whose content stays the same asks for none.
  mutable int32_t FGripWidth = -1;
  int FIndex = -1;
  // Where panel FLeftOf starts: after the visible panels before it and their gaps. Worked out
  // up to the current panel only when its rectangle is asked for.
  mutable int FLeftOf = 0;
  mutable int32_t FLeft = 0;
  // The panels' change count when FLeft was added up.
  mutable uint64_t FChangesSeen;
};

}  // namespace zorv
