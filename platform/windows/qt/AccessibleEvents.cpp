#include <QAccessible>

#include "platform/windows/Accessibility.h"
#include "platform/windows/qt/AccessibleWindow.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

bool AccessibilityActive() {
  return QAccessible::isActive();
}

void NotifyWinEvent(uint32_t Event, HWND Wnd, int32_t ObjectId, int32_t ChildId) {
  if (!QAccessible::isActive() || ObjectId != OBJID_CLIENT)
    return;
  TWindowWidget* Window = WindowWidgetOf(Wnd);
  QAccessibleInterface* Interface =
      Window ? QAccessible::queryAccessibleInterface(Window) : nullptr;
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
  TWindowWidget* Window = WindowWidgetOf(Wnd);
  if (!Window || !Window->isActiveWindow())
    return;
  auto* Interface = dynamic_cast<TAccessibleWindow*>(QAccessible::queryAccessibleInterface(Window));
  if (!Interface)
    return;
  // Qt 6.4 has no announcement event; a notification that shows is what readers of this
  // platform speak without the user asking, whatever has the focus.
  QAccessibleEvent Shown(Interface->Notify(QString::fromStdString(Text)), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&Shown);
}

}  // namespace zorv
