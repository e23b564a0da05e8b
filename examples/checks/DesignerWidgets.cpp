// Prints the custom widgets that QUiLoader finds in Qt's own plugin folders, as Qt Designer
// finds them, with no plugin path given by the program or the environment.
#include <QApplication>
#include <QUiLoader>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QUiLoader Loader;
  for (const QString& Widget : Loader.availableWidgets())
    if (Widget.startsWith(QStringLiteral("zorv::")))
      std::printf("%s\n", qPrintable(Widget));
  return 0;
}
