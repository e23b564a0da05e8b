// A Qt Quick program with no widgets: the sample table of countries in a TableView over a
// QSqlTableModel, with the status bar in the window's footer. It takes Qt's own options
// (-reverse ...), the Qt Quick Controls style from QT_QUICK_CONTROLS_STYLE (Basic, Fusion ...)
// and
//   --dark      a dark palette.
// With ZORV_SCREENSHOT set it renders its window to that PNG file instead of running, with
// the fifth country current, and prints what the data panels show.
// A cell is edited with a double click or F2; each edit is written to the database as it is made.
// It speaks the user's language: its own texts through its translation, and the bar, which
// follows the program's translator, through the bar's own.

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "platform/data/DatabaseAliases.h"

namespace {

QPalette DarkPalette() {
  QPalette Dark(QColor(0x3A, 0x3A, 0x3A), QColor(0x30, 0x30, 0x30));
  Dark.setColor(QPalette::Base, QColor(0x26, 0x26, 0x26));
  Dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  Dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  return Dark;
}

// Prints what the data panels of the window's status bar show, one "name: text" a line.
void PrintDataPanels(const QQuickWindow& Window) {
  QQmlListReference Panels(Window.property("footer").value<QObject*>(), "panels");
  for (qsizetype Index = 0; Index < Panels.count(); ++Index) {
    const QObject* Panel = Panels.at(Index);
    const QString Name = Panel->property("name").toString();
    if (Name == QLatin1String("State") || Name == QLatin1String("RecCount") ||
        Name == QLatin1String("Population"))
      std::printf("%s: %s\n", qPrintable(Name), qPrintable(Panel->property("text").toString()));
  }
}

bool SaveScreenshot(QQuickWindow& Window, const char* Path) {
  auto* Table = Window.findChild<QObject*>(QStringLiteral("table"));
  auto* Selection =
      Table ? Table->property("selectionModel").value<QItemSelectionModel*>() : nullptr;
  if (Selection)
    Selection->setCurrentIndex(Selection->model()->index(4, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  for (int Round = 0; Round < 20; ++Round)
    QGuiApplication::processEvents();
  PrintDataPanels(Window);
  return Window.grabWindow().save(QString::fromLocal8Bit(Path), "PNG");
}

// Qt lays a program out right to left when its translation turns this text into "RTL", as the
// Arabic one does; the mark lets lupdate find the text.
[[maybe_unused]] const char* const LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication App(argc, argv);
  if (App.arguments().contains(QStringLiteral("--dark")))
    QGuiApplication::setPalette(DarkPalette());
  // A child of the application, as the bar looks for the program's translators there.
  auto* Translator = new QTranslator(&App);
  if (Translator->load(QLocale(), QStringLiteral("qml_table"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
    QGuiApplication::installTranslator(Translator);
  QSqlDatabase Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
  Database.setDatabaseName(
      QString::fromStdString(zorv::DatabaseAliasFile(zorv::SampleDatabaseAlias)));
  if (!Database.open()) {
    std::fprintf(stderr, "%s\n", qPrintable(Database.lastError().text()));
    return 1;
  }
  QSqlTableModel Countries(nullptr, Database);
  // The table's name holds a dot, which the SQLite driver would take for a schema's: the
  // brackets quote it whole.
  Countries.setTable(QStringLiteral("[country.db]"));
  Countries.setEditStrategy(QSqlTableModel::OnFieldChange);
  Countries.select();

  QQmlApplicationEngine Engine;
  Engine.setInitialProperties({{QStringLiteral("countries"), QVariant::fromValue(&Countries)}});
  Engine.load(QUrl(QStringLiteral("qrc:/QmlTable/Main.qml")));
  auto* Window = Engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(Engine.rootObjects().first());
  if (!Window)
    return 1;
  if (const char* Path = std::getenv("ZORV_SCREENSHOT"))
    return SaveScreenshot(*Window, Path) ? 0 : 1;
  return App.exec();
}
