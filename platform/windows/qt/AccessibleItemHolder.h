#pragma once

// Private to the framework's sources and its Qt-facing hosts: the element that presents a
// window's painted items to assistive technologies, whatever shows the window.

#include <QAccessible>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/windows/Accessibility.h"

namespace zorv {

// The element of a window whose control paints items (a status bar's panels), as a widget or a
// Qt Quick item shows that window. It owns the elements of the items, each of which reads its
// item anew on every question (TAccessibleItemInterface), and once it has told news (Notify),
// the element that holds the news (TAccessibleNotification); the element that derives from it
// lists them among its children.
class ZORV_PLATFORM_EXPORT TAccessibleItemHolder {
 public:
  TAccessibleItemHolder() = default;
  virtual ~TAccessibleItemHolder();
  TAccessibleItemHolder(const TAccessibleItemHolder&) = delete;
  TAccessibleItemHolder& operator=(const TAccessibleItemHolder&) = delete;

  // The element itself, which the items' elements name as their parent.
  virtual QAccessibleInterface* HolderInterface() = 0;
  // The items as the control paints them now.
  virtual std::vector<TAccessibleItem> Items() const = 0;
  // Where a point of the window's client area lies on the screen.
  virtual QPoint ItemToScreen(const QPoint& Point) const = 0;

  // Makes News the latest news and returns the element that holds it, to be shown.
  QAccessibleInterface* Notify(const QString& News);

 protected:
  // The element of item Index, made when first asked for; it lives as long as the holder, and
  // reads as invalid while the control paints fewer items.
  QAccessibleInterface* ItemInterface(int Index) const;
  // The index of Child among the items' elements; -1 for another element.
  int IndexOfItem(const QAccessibleInterface* Child) const;
  // The element of the item at the screen point (X, Y); none where no item is.
  QAccessibleInterface* ItemAt(int X, int Y) const;
  // The element that holds the news; none before the first Notify.
  QAccessibleInterface* NotificationInterface() const;

 private:
  // The cache's identifiers of the elements made so far.
  mutable std::vector<QAccessible::Id> FItemIds;
  QAccessible::Id FNotificationId = 0;
};

}  // namespace zorv
