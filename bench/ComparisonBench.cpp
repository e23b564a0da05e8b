// The demo's bar side by side with the QStatusBar build and the floor of bare QPainter work:
// a full repaint, an idle tick and a tick in which the time text changes; the full repaint and
// the time tick also for the same bar in a Qt Quick window.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "bench/AllocationCounter.h"
#include "bench/BenchWorld.h"
#include "bench/DemoBarWindow.h"
#include "bench/MinMax.h"
#include "bench/PainterFloor.h"
#include "bench/QtStatusBarPeer.h"
#include "bench/QuickBarWindow.h"
#include "platform/controls/Application.h"
#include "platform/core/DateUtils.h"
#include "platform/core/private/Clock.h"
#include "platform/data/DataEvents.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"
#include "platform/windows/qt/WindowWidget.h"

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

// The pixels of the bar that wait to be repainted: the bounding rectangle of its update region.
int32_t WaitingArea(const TStatusbarZorv& Bar) {
  const TRect Bounds = Bar.GetUpdateRegion().Bounds(Bar.GetClientRect());
  return Bounds.Width() * Bounds.Height();
}

// Handles the posted events, the bar's paint among them, and adds the area that was waiting to
// be repainted to Painted.
void PaintWaiting(const TStatusbarZorv& Bar, int64_t& Painted) {
  Painted += WaitingArea(Bar);
  QCoreApplication::sendPostedEvents();
}

// Puts the table into edit mode, or back to browsing when it is editing.
void EditOrCancel(TTable& Table) {
  if (Table.GetState() == dsEdit)
    Table.Cancel();
  else
    Table.Edit();
}

// Counters of the area repainted on each iteration and of the whole bar's area.
void ReportPaintedArea(benchmark::State& State, const TStatusbarZorv& Bar, int64_t Painted) {
  State.counters["painted_px"] =
      benchmark::Counter(static_cast<double>(Painted), benchmark::Counter::kAvgIterations);
  State.counters["bar_px"] = Bar.GetClientWidth() * Bar.GetClientHeight();
}

void BM_Zorv_FullRepaint(benchmark::State& State) {
  TStatusbarZorv& Bar = DemoBar().Bar();
  for (auto _ : State) {
    Bar.Invalidate();
    QCoreApplication::sendPostedEvents();
  }
}

// The Qt Quick bar's frame after the bar was invalidated: the framework paints it, the item
// takes its picture, and Qt Quick draws the frame.
void BM_Quick_FullRepaint(benchmark::State& State) {
  TQuickBarWindow& Window = QuickBar();
  for (auto _ : State) {
    Window.Bar().Invalidate();
    Window.DrawFrame();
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

void BM_Floor_Complete(benchmark::State& State) {
  for (auto _ : State)
    Floor().PaintComplete();
}

// The least a widget-based bar pays for repainting one panel: a plain child widget of a shown
// 590 x 20 window, which shows a picture it already holds, asked to repaint a 60 x 18 area.
class TPictureWidget : public QWidget {
 public:
  explicit TPictureWidget(QWidget* Parent)
      : QWidget(Parent), FPicture(590, 20, QImage::Format_RGB32) {
    FPicture.fill(QColor(240, 240, 240));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, 590, 20);
  }

 protected:
  void paintEvent(QPaintEvent* Event) override {
    QPainter Painter(this);
    Painter.drawImage(Event->rect().topLeft(), FPicture, Event->rect());
  }

 private:
  QImage FPicture;
};

void BM_Floor_WidgetUpdate(benchmark::State& State) {
  QWidget Window;
  Window.resize(590, 20);
  TPictureWidget Picture(&Window);
  Window.show();
  // The window system's expose comes through the event loop, not as a posted event.
  QCoreApplication::processEvents();
  for (auto _ : State) {
    Picture.update(QRect(300, 2, 60, 18));
    QCoreApplication::sendPostedEvents();
  }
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
  int64_t Painted = 0;
  for (auto _ : State) {
    Clock.Advance();
    SendTimerTick(Bar);
    PaintWaiting(Bar, Painted);
  }
  SetClock(nullptr);
  ReportPaintedArea(State, Bar, Painted);
}

void BM_Quick_TimeTick(benchmark::State& State) {
  TQuickBarWindow& Window = QuickBar();
  TAlternatingClock Clock;
  SetClock(&Clock);
  int64_t Painted = 0;
  for (auto _ : State) {
    Clock.Advance();
    SendTimerTick(Window.Bar());
    Painted += WaitingArea(Window.Bar());
    Window.DrawFrame();
  }
  SetClock(nullptr);
  ReportPaintedArea(State, Window.Bar(), Painted);
}

// The window shown again with nothing changed, as when it is uncovered: Qt repaints the bar's
// window from what it holds.
void BM_Zorv_Expose(benchmark::State& State) {
  QWidget* Window = WindowWidgetOf(DemoBar().Bar().GetHandle());
  for (auto _ : State)
    Window->repaint();
}

// A data change that changes one panel: the table goes into edit mode or back on alternate
// iterations, so the state panel reads "Edit", then "Browse" again; each change is painted
// before the next.
void BM_Zorv_DataChange(benchmark::State& State) {
  TDemoBarWindow& Window = DemoBar();
  int64_t Painted = 0;
  for (auto _ : State) {
    EditOrCancel(Window.Table());
    PaintWaiting(Window.Bar(), Painted);
  }
  Window.Table().Cancel();
  QCoreApplication::sendPostedEvents();
  ReportPaintedArea(State, Window.Bar(), Painted);
}

// The table's own part of that change: the same edit or cancel with no bar following it.
void BM_Table_EditOrCancel(benchmark::State& State) {
  TStatusbarZorv& Bar = DemoBar().Bar();
  TDataSource* Followed = Bar.GetDataSource();
  Bar.SetDataSource(nullptr);
  for (auto _ : State)
    EditOrCancel(DemoBar().Table());
  DemoBar().Table().Cancel();
  Bar.SetDataSource(Followed);
  QCoreApplication::sendPostedEvents();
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
BENCHMARK(BM_Quick_FullRepaint)->Apply(WithMinMax);
BENCHMARK(BM_Qt_FullRepaint)->Apply(WithMinMax);
BENCHMARK(BM_Floor_PainterText)->Apply(WithMinMax);
BENCHMARK(BM_Floor_StaticText)->Apply(WithMinMax);
BENCHMARK(BM_Floor_Complete)->Apply(WithMinMax);
BENCHMARK(BM_Floor_CopyPixels)->Apply(WithMinMax);
BENCHMARK(BM_Floor_WidgetUpdate)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_IdleTick_Bar)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_IdleTick)->Apply(WithMinMax);
BENCHMARK(BM_Qt_IdleTick)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_TimeTick)->Apply(WithMinMax);
BENCHMARK(BM_Quick_TimeTick)->Apply(WithMinMax);
BENCHMARK(BM_Qt_TimeTick)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_Expose)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_DataChange)->Apply(WithMinMax);
BENCHMARK(BM_Table_EditOrCancel)->Apply(WithMinMax);

}  // namespace bench
