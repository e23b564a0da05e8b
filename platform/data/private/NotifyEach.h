#pragma once

// Private to the framework's data sources: how a dataset tells its data sources, and a data
// source its links, of a notice.

#include <algorithm>
#include <exception>
#include <vector>

namespace zorv {

// Calls Notify for every listener in Listeners that is still there when its turn comes: one
// that an earlier listener's handler detached or freed is skipped. A listener that raises does
// not keep the others from hearing, so none of them is left showing what no longer holds; the
// first error propagates once all have heard.
template <class T, class F>
void NotifyEach(const std::vector<T*>& Listeners, F&& Notify) {
  const std::vector<T*> Snapshot = Listeners;
  std::exception_ptr Failure;
  for (T* Listener : Snapshot) {
    if (std::ranges::find(Listeners, Listener) == Listeners.end())
      continue;
    try {
      Notify(Listener);
    } catch (...) {
      if (!Failure)
        Failure = std::current_exception();
    }
  }
  if (Failure)
    std::rethrow_exception(Failure);
}

}  // namespace zorv
