/*
 * Presents a holder's latest news as a read-only element: only the name carries text, while
 * validity and visibility are asked of the holder's own element on each call, never stored here.
 */
#include "platform/windows/qt/AccessibleNotification.h"

#include "platform/windows/qt/AccessibleItemHolder.h"

namespace zorv {

bool TAccessibleNotification::isValid() const {
  return FHolder->HolderInterface()->isValid();
}

QString TAccessibleNotification::text(QAccessible::Text Kind) const {
  return Kind == QAccessible::Name ? FNews : QString();
}

QAccessible::State TAccessibleNotification::state() const {
  QAccessible::State State;
  State.readOnly = true;
  // The news shows while its window does.
  State.invisible = FHolder->HolderInterface()->state().invisible;
  return State;
}

}  // namespace zorv
