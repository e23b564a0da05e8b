#pragma once

#include <cstdint>

#include "platform/core/Types.h"

namespace zorv {

class TCustomStatusBarZorv;
class TPanelItem;
class TPanelItems;

// Moves R to its mirrored place inside 0..Width when Flag is set.
void MirrorRect(TRect& R, int32_t Width, bool Flag);

// The place of an image at the leading edge of Area: 2 pixels inside that edge and centred
// vertically, but never above the client area's top. Only Left, Top and the width count.
TRect CalcImageRect(const TRect& Area, int32_t ImageWidth, int32_t ImageHeight, bool RightToLeft);

// Walks the panels of a bar once, in order, giving each panel's rectangle by the rules of
// TPanelItem::GetRect: painting or hit-testing every panel costs one pass over them, not one
// pass per panel. A rectangle is worked out when asked for, from the widths the panels before
// it have at that moment, so a walk that changes a panel's width (an auto-sized panel taking
// new text) gives the same rectangles as asking each panel afterwards. Nothing is kept between
// walks.
class TPanelWalk {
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
  // Where the current panel starts: after the visible panels before it and their gaps.
  int32_t FLeft = 0;
};

}  // namespace zorv
