#include <gtest/gtest.h>

#include <QQuickWindow>
#include <clocale>
#include <cstdlib>
#include <string_view>

#include "platform/core/Translations.h"

#ifdef ZORV_WIDGET_APPLICATION
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif

// The Qt Quick tests make the program's application object themselves, before anything of the
// bar runs, as a Qt Quick program does: a QGuiApplication, with no widgets, or, where the test
// sets the Qt Quick bar beside the widget host, a QApplication.
int main(int argc, char** argv) {
  // Headless, but for the end-to-end tests, which run in a real X server.
#ifndef ZORV_END_TO_END
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (!Platform || std::string_view(Platform).rfind("offscreen", 0) != 0)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
  std::setlocale(LC_ALL, "");
  zorv::SetLanguage("en");
  TTestApplication Application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
