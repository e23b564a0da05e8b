#include "qthost/private/QtAdoption.h"

#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/KeyWatcher.h"
#include "platform/windows/qt/LockIndicators.h"

namespace zorv {

void AdoptQtApplication() {
  EnsureQtRuntime();
  [[maybe_unused]] static const bool Adopted = [] {
    InstallLockIndicatorReader();
    // The key panels follow the keys the program's own widgets receive as well.
    WatchApplicationKeys();
    return true;
  }();
}

}  // namespace zorv
