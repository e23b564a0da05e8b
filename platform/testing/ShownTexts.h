#pragma once

// Test support, linked by the tests only: the texts controls show and the room each has, so a
// test can tell a text that is cut off.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/core/Types.h"

namespace zorv {

// A text as a control shows it: the size it takes in the control's font (for a caption the
// framework draws, the extent of its ink), and the room the
// control gives it, in the control's client coordinates.
struct TShownText {
  std::string Text;
  int32_t Width = 0;
  int32_t Height = 0;
  TRect Room;

  bool Fits() const { return Width <= Room.Width() && Height <= Room.Height(); }
};

// What Control shows: a label's caption (broken into lines when it wraps), a panel's caption
// inside its bevels, a button's or check box's caption in its label area, an edit's text in its
// text area, and every item of a combo box in its edit field. Other controls show none.
std::vector<TShownText> ShownTexts(TControl& Control);

}  // namespace zorv
