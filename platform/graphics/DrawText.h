#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Handles.h"
#include "platform/graphics/TextFormat.h"

namespace zorv {

// Draws the first Length bytes of the UTF-8 Text (all of it for -1) in R, in the font and text
// colour of DC, clipped to R, and returns the height of the text. Unless DC's background mode is
// transparent, the text's cell is first filled with DC's background colour.
//
// DT_SINGLELINE draws the text on one line, and DT_VCENTER then centres that line in R;
// without it every line break starts a new line. DT_LEFT, DT_CENTER and DT_RIGHT place each
// line; DT_END_ELLIPSIS cuts a line too wide for R and ends it with "…"; DT_RTLREADING lays the
// text out in right-to-left reading order. DT_CALCRECT draws nothing and sets R.Right and
// R.Bottom to the extent of the text from R.Left and R.Top (an empty text is 0 wide).
ZORV_PLATFORM_EXPORT int DrawText(HDC DC, std::string_view Text, int Length, TRect& R,
                                  uint32_t Flags);

}  // namespace zorv
