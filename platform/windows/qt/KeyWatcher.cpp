#include "platform/windows/qt/KeyWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/private/KeyStateSource.h"
#include "platform/windows/qt/LockIndicators.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

// Sees a key event at every object Qt hands it to: the window the window system delivers it
// to, the focus widget and each parent it is passed on to. Noting the same press or release
// again changes nothing (a press of a held key does not toggle it), so the key state is right
// however far the event travels and wherever it is taken.
class TKeyWatcher final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    const bool Press = Event->type() == QEvent::KeyPress;
    if (!Press && Event->type() != QEvent::KeyRelease)
      return false;
    LockIndicatorsMayHaveChanged();
    const auto* Key = static_cast<QKeyEvent*>(Event);
    // The keyboard's repeats of a held key neither press nor release it.
    if (Key->isAutoRepeat())
      return false;
    if (const int VirtualKey = VirtualKeyOf(Key->key()))
      NoteKeyEvent(VirtualKey, Press, Key->timestamp());
    return false;
  }
};

}  // namespace

void WatchApplicationKeys() {
  EnsureQtRuntime();
  [[maybe_unused]] static const bool Watching = [] {
    QCoreApplication* App = QCoreApplication::instance();
    App->installEventFilter(new TKeyWatcher(App));
    return true;
  }();
}

}  // namespace zorv
