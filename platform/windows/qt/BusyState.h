#pragma once

// Private to the Qt backend: what the rest of the backend needs to know of the waits of
// BusyWait.h.

#include <functional>

class QObject;

namespace zorv {

// True while a TBusyWait waits.
bool WaitingForOutside();
// True while a wait has lasted long enough to show the program busy.
bool ShowingBusy();
// Runs Deliver from the event loop once the outermost wait ended; never when Context was
// deleted first.
void HoldUntilWaitEnds(QObject* Context, std::function<void()> Deliver);

}  // namespace zorv
