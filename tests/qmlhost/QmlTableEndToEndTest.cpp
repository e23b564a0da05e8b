#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <memory>
#include <string>

#include "component/StatusBar.h"
#include "platform/data/DatabaseAliases.h"
#include "qmlhost/StatusBarItem.h"
#include "tests/EndToEndDriving.h"

namespace zorv {

namespace {

using tests::Settle;
using tests::WaitFor;
using tests::Xdotool;

// The Qt Quick example's window (examples/qml_table/Main.qml over the sample table) in a real
// X server, driven with the X server's own mouse and keyboard (xdotool), its bar read back.
class QmlTableEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "needs an X display (the test runs in Xvfb)";
    QSqlDatabase Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    Database.setDatabaseName(QString::fromStdString(DatabaseAliasFile(SampleDatabaseAlias)));
    ASSERT_TRUE(Database.open());
    Countries = std::make_unique<QSqlTableModel>(nullptr, Database);
    Countries->setTable(QStringLiteral("[country.db]"));
    // As the example writes each edit to the database as it is made.
    Countries->setEditStrategy(QSqlTableModel::OnFieldChange);
    Countries->select();
    Engine = std::make_unique<QQmlApplicationEngine>();
    Engine->addImportPath(QStringLiteral(ZORV_QML_IMPORT_PATH));
    Engine->setInitialProperties({{"countries", QVariant::fromValue(Countries.get())}});
    Engine->load(QUrl::fromLocalFile(QStringLiteral(EXAMPLE_QML)));
    ASSERT_FALSE(Engine->rootObjects().isEmpty());
    Window = qobject_cast<QQuickWindow*>(Engine->rootObjects().first());
    ASSERT_TRUE(Window);
    Window->setPosition(0, 0);
    Window->requestActivate();
    ASSERT_TRUE(WaitFor([&] { return Window->isExposed(); }));
    Bar = Window->property("footer").value<TStatusBarItem*>();
    Table = Window->findChild<QQuickItem*>(QStringLiteral("table"));
    ASSERT_TRUE(Bar && Table);
    Settle();
  }
  void TearDown() override {
    Engine.reset();
    Countries.reset();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
  }

  // Where the X server's mouse goes for a cell of the table: the example's rows are 26 pixels
  // high, its first column 160 pixels wide and the others 110.
  std::string CellOnScreen(int Row, int Column) const {
    const int X = Column == 0 ? 80 : 160 + 110 * (Column - 1) + 55;
    const QPoint Screen = Table->mapToGlobal(QPointF(X, Row * 26 + 13)).toPoint();
    return std::to_string(Screen.x()) + " " + std::to_string(Screen.y());
  }
  // The cell editor, once it has the keyboard; none when none opens.
  QQuickItem* OpenedEditor() const {
    const auto Editor = [&] {
      QQuickItem* Focused = Window->activeFocusItem();
      return Focused && Focused->inherits("QQuickTextField") ? Focused : nullptr;
    };
    WaitFor([&] { return Editor() != nullptr; });
    return Editor();
  }
  std::string Shows(const char* Panel) const {
    return Bar->GetStatusBar()->FindPanel(Panel)->GetText();
  }
  std::string PopulationOfRow(int Row) const {
    return Countries->index(Row, 4).data().toString().toStdString();
  }

  std::unique_ptr<QSqlTableModel> Countries;
  std::unique_ptr<QQmlApplicationEngine> Engine;
  QQuickWindow* Window = nullptr;
  TStatusBarItem* Bar = nullptr;
  QQuickItem* Table = nullptr;
};

TEST_F(QmlTableEndToEndTest, ClickingRowsMovesTheBar) {
  EXPECT_EQ(Shows("State"), "Browse");
  Xdotool("mousemove " + CellOnScreen(4, 1) + " click 1");
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "5 of 18"; })) << Shows("RecCount");
  EXPECT_EQ(Shows("Population"), PopulationOfRow(4));
  EXPECT_EQ(Bar->GetStatusBar()->FindPanel("Progress")->GetPercent(), 5 * 100 / 18);
  Xdotool("mousemove " + CellOnScreen(11, 2) + " click 1");
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "12 of 18"; })) << Shows("RecCount");
  EXPECT_EQ(Shows("Population"), PopulationOfRow(11));
  std::printf("after clicking rows 5 and 12: %s | %s | %s\n", Shows("State").c_str(),
              Shows("RecCount").c_str(), Shows("Population").c_str());
}

