/*
 * Keeps the program painting and its timers running while an operation waits for a descriptor or a
 * delay, yet holds user input back. Each TBusyWait puts itself on a shared stack; the first one
 * installs an application-wide event filter and starts the busy timer, and the last one to leave
 * undoes both and queues the held deliveries. The waiting itself runs in a nested event loop that
 * Escape or closing a window can quit. Waits must end in reverse order of their start, because
 * Leave pops the innermost without checking whose it is. Without an application object, plain poll
 * calls do the waiting.
 */
#include "platform/windows/private/BusyWait.h"

#include <poll.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/windows/private/EventWatches.h"
#include "platform/windows/qt/BusyState.h"

namespace zorv {

namespace {

// One wait under way.
struct TPendingWait {
  std::function<void()> OnCancel;
  bool Cancelled = false;
  // The event loop the wait runs now, if any.
  QEventLoop* Loop = nullptr;

  // Acts once per wait, however often Escape is pressed. Quitting the loop only ends the current
  // wait early; the caller learns the reason from CancelRequested.
  void RequestCancel() {
    if (Cancelled)
      return;
    Cancelled = true;
    if (Loop)
      Loop->quit();
    if (OnCancel)
      OnCancel();
  }
};

// How long a wait lasts before the program shows busy: shorter waits would only flicker.
constexpr int ShowBusyAfterMs = 300;

// The waits under way on the user-interface thread, innermost last, and what they hold back.
class TWaits : public QObject {
 public:
  TWaits() {
    FShowBusy.setSingleShot(true);
    connect(&FShowBusy, &QTimer::timeout, this, [this] { SetShowingBusy(true); });
  }

  void Enter(TPendingWait* Wait) {
    FStack.push_back(Wait);
    // An inner wait does not restart the clock: if the outer one starts at 0 ms and an inner one
    // at 250 ms, busy still shows at 300 ms.
    if (FStack.size() > 1)
      return;
    qApp->installEventFilter(this);
    FShowBusy.start(ShowBusyAfterMs);
  }

  void Leave() {
    FStack.pop_back();
    if (!FStack.empty())
      return;
    qApp->removeEventFilter(this);
    FShowBusy.stop();
    // After a wait shorter than the delay nothing was shown, and this call returns without
    // touching the cursor.
    SetShowingBusy(false);
    // Delivered from the event loop; one that comes due in another wait waits for its end too.
    for (auto& [Context, Deliver] : std::exchange(FHeld, {}))
      if (Context)
        QMetaObject::invokeMethod(
            Context,
            [this, Context = Context.data(), Deliver = std::move(Deliver)] {
              if (Waiting())
                Hold(Context, Deliver);
              else
                Deliver();
            },
            Qt::QueuedConnection);
  }

  bool Waiting() const { return !FStack.empty(); }
  bool ShowingBusy() const { return FShowingBusy; }
  void Hold(QObject* Context, std::function<void()> Deliver) {
    FHeld.emplace_back(Context, std::move(Deliver));
  }

 protected:
  // Returning true swallows the event before its receiver sees it. Types not listed, such as
  // paints, timers and mouse moves, pass. The stack has an entry whenever this runs, since the
  // filter is installed only between the first Enter and the last Leave.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::KeyPress:
        // Only the innermost wait is cancelled; the outer ones go on.
        if (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape)
          FStack.back()->RequestCancel();
        return true;
      case QEvent::Close:
        return HoldClose(Watched, Event);
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::InputMethod:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      default:
        return false;
    }
  }

 private:
  // A window asked to close cancels the wait, and closes once the operation ended.
  bool HoldClose(QObject* Watched, QEvent* Event) {
    auto* Window = qobject_cast<QWidget*>(Watched);
    if (!Window || !Window->isWindow())
      return false;
    // Ignoring the event tells Qt that the close was refused, so the window stays open until the
    // held close() runs, by which time the filter no longer catches it.
    Event->ignore();
    Hold(Window, [Window] { Window->close(); });
    FStack.back()->RequestCancel();
    return true;
  }

