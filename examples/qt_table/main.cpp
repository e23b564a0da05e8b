// A plain Qt program: the sample table of countries in a QTableView over a QSqlTableModel, with
// the status bar under it, drawn in the application's style. Besides Qt's own options (-style
// Fusion, -reverse ...) it takes
//   --dark      a dark palette,
//   --classic   the bar's classic look instead of the application's style.
// With ZORV_SCREENSHOT set it renders its window to that PNG file instead of running.
// It speaks the user's language: its own texts through its translation, and the bar, which
// follows the program's translator, through the bar's own.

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
#include "qthost/StatusBarHost.h"

namespace {

QPalette DarkPalette() {
  QPalette Dark(QColor(0x35, 0x35, 0x35));
  Dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
  Dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
  Dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
  Dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  Dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  Dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  Dark.setColor(QPalette::HighlightedText, Qt::white);
  Dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  Dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return Dark;
}

// Qt lays a program out right to left when its translation turns this text into "RTL", as the
// Arabic one does; the mark lets lupdate find the text.
[[maybe_unused]] const char* const LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  if (App.arguments().contains(QStringLiteral("--dark")))
    QApplication::setPalette(DarkPalette());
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
  Window.GetStatusBarHost()->setClassicLook(App.arguments().contains(QStringLiteral("--classic")));
  if (const char* Path = std::getenv("ZORV_SCREENSHOT"))
    return qt_table::SaveScreenshot(Window, Path) ? 0 : 1;
  Window.show();
  return App.exec();
}
