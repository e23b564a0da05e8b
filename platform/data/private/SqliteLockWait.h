#pragma once

// Private to the framework's data sources: how an SQLite connection waits for another
// connection's lock without holding the program's windows.

#include <chrono>
#include <memory>

struct sqlite3;

namespace zorv {

class TBusyWait;

// The busy handler of one SQLite connection: it waits for another connection's lock a few
// milliseconds at a time with the windows painting (see BusyWait.h), until the lock timeout
// passed or the user pressed Esc, when SQLite gives up with its busy error. SQLite does not say
// when it got the lock after waiting, so each call that may wait ends with End.
class TSqliteLockWait {
 public:
  TSqliteLockWait(sqlite3* Database, int TimeoutMs);
  ~TSqliteLockWait();
  TSqliteLockWait(const TSqliteLockWait&) = delete;
  TSqliteLockWait& operator=(const TSqliteLockWait&) = delete;

  void SetTimeout(int Ms) { FTimeoutMs = Ms; }
  // Ends the wait that the last call began, if any.
  void End();

 private:
  static int OnBusy(void* Self, int Tries);

  int FTimeoutMs;
  std::unique_ptr<TBusyWait> FWait;
  std::chrono::steady_clock::time_point FStart;
};

}  // namespace zorv
