#pragma once

// Private to the framework's sources: what assistive technologies read of the framework's
// windows, through Qt's accessibility interfaces.

#include <QAccessibleWidget>
#include <vector>

#include "platform/windows/Accessibility.h"
#include "platform/windows/qt/AccessibleItemHolder.h"

namespace zorv {

class TWindowWidget;

// A window as assistive technologies read it. A window whose client is a TAccessibleSource
// takes its role, name, description and disabled state from it, and lists the source's items
// before its child windows, and once it has told news (Notify), the element that holds it after
// them. Any window takes the name of the
// label that labels it (its client's GetWindowLabel), and the label and the window name each
// other in their relations.
class TAccessibleWindow final : public QAccessibleWidget, public TAccessibleItemHolder {
 public:
  explicit TAccessibleWindow(TWindowWidget* Window);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text Kind) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation Match) const override;

  QAccessibleInterface* HolderInterface() override { return this; }
  // The source's items as they are now; none without a source.
  std::vector<TAccessibleItem> Items() const override;
  QPoint ItemToScreen(const QPoint& Point) const override;
  TWindowWidget* Window() const;

 private:
  const TAccessibleSource* Source() const;
};

// Gives the native widget that covers Window the name of the label that labels Window (none
// without one) and its client's hint as description; a button captioned with symbols
// alone takes the hint as its name. Native widgets describe themselves to Qt, so these are set
// on them, when the widget is made and when a label changes, rather than asked for.
void DescribeNative(TWindowWidget* Window);

// Makes Qt describe the framework's windows with TAccessibleWindow; the first call does it.
void InstallAccessibleWindows();

}  // namespace zorv
