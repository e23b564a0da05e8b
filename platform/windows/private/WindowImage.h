#pragma once

#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// Renders the window Wnd as it shows, with everything inside it, and saves the picture as a PNG
// file at Path. False for a dead window or when the file cannot be written.
ZORV_PLATFORM_EXPORT bool SaveWindowImage(HWND Wnd, const std::string& Path);

}  // namespace zorv
