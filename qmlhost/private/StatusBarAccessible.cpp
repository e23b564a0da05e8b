/*
 * Answers Qt's accessibility queries about a status bar item by asking the item and its bar anew
 * on each call, so no copy can go stale. Once the factory is installed, Qt gets such an element
 * for a TStatusBarItem. The children are the bar's accessible items in order, followed by the
 * notification element while there is one; childCount, child and indexOfChild have to agree on
 * that numbering.
 */
#include "qmlhost/private/StatusBarAccessible.h"

#include <QQmlProperty>
#include <QQuickWindow>

#include "component/StatusBar.h"
#include "platform/windows/qt/AccessibleItem.h"
#include "qmlhost/StatusBarItem.h"

namespace zorv {

namespace {

// What the program's Accessible attached property Which (name, description) says of Item;
// empty where it says nothing.
QString ProgramSays(QQuickItem* Item, const char* Which) {
  // The item's QML context is needed to resolve the attached type by name. A property that does
  // not resolve reads as an invalid variant, hence an empty string, and text() then falls back to
  // the bar's own words.
  return QQmlProperty(Item, QStringLiteral("Accessible.") + Which, qmlContext(Item))
      .read()
      .toString();
}

QAccessibleInterface* DescribeStatusBar(const QString&, QObject* Object) {
  auto* Item = qobject_cast<TStatusBarItem*>(Object);
  // A null result lets Qt go on to its other factories for objects of other types.
  return Item ? new TStatusBarAccessible(Item) : nullptr;
}

}  // namespace

TStatusBarAccessible::TStatusBarAccessible(TStatusBarItem* Item) : QAccessibleObject(Item) {}

TStatusBarItem* TStatusBarAccessible::Item() const {
  return static_cast<TStatusBarItem*>(object());
}

QWindow* TStatusBarAccessible::window() const {
  return Item()->window();
}

QRect TStatusBarAccessible::rect() const {
  return {Item()->mapToGlobal(QPointF(0, 0)).toPoint(), Item()->size().toSize()};
}

QAccessible::Role TStatusBarAccessible::role() const {
  return QtRoleOf(Item()->GetStatusBar()->GetAccessibleSelf().Role);
}

QString TStatusBarAccessible::text(QAccessible::Text Kind) const {
  const TAccessibleItem Self = Item()->GetStatusBar()->GetAccessibleSelf();
  switch (Kind) {
    case QAccessible::Name:
      if (const QString Name = ProgramSays(Item(), "name"); !Name.isEmpty())
        return Name;
      return QString::fromStdString(Self.Name);
    case QAccessible::Description:
      if (const QString Description = ProgramSays(Item(), "description"); !Description.isEmpty())
        return Description;
      return QString::fromStdString(Self.Description);
    default:
      return {};
  }
}

QAccessible::State TStatusBarAccessible::state() const {
  QAccessible::State State;
  const QQuickItem* Shown = Item();
  // An item in no window, or in a hidden one, counts as invisible even if its own flag says
  // visible.
  State.invisible = !Shown->isVisible() || !Shown->window() || !Shown->window()->isVisible();
  State.disabled = !Shown->isEnabled() || Item()->GetStatusBar()->GetAccessibleSelf().Disabled;
  State.focusable = Shown->activeFocusOnTab();
  State.focused = Shown->hasActiveFocus();
  return State;
}

// The nearest element above that counts the bar among its children: Qt Quick's element of an
// item with Accessible properties, or else the window's.
QAccessibleInterface* TStatusBarAccessible::parent() const {
  auto* Self = const_cast<TStatusBarAccessible*>(this);
  for (QQuickItem* Above = Item()->parentItem(); Above; Above = Above->parentItem())
    if (QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Above);
        Interface && Interface->indexOfChild(Self) >= 0)
      return Interface;
  return Item()->window() ? QAccessible::queryAccessibleInterface(Item()->window()) : nullptr;
}

int TStatusBarAccessible::childCount() const {
  return static_cast<int>(Items().size()) + (NotificationInterface() ? 1 : 0);
}

QAccessibleInterface* TStatusBarAccessible::child(int Index) const {
  const int ItemCount = static_cast<int>(Items().size());
  // Index may equal ItemCount, the notification's place: with 3 items, 0 to 2 give items, 3 gives
  // the notification or null, and -1 and 4 are refused.
  if (Index < 0 || Index > ItemCount)
    return nullptr;
  return Index < ItemCount ? ItemInterface(Index) : NotificationInterface();
}

int TStatusBarAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  if (const int Index = IndexOfItem(Child); Index >= 0)
    return Index;
  // The first test keeps a null Child from matching an absent notification.
  return NotificationInterface() && NotificationInterface() == Child
             ? static_cast<int>(Items().size())
             : -1;
}

QAccessibleInterface* TStatusBarAccessible::childAt(int X, int Y) const {
  return ItemAt(X, Y);
}

std::vector<TAccessibleItem> TStatusBarAccessible::Items() const {
  // Once the item is destroyed isValid() is false, and the list is empty instead of read through a
  // null item.
  return isValid() ? Item()->GetStatusBar()->GetAccessibleItems() : std::vector<TAccessibleItem>();
}

QPoint TStatusBarAccessible::ItemToScreen(const QPoint& Point) const {
  // The bar fills the item, so that its client coordinates are the item's.
  return Item()->mapToGlobal(QPointF(Point)).toPoint();
}

void InstallStatusBarAccessible() {
  // A local static is initialised once, so later calls do not install the factory again.
  [[maybe_unused]] static const bool Installed =
      (QAccessible::installFactory(&DescribeStatusBar), true);
}

}  // namespace zorv
