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
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (!Platform || std::string_view(Platform).rfind("offscreen", 0) != 0)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "");
  zorv::SetLanguage("en");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  TTestApplication Application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
