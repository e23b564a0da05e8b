/*
 * Exercises a wait that keeps the event loop turning while it holds user input back. The tests
 * start timers, sleep or wait for a descriptor through a TBusyWait, and check what got through
 * meanwhile. Destroying the object ends the wait; a ProcessWaitingMessages call after that
 * delivers what was put off, such as a close or a data timer.
 */
#include "platform/windows/private/BusyWait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/windows/WindowSystem.h"

namespace tests {

using namespace zorv;

namespace {

// A window that counts the keys and clicks that reach it.
class TInputCounter : public QObject {
 public:
  int Seen = 0;

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    // The condition adds 0 or 1, and returning false lets the event go on to the window, so
    // counting does not alter what is tested.
    Seen += Event->type() == QEvent::KeyPress || Event->type() == QEvent::MouseButtonPress;
    return false;
  }
};

void Press(QWidget& Window, Qt::Key Key) {
  // sendEvent returns only after delivery, so the event can live on the stack and its effect can
  // be checked on the next line.
  QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier);
  QCoreApplication::sendEvent(&Window, &Event);
}

void Click(QWidget& Window) {
  QMouseEvent Event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Window, &Event);
}

// Starts the window system before the window is made.
struct TWindowSystem {
  TWindowSystem() { InitializeWindowSystem(); }
};

class BusyWaitTest : public testing::Test {
 protected:
  void SetUp() override {
    Window.installEventFilter(&Counter);
    Window.show();
  }

  // Members are built in this order, and Qt needs its application object before the first widget.
  TWindowSystem Started;
  QWidget Window;
  TInputCounter Counter;
};

}  // namespace

TEST_F(BusyWaitTest, InputIsDroppedEscCancelsAndCloseAndDataTimersWaitForTheEnd) {
  int Cancels = 0;
  bool Delivered = false;
  TOneShotTimer Delivery([&] { Delivered = true; });
  Delivery.Start(20);
  int Ticks = 0;
  // This plain timer must go on ticking during the wait, while Delivery, due after only 20 ms,
  // must be held until the end.
  QTimer Clock;
  QObject::connect(&Clock, &QTimer::timeout, [&] { ++Ticks; });
  Clock.start(10);
  {
    TBusyWait Wait([&] { ++Cancels; });
    // The input comes from a timer because the test itself is blocked in Sleep. Escape is sent
    // last, after the events that must be dropped or put off.
    QTimer::singleShot(150, &Window, [&] {
      Press(Window, Qt::Key_A);
      Click(Window);
      Window.close();
      Press(Window, Qt::Key_Escape);
    });
    Wait.Sleep(5000);
    EXPECT_TRUE(Wait.CancelRequested());
    EXPECT_EQ(Cancels, 1);
    EXPECT_EQ(Counter.Seen, 0) << "a key or click reached the window during the wait";
    // About fifteen ticks fit into the 150 ms before Escape, so asking for more than five leaves
    // room for a slow machine.
    EXPECT_GT(Ticks, 5) << "the window's timers stood still";
    EXPECT_FALSE(Delivered) << "a data timer fired in the middle of the wait";
    EXPECT_TRUE(Window.isVisible()) << "the window closed in the middle of the wait";
  }
  ProcessWaitingMessages();
  EXPECT_TRUE(Delivered);
  EXPECT_FALSE(Window.isVisible());
  Press(Window, Qt::Key_A);
  EXPECT_EQ(Counter.Seen, 1) << "input after the wait goes through again";
}

TEST_F(BusyWaitTest, ADataTimerHeldByOneWaitDoesNotFireInTheNextOne) {
  bool Delivered = false;
  TOneShotTimer Delivery([&] { Delivered = true; });
  Delivery.Start(10);
  // The temporary is destroyed at the end of this statement, with the 10 ms timer overdue. No
  // messages are processed before the next wait begins, so that wait has to hold the timer too.
  TBusyWait(nullptr).Sleep(50);
  {
    TBusyWait Next;
    Next.Sleep(50);
    EXPECT_FALSE(Delivered);
  }
  ProcessWaitingMessages();
  EXPECT_TRUE(Delivered);
}

TEST_F(BusyWaitTest, AWaitLongerThan300MsShowsTheBusyPointerUntilItEnds) {
  {
    TBusyWait Wait;
    Wait.Sleep(100);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Wait.Sleep(300);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BusyWaitTest, ADescriptorWaitEndsWhenItIsReadyOrAtItsTimeout) {
  int Pipe[2];
  ASSERT_EQ(pipe(Pipe), 0);
  TBusyWait Wait;
  EXPECT_FALSE(Wait.WaitForDescriptor(Pipe[0], false, 50));
  // The byte is written by a timer that fires inside the wait below, so the wait must serve the
  // event loop as well as the descriptor.
  QTimer::singleShot(50, &Window, [&] { EXPECT_EQ(write(Pipe[1], "x", 1), 1); });
  EXPECT_TRUE(Wait.WaitForDescriptor(Pipe[0], false, 5000));
  // With true the wait is for writing. The pipe has room, so even a timeout of 0 succeeds.
  EXPECT_TRUE(Wait.WaitForDescriptor(Pipe[1], true, 0));
  close(Pipe[0]);
  close(Pipe[1]);
}

}  // namespace tests
