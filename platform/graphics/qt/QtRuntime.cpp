#include "platform/graphics/qt/QtRuntime.h"

#include <QApplication>

#include "platform/graphics/qt/ClassicStyle.h"

namespace zorv {

void EnsureQtRuntime() {
  if (QCoreApplication::instance())
    return;
  // Qt keeps referring to argc and argv for the life of the application, so both are static.
  static int Argc = 1;
  static char Name[] = "zorv";
  static char* Argv[] = {Name, nullptr};
  // The application is never deleted: fonts and palettes taken from it may still be in use by
  // static objects while the process ends.
  new QApplication(Argc, Argv);
  QApplication::setStyle(new TClassicStyle);
}

}  // namespace zorv
