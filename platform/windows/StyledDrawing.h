#pragma once

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// Parts of a control drawn as the desktop's style draws the same element of its own widgets,
// in the style and palette of the control's window Window, for controls that follow the look
// of the application around them rather than the classic look. Each draws on DC in logical
// pixels, at the device pixel ratio of what DC draws on.

// The colour the style fills the background of Window with.
ZORV_PLATFORM_EXPORT TColor StyledWindowColor(HWND Window);
// The colour of text on that background, enabled or disabled.
ZORV_PLATFORM_EXPORT TColor StyledTextColor(HWND Window, bool Enabled);

// The frame of an item of a status bar, on the outer edge of R.
ZORV_PLATFORM_EXPORT void DrawStyledStatusBarItem(HWND Window, HDC DC, const TRect& R);
// A progress bar that fills R and shows Percent (0 to 100) done.
ZORV_PLATFORM_EXPORT void DrawStyledProgressBar(HWND Window, HDC DC, const TRect& R, int Percent);
// A size grip in the bottom corner of R that points away from the window: the bottom-right
// corner, or the bottom-left one for right-to-left layout.
ZORV_PLATFORM_EXPORT void DrawStyledSizeGrip(HWND Window, HDC DC, const TRect& R, bool RightToLeft);

}  // namespace zorv
