/*
 * Answers assistive technologies' questions about one item a control paints. The item's queries go
 * through Read, which fetches the control's current item list and picks the entry at a fixed
 * index, so no answer is cached. When the window or item is gone, they give empty or invalid
 * answers. Parent, window and visibility come from the holder's own interface, so the holder must
 * outlive these elements.
 */
#include "platform/windows/qt/AccessibleItem.h"

#include <array>

#include "platform/windows/qt/AccessibleItemHolder.h"

namespace zorv {

QAccessible::Role QtRoleOf(TAccessibleRole Role) {
  // A role's numeric value is its position here, so the order must follow TAccessibleRole.
  static constexpr std::array<QAccessible::Role, arPageTab + 1> Roles{
      QAccessible::Pane,       QAccessible::Grouping,    QAccessible::StatusBar,
      QAccessible::StaticText, QAccessible::ProgressBar, QAccessible::Graphic,
      QAccessible::Separator,  QAccessible::PageTab};
  return Roles[Role];
}

QWindow* TAccessibleLeaf::window() const {
  return FHolder->HolderInterface()->window();
}

QAccessibleInterface* TAccessibleLeaf::parent() const {
  return FHolder->HolderInterface();
}

TAccessibleItemInterface::TAccessibleItemInterface(TAccessibleItemHolder* Holder, int Index)
    : TAccessibleLeaf(Holder), FIndex(Index) {}

bool TAccessibleItemInterface::Read(TAccessibleItem& Item) const {
  // Comes first, so the holder is not asked for items once its window's element is invalid.
  if (!FHolder->HolderInterface()->isValid())
    return false;
  std::vector<TAccessibleItem> Items = FHolder->Items();
  // The list may have shrunk since this element was made: with 2 items left, index 1 still reads
  // and index 2 fails, leaving Item untouched.
  if (FIndex >= static_cast<int>(Items.size()))
    return false;
  Item = std::move(Items[FIndex]);
  return true;
}

bool TAccessibleItemInterface::isValid() const {
  TAccessibleItem Item;
  return Read(Item);
}

QString TAccessibleItemInterface::text(QAccessible::Text Kind) const {
  TAccessibleItem Item;
  if (!Read(Item))
    return {};
  switch (Kind) {
    case QAccessible::Name:
      return QString::fromStdString(Item.Name);
    case QAccessible::Description:
      return QString::fromStdString(Item.Description);
    case QAccessible::Value:
      return Item.Role == arProgressBar ? QString::number(Item.Value) : QString();
    default:
      return {};
  }
}

QRect TAccessibleItemInterface::rect() const {
  TAccessibleItem Item;
  if (!Read(Item))
    return {};
  const TRect& R = Item.Rect;
  const QPoint TopLeft = FHolder->ItemToScreen(QPoint(R.Left, R.Top));
  // Only the corner is converted; the size is a plain difference, so Left 10 and Right 30 give
  // width 20.
  return {TopLeft, QSize(R.Right - R.Left, R.Bottom - R.Top)};
}

QAccessible::Role TAccessibleItemInterface::role() const {
  TAccessibleItem Item;
  return Read(Item) ? QtRoleOf(Item.Role) : QAccessible::NoRole;
}

QAccessible::State TAccessibleItemInterface::state() const {
  QAccessible::State State;
  TAccessibleItem Item;
  if (!Read(Item)) {
    State.invalid = true;
    return State;
  }
  State.disabled = Item.Disabled;
  // Matches setText and setCurrentValue, which ignore what they are given.
  State.readOnly = true;
  // The item shows while its window does.
  State.invisible = FHolder->HolderInterface()->state().invisible;
  return State;
}

void* TAccessibleItemInterface::interface_cast(QAccessible::InterfaceType Type) {
  // The value interface is a second base class, so the pointer must be converted before it becomes
  // void*.
  if (Type == QAccessible::ValueInterface && role() == QAccessible::ProgressBar)
    return static_cast<QAccessibleValueInterface*>(this);
  return nullptr;
}

QVariant TAccessibleItemInterface::currentValue() const {
  TAccessibleItem Item;
  return Read(Item) ? QVariant(Item.Value) : QVariant();
}

QVariant TAccessibleItemInterface::maximumValue() const {
  TAccessibleItem Item;
  return Read(Item) ? QVariant(Item.Max) : QVariant();
}

QVariant TAccessibleItemInterface::minimumValue() const {
  TAccessibleItem Item;
  return Read(Item) ? QVariant(Item.Min) : QVariant();
}

}  // namespace zorv
