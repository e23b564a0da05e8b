#pragma once

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Private to the framework's sources: the keyboard's lock indicators as the key state reads
// them.

// Installs the reader of the Caps Lock and Num Lock state for the platform the application runs
// on: the X server's indicators on X11, the compositor's keyboard state on Wayland. Elsewhere,
// and in builds without that platform's libraries, the lock keys follow the key events the
// application sees.
ZORV_PLATFORM_EXPORT void InstallLockIndicatorReader();
// Tells the reader that the indicators may have changed (a key was pressed, the keyboard
// focus moved), so the next reading asks the keyboard again.
ZORV_PLATFORM_EXPORT void LockIndicatorsMayHaveChanged();

}  // namespace zorv
