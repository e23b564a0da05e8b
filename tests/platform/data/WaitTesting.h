#pragma once

// What the tests of waits for a database measure and do while the wait runs.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace tests {

using TClock = std::chrono::steady_clock;

// The longest time the event loop went without running a timer due every 10 ms, seen from a
// thread of its own, so that a loop that never comes back is measured too.
class TStallMeter {
 public:
  TStallMeter() {
    FBeat.setInterval(10);
    QObject::connect(&FBeat, &QTimer::timeout, [this] { FLastBeat = Now(); });
    FBeat.start();
    FWatcher = std::thread([this] {
      while (!FStop) {
        FLongest = std::max<int64_t>(FLongest, Now() - FLastBeat);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  ~TStallMeter() {
    FStop = true;
    FWatcher.join();
  }
  TStallMeter(const TStallMeter&) = delete;
  TStallMeter& operator=(const TStallMeter&) = delete;

  int64_t LongestMs() const { return FLongest; }

 private:
  static int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now().time_since_epoch())
        .count();
  }

  QTimer FBeat;
  std::atomic<int64_t> FLastBeat = Now();
  std::atomic<int64_t> FLongest = 0;
  std::atomic<bool> FStop = false;
  std::thread FWatcher;
};

// The longest stall a wait for a database may cause: the goal is 100 ms, the bound leaves room
// for a machine loaded by parallel builds.
constexpr int64_t StallBoundMs = 300;

// Presses Esc Ms milliseconds from now, from the event loop, as the user would while a call
// waits; Before runs first, to look at the program as the user sees it then.
class TEscapeLater {
 public:
  explicit TEscapeLater(int Ms, std::function<void()> Before = {}) {
    QTimer::singleShot(Ms, &FReceiver, [this, Before = std::move(Before)] {
      if (Before)
        Before();
      QCoreApplication::postEvent(&FReceiver,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
  }

 private:
  QObject FReceiver;
};

}  // namespace tests
