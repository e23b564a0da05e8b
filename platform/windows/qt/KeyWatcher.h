#pragma once

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Private to the framework's sources: the key state's view of the keyboard.

// Lets the key state follow every key press and release the application receives, once per
// process: whichever widget has the focus (a framework window, a native edit inside one, a Qt
// program's own widget) and whether or not that widget takes the key. A widget that takes the
// release of a key but leaves its press to its parent (a line edit does so with Insert and the
// lock keys) would otherwise leave the key held for good.
ZORV_PLATFORM_EXPORT void WatchApplicationKeys();

}  // namespace zorv
