#pragma once

#include <functional>
#include <memory>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// A wait of the user-interface thread for another party: a database server's answer, another
// program's lock. The caller's operation stays synchronous, yet while it waits the program's
// windows go on painting, their timers tick and screen readers get answers, because the wait
// runs the event loop.
//
// The user's input is not applied in the middle of the operation that waits, which must not be
// entered again: clicks, wheel turns and keys that arrive meanwhile are dropped (they were aimed
// at what the window showed before), except Esc, which asks the wait to cancel. Closing a window
// asks the same, and the window closes once the operation ended. The data layer's own event
// sources (file watches and one-shot timers, which deliver other programs' changes) are held
// until the outermost wait ended, so that none of them reaches a database in the middle of a
// call. After 300 ms the mouse pointer over the program's windows shows busy and the windows
// report the busy state to screen readers, until the outermost wait ended.
//
// In a program that runs no event loop (see EventWatches.h) the wait blocks in the kernel, as a
// plain call would, and cannot be cancelled.
class ZORV_PLATFORM_EXPORT TBusyWait {
 public:
  // OnCancel runs once, from the event loop, when the user asks to cancel. It may ask the other
  // party to stop; the caller then decides how much longer to wait for its answer.
  explicit TBusyWait(std::function<void()> OnCancel = {});
  ~TBusyWait();
  TBusyWait(const TBusyWait&) = delete;
  TBusyWait& operator=(const TBusyWait&) = delete;

  // Waits until the descriptor Fd is readable (writable when Writing), TimeoutMs milliseconds
  // passed (no limit when negative) or the user asked to cancel. True when Fd is ready.
  bool WaitForDescriptor(int Fd, bool Writing, int TimeoutMs);
  // Waits Ms milliseconds, or until the user asked to cancel.
  void Sleep(int Ms);
  bool CancelRequested() const;

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
