#pragma once

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Private to the framework's sources. Fonts, palettes and windows need the process's one Qt
// application object; every entry that uses them calls EnsureQtRuntime first.

// Makes sure the process has its QApplication, creating one on the first call when the program
// has not made its own.
ZORV_PLATFORM_EXPORT void EnsureQtRuntime();

}  // namespace zorv
