#pragma once

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "qmlhost/StatusBarItem.h"

namespace zorv {

// A Qt Quick window, drawn by Qt Quick's software renderer so that pictures are the same on
// every machine, and an engine that finds the module Zorv.StatusBar in the build tree. The
// program's application object is whatever the test binary made first.
class QmlHostFixture : public testing::Test {
 protected:
  QmlHostFixture();
  ~QmlHostFixture() override;

  // Makes the items that Qml (after "import Zorv.StatusBar") describes, in the window, and gives
  // its StatusBar (the root or the first inside it) the window's width; fails the test when the
  // text cannot be made or holds no StatusBar.
  TStatusBarItem* Load(const QString& Qml);
  // Lets queued reactions and repaints run.
  static void Settle();
  // The window's picture.
  QImage Picture();
  // The warnings Qt reported since the test began.
  static QStringList Warnings();

  QtMessageHandler PreviousHandler;
  QQmlEngine Engine;
  std::unique_ptr<QQuickWindow> Window;
  std::unique_ptr<QObject> Root;
};

}  // namespace zorv