  void SetShowingBusy(bool Busy) {
    // Qt stacks override cursors, so each set needs exactly one restore; acting only on a change
    // keeps them paired.
    if (Busy == FShowingBusy)
      return;
    FShowingBusy = Busy;
    if (Busy)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QGuiApplication::restoreOverrideCursor();
    // Screen readers hear that each window's busy state changed; the windows' states say which.
    QAccessible::State Changed;
    Changed.busy = true;
    for (QWidget* Window : QApplication::topLevelWidgets())
      if (Window->isVisible()) {
        QAccessibleStateChangeEvent Notice(Window, Changed);
        QAccessible::updateAccessibility(&Notice);
      }
  }

  std::vector<TPendingWait*> FStack;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> FHeld;
  QTimer FShowBusy;
  bool FShowingBusy = false;
};

// Made with the first wait and never deleted, like the application object it belongs to.
TWaits& Waits() {
  static auto* Instance = new TWaits;
  return *Instance;
}

// poll also reports errors and hang-ups, so true means that the next read or write will not block,
// not that it will succeed.
bool DescriptorReady(int Fd, bool Writing, int TimeoutMs) {
  pollfd Watched{Fd, static_cast<short>(Writing ? POLLOUT : POLLIN), 0};
  return poll(&Watched, 1, TimeoutMs) > 0;
}

}  // namespace

struct TBusyWait::TPrivate : TPendingWait {};

bool WaitingForOutside() {
  return EventLoopRunning() && Waits().Waiting();
}

bool ShowingBusy() {
  return EventLoopRunning() && Waits().ShowingBusy();
}

void HoldUntilWaitEnds(QObject* Context, std::function<void()> Deliver) {
  // Meant for use while a wait is under way: with none, Deliver would stay held until some later
  // wait ends.
  Waits().Hold(Context, std::move(Deliver));
}

TBusyWait::TBusyWait(std::function<void()> OnCancel) : d(std::make_unique<TPrivate>()) {
  d->OnCancel = std::move(OnCancel);
  if (EventLoopRunning())
    Waits().Enter(d.get());
}

TBusyWait::~TBusyWait() {
  if (EventLoopRunning())
    Waits().Leave();
}

bool TBusyWait::WaitForDescriptor(int Fd, bool Writing, int TimeoutMs) {
  // A descriptor that is ready already returns here without a nested loop, so no events are
  // processed; without an application object the second poll does the whole wait.
  if (!EventLoopRunning() || DescriptorReady(Fd, Writing, 0))
    return DescriptorReady(Fd, Writing, TimeoutMs);
  QEventLoop Loop;
  QSocketNotifier Notifier(Fd, Writing ? QSocketNotifier::Write : QSocketNotifier::Read);
  QObject::connect(&Notifier, &QSocketNotifier::activated, &Loop, &QEventLoop::quit);
  QTimer Timeout;
  Timeout.setSingleShot(true);
  QObject::connect(&Timeout, &QTimer::timeout, &Loop, &QEventLoop::quit);
  // A negative timeout starts no timer, so the loop runs until the descriptor is ready or the wait
  // is cancelled, much as poll treats a negative value.
  if (TimeoutMs >= 0)
    Timeout.start(TimeoutMs);
  d->Loop = &Loop;
  Loop.exec();
  d->Loop = nullptr;
  // The loop may have ended by readiness, timeout or cancellation, so the descriptor itself is
  // asked again; after a cancellation the answer can still be true.
  return DescriptorReady(Fd, Writing, 0);
}

void TBusyWait::Sleep(int Ms) {
  if (!EventLoopRunning()) {
    poll(nullptr, 0, Ms);
    return;
  }
  QEventLoop Loop;
  QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
  // Lets RequestCancel cut the sleep short; the pointer must be cleared before Loop goes out of
  // scope.
  d->Loop = &Loop;
  Loop.exec();
  d->Loop = nullptr;
}

bool TBusyWait::CancelRequested() const {
  return d->Cancelled;
}

}  // namespace zorv
