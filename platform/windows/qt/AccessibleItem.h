#pragma once

// Private to the framework's sources: the items a control paints, as assistive technologies
// read them.

#include <QAccessibleInterface>

#include "platform/ZorvPlatformExport.h"
#include "platform/windows/Accessibility.h"

namespace zorv {

class TAccessibleItemHolder;

// An element of a window that is no object of its own and has no children: something the
// window's control paints, or tells. It lives in its window's element, whose screen it is on.
class TAccessibleLeaf : public QAccessibleInterface {
 public:
  explicit TAccessibleLeaf(TAccessibleItemHolder* Holder) : FHolder(Holder) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  TAccessibleItemHolder* const FHolder;
};

// Item Index of the source of a window: it reads the item anew on every question, so what it
// answers is what the control shows now. A progress bar also answers as a value.
class TAccessibleItemInterface final : public TAccessibleLeaf, public QAccessibleValueInterface {
 public:
  TAccessibleItemInterface(TAccessibleItemHolder* Holder, int Index);

  bool isValid() const override;
  QString text(QAccessible::Text Kind) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType Type) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The item now, when the window and the item are still there.
  bool Read(TAccessibleItem& Item) const;

  const int FIndex;
};

// Qt's role for a role of the framework.
ZORV_PLATFORM_EXPORT QAccessible::Role QtRoleOf(TAccessibleRole Role);

}  // namespace zorv
