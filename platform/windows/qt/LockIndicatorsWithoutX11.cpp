#include "platform/windows/qt/LockIndicators.h"

namespace zorv {

// Built when the X11 client library is not available: there is no indicator to read, so the
// lock keys follow the key events the application sees, as they do on any other platform.

void InstallLockIndicatorReader() {}

void LockIndicatorsMayHaveChanged() {}

}  // namespace zorv
