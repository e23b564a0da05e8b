#include "qthost/private/QtAdoption.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/qt/LockIndicators.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

// The virtual key of the keys the key panels show, or 0.
int LockVirtualKeyOf(int Key) {
  switch (Key) {
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    default:
      return 0;
  }
}

// Sees every key event once, where the window system delivers it to a Qt window. Windows of
// the framework note their keys themselves; this notes those that go to the program's widgets.
class TKeyWatcher final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const bool Press = Event->type() == QEvent::KeyPress;
    if (!Watched->isWindowType() || (!Press && Event->type() != QEvent::KeyRelease))
      return false;
    LockIndicatorsMayHaveChanged();
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const int VirtualKey = LockVirtualKeyOf(Key->key());
    const bool ToFramework = dynamic_cast<TWindowWidget*>(QApplication::focusWidget()) != nullptr;
    if (VirtualKey && !ToFramework && !Key->isAutoRepeat())
      NoteKeyEvent(VirtualKey, Press);
    return false;
  }
};

}  // namespace

void AdoptQtApplication() {
  EnsureQtRuntime();
  [[maybe_unused]] static const bool Adopted = [] {
    InstallLockIndicatorReader();
    QCoreApplication* App = QCoreApplication::instance();
    App->installEventFilter(new TKeyWatcher(App));
    return true;
  }();
}

}  // namespace zorv
