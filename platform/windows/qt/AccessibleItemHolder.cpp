/*
 * Creates and keeps the accessible elements for a window's painted items and its notification,
 * holding their QAccessible ids instead of pointers. Item elements are made on demand and stay
 * registered until the destructor, even when the item list shrinks.
 */
#include "platform/windows/qt/AccessibleItemHolder.h"

#include "platform/windows/qt/AccessibleItem.h"
#include "platform/windows/qt/AccessibleNotification.h"

namespace zorv {

TAccessibleItemHolder::~TAccessibleItemHolder() {
  for (const QAccessible::Id Id : FItemIds)
    QAccessible::deleteAccessibleInterface(Id);
  if (FNotificationId != 0)
    QAccessible::deleteAccessibleInterface(FNotificationId);
}

QAccessibleInterface* TAccessibleItemHolder::Notify(const QString& News) {
  // An id of 0 means none was made yet; later news reuses the same element and replaces its text.
  if (FNotificationId == 0)
    FNotificationId = QAccessible::registerAccessibleInterface(new TAccessibleNotification(this));
  auto* Notification =
      static_cast<TAccessibleNotification*>(QAccessible::accessibleInterface(FNotificationId));
  Notification->SetNews(News);
  return Notification;
}

QAccessibleInterface* TAccessibleItemHolder::ItemInterface(int Index) const {
  auto* Holder = const_cast<TAccessibleItemHolder*>(this);
  // Fills every gap up to Index, so position and item index stay equal: a first request for 2
  // registers 0, 1 and 2.
  while (static_cast<int>(FItemIds.size()) <= Index) {
    auto* Item = new TAccessibleItemInterface(Holder, static_cast<int>(FItemIds.size()));
    FItemIds.push_back(QAccessible::registerAccessibleInterface(Item));
  }
  return QAccessible::accessibleInterface(FItemIds[Index]);
}

int TAccessibleItemHolder::IndexOfItem(const QAccessibleInterface* Child) const {
  const int ItemCount = static_cast<int>(Items().size());
  // Bounded by both counts: with 3 items and 5 elements, the last two are not found. Nothing is
  // created here.
  for (int Index = 0; Index < ItemCount && Index < static_cast<int>(FItemIds.size()); ++Index)
    if (QAccessible::accessibleInterface(FItemIds[Index]) == Child)
      return Index;
  return -1;
}

QAccessibleInterface* TAccessibleItemHolder::ItemAt(int X, int Y) const {
  const int ItemCount = static_cast<int>(Items().size());
  // Where items overlap, the lowest index wins. X and Y are screen coordinates, as rect() returns.
  for (int Index = 0; Index < ItemCount; ++Index)
    if (QAccessibleInterface* Item = ItemInterface(Index); Item->rect().contains(X, Y))
      return Item;
  return nullptr;
}

QAccessibleInterface* TAccessibleItemHolder::NotificationInterface() const {
  return FNotificationId != 0 ? QAccessible::accessibleInterface(FNotificationId) : nullptr;
}

}  // namespace zorv
