/*
 * Each test gets a fresh engine and window, and a message handler that collects Qt's warnings in
 * one list shared by the whole program. Load builds QML text into Root, places it in the window
 * and lets events run; Picture shows and grabs that window.
 */
#include "QmlHostFixture.h"

#include <QCoreApplication>

namespace zorv {

namespace {

QStringList& WarningsSeen() {
  static QStringList Seen;
  return Seen;
}

// Messages of other types are dropped, not passed on to the previous handler.
void NoteWarning(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtWarningMsg)
    WarningsSeen() << Message;
}

}  // namespace

QmlHostFixture::QmlHostFixture()
    : PreviousHandler(qInstallMessageHandler(&NoteWarning)),
      Window(std::make_unique<QQuickWindow>()) {
  WarningsSeen().clear();
  Engine.addImportPath(QStringLiteral(ZORV_QML_IMPORT_PATH));
  Window->resize(480, 60);
}

QmlHostFixture::~QmlHostFixture() {
  // The items go before the window that shows them, and both go while NoteWarning is still
  // installed.
  Root.reset();
  Window.reset();
  qInstallMessageHandler(PreviousHandler);
}

QStringList QmlHostFixture::Warnings() {
  return WarningsSeen();
}

TStatusBarItem* QmlHostFixture::Load(const QString& Qml) {
  QQmlComponent Component(&Engine);
  Component.setData(("import QtQuick\nimport Zorv.StatusBar\n" + Qml).toUtf8(), QUrl());
  Root.reset(Component.create());
  auto* Bar = qobject_cast<TStatusBarItem*>(Root.get());
  if (!Bar && Root)
    Bar = Root->findChild<TStatusBarItem*>();
  EXPECT_TRUE(Bar) << Component.errorString().toStdString();
  if (!Bar)
    return nullptr;
  qobject_cast<QQuickItem*>(Root.get())->setParentItem(Window->contentItem());
  Bar->setWidth(Window->width());
  Settle();
  return Bar;
}

// Handling one round of events can queue more, so a single pass may not be enough.
void QmlHostFixture::Settle() {
  for (int Round = 0; Round < 3; ++Round)
    QCoreApplication::processEvents();
}

QImage QmlHostFixture::Picture() {
  Window->show();
  Settle();
  return Window->grabWindow();
}

}  // namespace zorv
