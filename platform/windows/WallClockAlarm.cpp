#include "platform/windows/private/WallClockAlarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/windows/private/EventWatches.h"

namespace zorv {

namespace {

constexpr int64_t NanosecondsPerMillisecond = 1'000'000;
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

}  // namespace

// A timer descriptor on the system's real-time clock, set for an absolute moment: a moment that
// passed during a suspend rings on resume, and TFD_TIMER_CANCEL_ON_SET makes a change of the
// clock end the wait with ECANCELED, which rings as well.
struct TWallClockAlarm::TPrivate {
  int Fd = -1;
  bool Set = false;
  std::function<void()> OnRing;
  std::unique_ptr<TReadableWatch> Watch;
};

TWallClockAlarm::TWallClockAlarm(std::function<void()> OnRing) : d(std::make_unique<TPrivate>()) {
  d->OnRing = std::move(OnRing);
  d->Fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (d->Fd < 0)
    throw EOutOfResources("Not enough timers available");
  d->Watch = std::make_unique<TReadableWatch>(d->Fd, [this] { Rang(); });
}

TWallClockAlarm::~TWallClockAlarm() {
  d->Watch.reset();
  close(d->Fd);
}

void TWallClockAlarm::SetIn(int64_t Milliseconds) {
  timespec Now{};
  clock_gettime(CLOCK_REALTIME, &Now);
  // An absolute moment of zero would disarm the timer: a moment already past rings at once.
  const int64_t Nanoseconds =
      Now.tv_nsec + (Milliseconds > 0 ? Milliseconds : 0) * NanosecondsPerMillisecond + 1;
  itimerspec When{};
  When.it_value.tv_sec = Now.tv_sec + Nanoseconds / NanosecondsPerSecond;
  When.it_value.tv_nsec = Nanoseconds % NanosecondsPerSecond;
  timerfd_settime(d->Fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &When, nullptr);
  d->Set = true;
}

void TWallClockAlarm::Cancel() {
  const itimerspec Disarmed{};
  timerfd_settime(d->Fd, 0, &Disarmed, nullptr);
  d->Set = false;
}

bool TWallClockAlarm::IsSet() const {
  return d->Set;
}

void TWallClockAlarm::Rang() {
  uint64_t Expirations = 0;
  // ECANCELED: the clock was set; EAGAIN: nothing to read after all (the alarm was set anew).
  if (read(d->Fd, &Expirations, sizeof Expirations) < 0 && errno != ECANCELED)
    return;
  if (!d->Set)
    return;
  // Disarmed before the handler runs: a descriptor cancelled by a clock change stays readable
  // until it is set again, and the handler may not set it.
  Cancel();
  d->OnRing();
}

}  // namespace zorv
