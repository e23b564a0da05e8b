/*
 * Makes SQLite try again for a locked database until a time limit passes or a cancel is requested.
 * OnBusy keeps its state between tries, and End clears it after the call.
 */
#include "platform/data/private/SqliteLockWait.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/windows/private/BusyWait.h"

namespace zorv {

namespace {

// How long each wait for the lock lasts before SQLite tries again.
constexpr int RetryMs = 10;

}  // namespace

TSqliteLockWait::TSqliteLockWait(sqlite3* Database, int TimeoutMs) : FTimeoutMs(TimeoutMs) {
  // SQLite keeps this pointer, so the object must stay at its address while the handler can run.
  sqlite3_busy_handler(Database, &TSqliteLockWait::OnBusy, this);
}

TSqliteLockWait::~TSqliteLockWait() = default;

int TSqliteLockWait::OnBusy(void* Self, int Tries) {
  auto& Lock = *static_cast<TSqliteLockWait*>(Self);
  // Tries is 0 at the start of each new wait, which restarts the clock.
  if (Tries == 0 || !Lock.FWait) {
    Lock.FWait = std::make_unique<TBusyWait>();
    Lock.FStart = std::chrono::steady_clock::now();
  }
  const auto Waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - Lock.FStart)
                          .count();
  const int Left = Lock.FTimeoutMs - static_cast<int>(Waited);
  if (Left <= 0 || Lock.FWait->CancelRequested()) {
    Lock.End();
    // Zero makes SQLite give up with SQLITE_BUSY.
    return 0;
  }
  Lock.FWait->Sleep(std::min(Left, RetryMs));
  return 1;
}

void TSqliteLockWait::End() {
  FWait.reset();
}

}  // namespace zorv
