#include "qthost/private/QtAdoption.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"
#include "platform/windows/qt/LockIndicators.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

// Whether VirtualKey is one of the keys the key panels show.
bool IsPanelKey(int VirtualKey) {
  return VirtualKey == VK_INSERT || VirtualKey == VK_CAPITAL || VirtualKey == VK_NUMLOCK;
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
    const int VirtualKey = VirtualKeyOf(Key->key());
    const bool ToFramework = dynamic_cast<TWindowWidget*>(QApplication::focusWidget()) != nullptr;
    if (IsPanelKey(VirtualKey) && !ToFramework && !Key->isAutoRepeat())
      NoteKeyEvent(VirtualKey, Press, Key->timestamp());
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
