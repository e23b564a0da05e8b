#include "qmlhost/private/QuickMenu.h"

#include <QtQml/qqmlinfo.h>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zorv {

TQuickMenu::TQuickMenu(QQuickItem* Owner) : FOwner(Owner) {}

TQuickMenu::~TQuickMenu() {
  delete FMenu;
}

QObject* TQuickMenu::Make(const char* Qml, const QVariantMap& Properties) {
  QQmlEngine* Engine = qmlEngine(FOwner);
  if (!Engine)
    return nullptr;
  QQmlComponent Maker(Engine);
  Maker.setData(QByteArray("import QtQuick.Controls\n") + Qml, QUrl());
  QObject* Made = Maker.createWithInitialProperties(Properties);
  if (!Made)
    qmlWarning(FOwner) << "StatusBar: menus need QtQuick.Controls: " << Maker.errorString();
  return Made;
}

QObject* TQuickMenu::MakeMenu(std::vector<TPopupEntry>& Entries, const QVariantMap& Properties) {
  QObject* Menu = Make("Menu {}", Properties);
  if (!Menu)
    return nullptr;
  for (TPopupEntry& Entry : Entries) {
    const QString Caption = QString::fromStdString(Entry.Caption);
    if (!Entry.Entries.empty()) {
      if (QObject* Submenu = MakeMenu(Entry.Entries, {{"title", Caption}})) {
        Submenu->setParent(Menu);
        QMetaObject::invokeMethod(Menu, "addMenu", QGenericArgument("QQuickMenu*", &Submenu));
      }
      continue;
    }
    QObject* Made =
        IsMenuLine(Entry) ? Make("MenuSeparator {}", {}) : Make("MenuItem {}", {{"text", Caption}});
    auto* Item = qobject_cast<QQuickItem*>(Made);
    if (!Item)
      continue;
    // The menu's items go with it.
    Item->setParent(Menu);
    if (!IsMenuLine(Entry))
      new TMenuChoice(std::move(Entry.OnChoose), Item);
    QMetaObject::invokeMethod(Menu, "addItem", Q_ARG(QQuickItem*, Item));
  }
  return Menu;
}

void TQuickMenu::Show(std::vector<TPopupEntry> Entries, const QPointF& At) {
  delete FMenu;
  // Kept inside the window (no margin), so that a menu opened on a bar at its bottom edge goes
  // up rather than out of sight.
  FMenu = MakeMenu(
      Entries,
      {{"parent", QVariant::fromValue(FOwner)}, {"x", At.x()}, {"y", At.y()}, {"margins", 0}});
  if (!FMenu)
    return;
  FMenu->setParent(FOwner);
  QMetaObject::invokeMethod(FMenu, "open");
  // Below At where it fits, else above it, as menus open near the bottom of a screen, so that
  // it leaves the panel it belongs to in sight.
  // The menu's height follows its items once they are laid out.
  if (auto* Content = FMenu->property("contentItem").value<QQuickItem*>())
    Content->ensurePolished();
  const qreal Height = FMenu->property("height").toReal();
  const qreal InWindow = FOwner->mapToScene(At).y();
  if (InWindow + Height > FOwner->window()->height() && InWindow >= Height)
    FMenu->setProperty("y", At.y() - Height);
}

TMenuChoice::TMenuChoice(std::function<void()> Choose, QObject* Item)
    : QObject(Item), FChoose(std::move(Choose)) {
  connect(Item, SIGNAL(triggered()), this, SLOT(Choose()));
}

void TMenuChoice::Choose() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), FChoose, Qt::QueuedConnection);
}

}  // namespace zorv
