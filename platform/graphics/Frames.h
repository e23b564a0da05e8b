#pragma once

#include <cstdint>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

namespace zorv {

class TCanvas;

// Types and states of DrawFrameControl.
constexpr uint32_t DFC_SCROLL = 3;
constexpr uint32_t DFCS_SCROLLSIZEGRIP = 8;
constexpr uint32_t DFCS_SCROLLSIZEGRIPRIGHT = 16;

// Draws Width nested 1-pixel frames on the outermost pixels of R, shrinking R by 1 on every
// side after each: the left column and the top row in TopColor, the right column and the bottom
// row in BottomColor, which also takes the top-right and bottom-left corners. The canvas's own
// settings are left as they were.
ZORV_PLATFORM_EXPORT void Frame3D(TCanvas* Canvas, TRect& R, TColor TopColor, TColor BottomColor,
                                  int Width);

// Draws a standard element of the desktop's look in R. Only the size grip of DFC_SCROLL is
// drawn: DFCS_SCROLLSIZEGRIP puts it in the lower-right corner, DFCS_SCROLLSIZEGRIPRIGHT
// mirrored in the lower-left corner for right-to-left layout. The grip is three diagonal
// ridges, each a line of clBtnHighlight over a line of clBtnShadow, drawn over what is there.
// False, with nothing drawn, for any other element.
ZORV_PLATFORM_EXPORT bool DrawFrameControl(HDC DC, const TRect& R, uint32_t Type, uint32_t State);

}  // namespace zorv
