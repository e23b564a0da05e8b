#pragma once

// Private to the Qt Quick host.

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/windows/private/PopupMenuWindow.h"

namespace zorv {

// The framework's popup menus shown over a Qt Quick item as Qt Quick Controls menus, in the
// program's style and its window, which need no widget and no QApplication: a MenuItem for each
// command, a MenuSeparator for each line, a submenu for each entry that holds entries. Showing a
// menu replaces the one shown before.
class TQuickMenu final {
 public:
  explicit TQuickMenu(QQuickItem* Owner);
  ~TQuickMenu();
  TQuickMenu(const TQuickMenu&) = delete;
  TQuickMenu& operator=(const TQuickMenu&) = delete;

  // Shows Entries as a menu with its top-left corner at At, a point of the owner, kept inside
  // the window. A program without QtQuick.Controls shows none, and a QML warning says why.
  void Show(std::vector<TPopupEntry> Entries, const QPointF& At);

 private:
  // A new object of Qml, a type of QtQuick.Controls with its properties; none, with a warning,
  // where it cannot be made.
  QObject* Make(const char* Qml, const QVariantMap& Properties);
  // A Menu holding Entries.
  QObject* MakeMenu(std::vector<TPopupEntry>& Entries, const QVariantMap& Properties);

  QQuickItem* const FOwner;
  QPointer<QObject> FMenu;
};

// Runs a menu entry's choice when its MenuItem is triggered: once the menu has closed, from the
// event loop, since the choice may destroy the menu and its owner.
class TMenuChoice final : public QObject {
  Q_OBJECT

 public:
  TMenuChoice(std::function<void()> Choose, QObject* Item);

 public Q_SLOTS:
  void Choose();

 private:
  std::function<void()> FChoose;
};

}  // namespace zorv
