// The demo's bar side by side with the QStatusBar build and the floor of bare QPainter work:
// a full repaint, an idle tick and a tick in which the time text changes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/AllocationCounter.h"
#include "bench/BenchWorld.h"
#include "bench/DemoBarWindow.h"
#include "bench/MinMax.h"
#include "bench/PainterFloor.h"
#include "bench/QtStatusBarPeer.h"
#include "platform/controls/Application.h"
#include "platform/core/DateUtils.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"

namespace bench {

using namespace zorv;

namespace {

// The time when it was made, one minute later on every other tick, so each tick changes the
// time text.
class TAlternatingClock : public TClock {
 public:
  TDateTime Now() const override { return FStart + (FAhead ? 1.0 / 1440 : 0.0); }
  void Advance() { FAhead = !FAhead; }

 private:
  const TDateTime FStart = zorv::Now();
  bool FAhead = false;
};

void SendTimerTick(TStatusbarZorv& Bar) {
  SendMessage(Bar.GetHandle(), WM_TIMER, 1, 0);
}

void BM_Zorv_FullRepaint(benchmark::State& State) {
  TStatusbarZorv& Bar = DemoBar().Bar();
  for (auto _ : State) {
    Bar.Invalidate();
    QCoreApplication::sendPostedEvents();
  }
}

void BM_Qt_FullRepaint(benchmark::State& State) {
  QStatusBar& Bar = QtPeer().Bar();
  for (auto _ : State) {
    Bar.update();
    QCoreApplication::sendPostedEvents();
  }
}

void BM_Floor_PainterText(benchmark::State& State) {
  for (auto _ : State)
    Floor().PaintLaidOutEachTime();
}

void BM_Floor_StaticText(benchmark::State& State) {
  for (auto _ : State)
    Floor().PaintLaidOutInAdvance();
}

void BM_Floor_CopyPixels(benchmark::State& State) {
  for (auto _ : State)
    Floor().CopyPixels();
}

// The bar's own work on a tick that changes nothing: the timer message through the window
// procedure. Counts the heap allocations made on the way.
void BM_Zorv_IdleTick_Bar(benchmark::State& State) {
  TStatusbarZorv& Bar = DemoBar().Bar();
  SendTimerTick(Bar);
  Application->ProcessMessages();
  const uint64_t Before = HeapAllocationCount();
  for (auto _ : State)
    SendTimerTick(Bar);
  State.counters["allocs_per_tick"] = benchmark::Counter(
      static_cast<double>(HeapAllocationCount() - Before), benchmark::Counter::kAvgIterations);
}

// The same tick with the handling of the events it posted, as the peer's tick has.
void BM_Zorv_IdleTick(benchmark::State& State) {
  TStatusbarZorv& Bar = DemoBar().Bar();
  for (auto _ : State) {
    SendTimerTick(Bar);
    QCoreApplication::sendPostedEvents();
  }
}

void BM_Qt_IdleTick(benchmark::State& State) {
  TQtStatusBarPeer& Peer = QtPeer();
  for (auto _ : State)
    Peer.Tick();
}

void BM_Zorv_TimeTick(benchmark::State& State) {
  TStatusbarZorv& Bar = DemoBar().Bar();
  TAlternatingClock Clock;
  SetClock(&Clock);
  for (auto _ : State) {
    Clock.Advance();
    SendTimerTick(Bar);
    QCoreApplication::sendPostedEvents();
  }
  SetClock(nullptr);
}

void BM_Qt_TimeTick(benchmark::State& State) {
  TQtStatusBarPeer& Peer = QtPeer();
  for (auto _ : State) {
    Peer.AdvanceClock();
    Peer.Tick();
  }
}

}  // namespace

BENCHMARK(BM_Zorv_FullRepaint)->Apply(WithMinMax);
BENCHMARK(BM_Qt_FullRepaint)->Apply(WithMinMax);
BENCHMARK(BM_Floor_PainterText)->Apply(WithMinMax);
BENCHMARK(BM_Floor_StaticText)->Apply(WithMinMax);
BENCHMARK(BM_Floor_CopyPixels)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_IdleTick_Bar)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_IdleTick)->Apply(WithMinMax);
BENCHMARK(BM_Qt_IdleTick)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_TimeTick)->Apply(WithMinMax);
BENCHMARK(BM_Qt_TimeTick)->Apply(WithMinMax);

}  // namespace bench
