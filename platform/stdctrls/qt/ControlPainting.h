#pragma once

// Private to the framework's sources: what the custom-painted standard controls draw alike.

#include <QSize>
#include <string>

#include "platform/core/Types.h"
#include "platform/graphics/Handles.h"

namespace zorv {

class TFont;

// Draws Text in R in the font and text colour of DC, placed by the Qt alignment and text Flags.
// A '&' underlines the character after it, which is the caption's accelerator, and "&&" shows
// one '&', as Qt marks mnemonics too.
void DrawCaption(HDC DC, const std::string& Text, const TRect& R, int Flags);

// The size Text takes in Font, as DrawCaption draws it: on one line, or broken into lines of at
// most WrapWidth pixels when WrapWidth is positive. An empty text is one line high.
QSize MeasureCaption(const TFont& Font, const std::string& Text, int WrapWidth);

}  // namespace zorv