// A double click on a cell edits it in place; Enter writes the new value to the model, which
// writes it to the database, and the bar shows it.
TEST_F(QmlTableEndToEndTest, ACellEditedInPlaceShowsItsNewValueOnTheBar) {
  const QModelIndex Cell = Countries->index(3, 4);
  const QVariant Original = Cell.data();
  const auto Restore = qScopeGuard([&] { Countries->setData(Cell, Original); });
  Xdotool("mousemove " + CellOnScreen(3, 4) + " click --repeat 2 1");
  const QQuickItem* Editor = OpenedEditor();
  ASSERT_TRUE(Editor) << "a double click opens the cell's editor";
  EXPECT_EQ(Editor->property("text"), Original.toString()) << "the editor holds the value to edit";
  EXPECT_EQ(Shows("RecCount"), "4 of 18") << "the cell's row is current";
  Xdotool("type 12345678");
  Xdotool("key Return");
  EXPECT_TRUE(WaitFor([&] { return Shows("Population") == "12345678"; })) << Shows("Population");
  EXPECT_EQ(Cell.data().toLongLong(), 12345678);
  QSqlQuery Stored(Countries->database());
  Stored.prepare(QStringLiteral("SELECT Population FROM [country.db] WHERE Name = ?"));
  Stored.addBindValue(Countries->index(3, 0).data());
  ASSERT_TRUE(Stored.exec());
  ASSERT_TRUE(Stored.next());
  EXPECT_EQ(Stored.value(0).toLongLong(), 12345678) << "the edit is in the database";
  std::printf("after editing row 4's population: %s | %s\n", Shows("RecCount").c_str(),
              Shows("Population").c_str());
}

// F2 edits the current cell too; Escape leaves it as it was and gives the keys back to the
// table.
TEST_F(QmlTableEndToEndTest, F2EditsTheCurrentCellAndEscapeLeavesItAsItWas) {
  const QModelIndex Cell = Countries->index(6, 4);
  const QVariant Original = Cell.data();
  const auto Restore = qScopeGuard([&] { Countries->setData(Cell, Original); });
  Xdotool("mousemove " + CellOnScreen(6, 4) + " click 1");
  ASSERT_TRUE(WaitFor([&] { return Shows("RecCount") == "7 of 18"; })) << Shows("RecCount");
  Xdotool("key F2");
  const QQuickItem* Editor = OpenedEditor();
  ASSERT_TRUE(Editor) << "F2 opens the current cell's editor";
  EXPECT_EQ(Editor->property("text"), Original.toString());
  Xdotool("type 999");
  Xdotool("key Escape");
  EXPECT_TRUE(WaitFor([&] { return Window->activeFocusItem() == Table; }))
      << "the table has the keys again";
  EXPECT_EQ(Cell.data(), Original);
  EXPECT_EQ(Shows("Population"), PopulationOfRow(6));
  Xdotool("key Down");
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "8 of 18"; })) << Shows("RecCount");
}

// A number's cell takes no word and no empty text: the letters typed do not show, Enter leaves
// the editor open, and the table, the database and the bar keep the value. (The digit typed
// last shows that the keys before it were handled, and by the editor still open.)
TEST_F(QmlTableEndToEndTest, ANumbersCellRefusesWordsAndEmptyText) {
  const QModelIndex Cell = Countries->index(2, 4);
  const QVariant Original = Cell.data();
  const auto Restore = qScopeGuard([&] { Countries->setData(Cell, Original); });
  Xdotool("mousemove " + CellOnScreen(2, 4) + " click --repeat 2 1");
  // The editor goes when it closes.
  const QPointer<QQuickItem> Editor = OpenedEditor();
  ASSERT_TRUE(Editor) << "a double click opens the cell's editor";
  const auto EditorShows = [&] {
    return Editor ? Editor->property("text").toString().toStdString() : "(closed)";
  };
  Xdotool("key ctrl+a BackSpace");
  EXPECT_TRUE(WaitFor([&] { return EditorShows().empty(); })) << EditorShows();
  Xdotool("key Return");
  Xdotool("type abc7");
  EXPECT_TRUE(WaitFor([&] { return EditorShows() == "7"; })) << EditorShows();
  EXPECT_EQ(Window->activeFocusItem(), Editor) << "the editor is still open";
  EXPECT_EQ(Cell.data(), Original);
  EXPECT_EQ(Shows("Population"), Original.toString().toStdString());
  Xdotool("key Escape");
  EXPECT_TRUE(WaitFor([&] { return Window->activeFocusItem() == Table; }));
  EXPECT_EQ(Cell.data(), Original);
}

}  // namespace

}  // namespace zorv
