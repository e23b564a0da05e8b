#include <QAccessible>
#include <QGuiApplication>

#include "platform/windows/Accessibility.h"
#include "platform/windows/qt/AccessibleItemHolder.h"
#include "platform/windows/qt/SurfaceWindow.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

// The element through which assistive technologies read the window Wnd: its widget's, or the
// one its presenter shows a surface window as; none for a dead window.
QAccessibleInterface* AccessibleOfWindow(HWND Wnd) {
  if (TWindowWidget* Window = WindowWidgetOf(Wnd))
    return QAccessible::queryAccessibleInterface(Window);
  const TSurfaceWindow* Surface = SurfaceWindowOf(Wnd);
  return Surface ? Surface->Accessible() : nullptr;
}

// Whether the window Wnd, read through Interface, is in the window the user works in.
bool InActiveWindow(HWND Wnd, QAccessibleInterface* Interface) {
  if (const TWindowWidget* Window = WindowWidgetOf(Wnd))
    return Window->isActiveWindow();
  return Interface->window() && Interface->window() == QGuiApplication::focusWindow();
}

}  // namespace

bool AccessibilityActive() {
  return QAccessible::isActive();
}

void NotifyWinEvent(uint32_t Event, HWND Wnd, int32_t ObjectId, int32_t ChildId) {
  if (!QAccessible::isActive() || ObjectId != OBJID_CLIENT)
    return;
  QAccessibleInterface* Interface = AccessibleOfWindow(Wnd);
  if (Interface && ChildId != CHILDID_SELF)
    Interface = Interface->child(ChildId - 1);
  if (!Interface || !Interface->isValid())
    return;
  switch (Event) {
    case EVENT_OBJECT_NAMECHANGE: {
      QAccessibleEvent Changed(Interface, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&Changed);
      break;
    }
    case EVENT_OBJECT_VALUECHANGE:
      if (QAccessibleValueInterface* Value = Interface->valueInterface()) {
        QAccessibleValueChangeEvent Changed(Interface, Value->currentValue());
        QAccessible::updateAccessibility(&Changed);
      }
      break;
    case EVENT_OBJECT_STATECHANGE: {
      QAccessible::State States;
      States.disabled = true;
      QAccessibleStateChangeEvent Changed(Interface, States);
      QAccessible::updateAccessibility(&Changed);
      break;
    }
    default:
      break;
  }
}

void RaiseNotificationEvent(HWND Wnd, const std::string& Text) {
  if (!QAccessible::isActive() || Text.empty())
    return;
  QAccessibleInterface* Interface = AccessibleOfWindow(Wnd);
  auto* Holder = dynamic_cast<TAccessibleItemHolder*>(Interface);
  if (!Holder || !InActiveWindow(Wnd, Interface))
    return;
  // Qt 6.4 has no announcement event; a notification that shows is what readers of this
  // platform speak without the user asking, whatever has the focus.
  QAccessibleEvent Shown(Holder->Notify(QString::fromStdString(Text)), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&Shown);
}

}  // namespace zorv
