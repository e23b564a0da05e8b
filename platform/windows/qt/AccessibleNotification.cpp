#include "platform/windows/qt/AccessibleNotification.h"

#include "platform/windows/qt/AccessibleWindow.h"

namespace zorv {

bool TAccessibleNotification::isValid() const {
  return FWindow->isValid();
}

QString TAccessibleNotification::text(QAccessible::Text Kind) const {
  return Kind == QAccessible::Name ? FNews : QString();
}

QAccessible::State TAccessibleNotification::state() const {
  QAccessible::State State;
  State.readOnly = true;
  // The news shows while its window does.
  State.invisible = FWindow->state().invisible;
  return State;
}

}  // namespace zorv
