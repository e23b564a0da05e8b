#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// A single-shot alarm on the wall clock: calls OnRing once, on the user-interface thread from
// the event loop, when the system's clock reaches the moment it was set for. It also rings at
// once when the system clock is set or the system resumes from suspend, since whatever waits for
// a moment of the wall clock must then work out anew when that is. While not set it holds no
// timer, and while set it wakes nobody before it rings.
class ZORV_PLATFORM_EXPORT TWallClockAlarm {
 public:
  // Raises EOutOfResources "Not enough timers available" when the system gives no timer.
  explicit TWallClockAlarm(std::function<void()> OnRing);
  ~TWallClockAlarm();
  TWallClockAlarm(const TWallClockAlarm&) = delete;
  TWallClockAlarm& operator=(const TWallClockAlarm&) = delete;

  // Sets the alarm Milliseconds of wall-clock time from now (at once for 0 or less), in place
  // of the moment it was set for.
  void SetIn(int64_t Milliseconds);
  void Cancel();
  // Whether the alarm is set and has not rung.
  bool IsSet() const;

 private:
  void Rang();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
