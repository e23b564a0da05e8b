// A plain Qt program: the sample table of countries in a QTableView over a QSqlTableModel, with
// the status bar under it. With ZORV_SCREENSHOT set it renders its window to that PNG file
// instead of running.

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <cstdio>
#include <cstdlib>

#include "CountryWindow.h"
#include "Screenshot.h"
#include "platform/data/DatabaseAliases.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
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
