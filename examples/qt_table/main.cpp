// A plain Qt program: the sample table of countries in a QTableView over a QSqlTableModel, with
// the status bar under it. With ZORV_SCREENSHOT set it renders its window to that PNG file
// instead of running. It speaks the user's language: its own texts through its translation, and
// the bar, which follows the program's translator, through the bar's own.

#include <QApplication>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "CountryWindow.h"
#include "Screenshot.h"
#include "platform/data/DatabaseAliases.h"

namespace {

// Qt lays a program out right to left when its translation turns this text into "RTL", as the
// Arabic one does; the mark lets lupdate find the text.
[[maybe_unused]] const char* const LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  // A child of the application, as the bar looks for the program's translators there.
  auto* Translator = new QTranslator(&App);
  if (Translator->load(QLocale(), QStringLiteral("qt_table"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
    QApplication::installTranslator(Translator);
  QSqlDatabase Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
  Database.setDatabaseName(
      QString::fromStdString(zorv::DatabaseAliasFile(zorv::SampleDatabaseAlias)));
  if (!Database.open()) {
    std::fprintf(stderr, "%s\n", qPrintable(Database.lastError().text()));
    return 1;
  }
  qt_table::TCountryWindow Window(Database);
  if (const char* Path = std::getenv("ZORV_SCREENSHOT"))
    return qt_table::SaveScreenshot(Window, Path) ? 0 : 1;
  Window.show();
  return App.exec();
}
