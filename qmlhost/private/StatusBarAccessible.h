#pragma once

// Private to the Qt Quick host.

#include <QAccessibleObject>

#include "platform/windows/qt/AccessibleItemHolder.h"

namespace zorv {

class TStatusBarItem;

// The Qt Quick bar as assistive technologies read it: the bar's role, its name and description
// as the program's Accessible properties give them or else as the bar gives them, and the bar's
// panels as its children, each with the name the bar speaks it by, as the widget host shows
// them. The bar tells of its panels' changes and news through the framework's accessibility
// calls, which reach this element through the item's surface window.
//
// Qt Quick's own element of an item lists child items alone, so the panels, which the bar paints
// and which are no items, need an element of this kind; it takes the item's place in the tree
// Qt Quick gives readers (the AT-SPI bridge asks its elements, children and parents alike).
class TStatusBarAccessible final : public QAccessibleObject, public TAccessibleItemHolder {
 public:
  explicit TStatusBarAccessible(TStatusBarItem* Item);

  QWindow* window() const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QString text(QAccessible::Text Kind) const override;
  QAccessible::State state() const override;
  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;

  QAccessibleInterface* HolderInterface() override { return this; }
  std::vector<TAccessibleItem> Items() const override;
  QPoint ItemToScreen(const QPoint& Point) const override;

 private:
  TStatusBarItem* Item() const;
};

// Makes Qt describe every Qt Quick bar with TStatusBarAccessible; the first call does it.
void InstallStatusBarAccessible();

}  // namespace zorv
