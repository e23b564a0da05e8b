/*
 * Runs the example's country window on a real X display, sends it pointer moves, clicks and keys
 * through xdotool, and checks what its status bar then shows. Input travels from the X server
 * through Qt's event loop to the table or menu and from there to the bar, so the tests poll with
 * WaitFor until a panel or the message has the expected value. Each test gets a fresh window over
 * the sample database, and the expected positions count on its 18 rows. Lock keys are state of the
 * X server rather than of the window, so a test that presses them also presses them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTableView>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "CountryWindow.h"
#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/testing/WindowTesting.h"
#include "qthost/StatusBarHost.h"
#include "tests/EndToEndDriving.h"

namespace tests {

using namespace zorv;
using qt_table::TCountryWindow;

namespace {

// The Qt example's window in a real X server, driven with the X server's own mouse and
// keyboard (xdotool), its bar read back as the user sees it.
class QtTableEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    // A skip here also skips the test body, but TearDown still runs; it copes, as Window is then
    // null and there is no connection to remove.
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "needs an X display (scripts/test runs Xvfb)";
    EnsureQtRuntime();
    // Given no connection name, this registers Qt's default connection, the one TearDown removes.
    QSqlDatabase Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    Database.setDatabaseName(QString::fromStdString(DatabaseAliasFile(SampleDatabaseAlias)));
    ASSERT_TRUE(Database.open());
    Window = std::make_unique<TCountryWindow>(Database);
    Window->move(0, 0);
    Window->show();
    Window->activateWindow();
    Bar = Window->GetStatusBarHost()->GetStatusBar();
    ASSERT_TRUE(WaitFor([&] { return WindowShowing(Bar->GetHandle()); }));
    Settle();
  }
  void TearDown() override {
    // The window goes before its connection: its model still uses the database, and Qt warns and
    // breaks open queries when a connection is removed while in use.
    Window.reset();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
  }

  // Clicks the second cell of a row with the X server's mouse.
  void ClickRow(int Row) {
    QTableView* View = Window->GetView();
    // visualRect answers in the viewport's coordinates, so the point is mapped through the
    // viewport and not the view, whose origin lies outside the headers. The row has to be scrolled
    // into sight, or the click lands elsewhere.
    const QPoint Cell = View->visualRect(Window->GetModel()->index(Row, 1)).center();
    const QPoint Screen = View->viewport()->mapToGlobal(Cell);
    Xdotool("mousemove " + std::to_string(Screen.x()) + " " + std::to_string(Screen.y()) +
            " click 1");
  }
  std::string Shows(const char* Panel) const { return Bar->FindPanel(Panel)->GetText(); }
  std::string PopulationOfRow(int Row) const {
    // Formats the model's raw number with English digit grouping and no decimals, so 1234567
    // becomes "1,234,567", whatever the locale of the system.
    const double Value = Window->GetModel()->index(Row, 4).data().toDouble();
    return QLocale(QLocale::English).toString(Value, 'f', 0).toStdString();
  }

  std::unique_ptr<TCountryWindow> Window;
  // Borrowed from the host inside Window, so it dangles once Window is reset.
  TStatusbarZorv* Bar = nullptr;
};

}  // namespace

TEST_F(QtTableEndToEndTest, ClickingRowsMovesTheBar) {
  EXPECT_EQ(Shows("State"), "Browse");
  EXPECT_EQ(Shows("RecCount"), "1 of 18");
  // Rows count from 0 and the bar's records from 1: row 4 is "5 of 18".
  ClickRow(4);
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "5 of 18"; })) << Shows("RecCount");
  EXPECT_EQ(Shows("Population"), PopulationOfRow(4));
  // Multiplied before the integer division: 500 / 18 gives 27, whereas 5 / 18 * 100 would give 0.
  EXPECT_EQ(Bar->FindPanel("Progress")->GetPercent(), 5 * 100 / 18);
  std::printf("after clicking row 5: %s | %s | %s\n", Shows("State").c_str(),
              Shows("RecCount").c_str(), Shows("Population").c_str());

  ClickRow(11);
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "12 of 18"; })) << Shows("RecCount");
  EXPECT_EQ(Shows("Population"), PopulationOfRow(11));
  // Reads the screen and not the panel's text: pixels in the text colour show that the new
  // position was painted too.
  EXPECT_GT(CountScreenPixels(Bar->GetHandle(), Bar->FindPanel("RecCount")->GetRect(),
                              ColorToRGB(clWindowText)),
            0)
      << "the position is drawn on the screen";
}

TEST_F(QtTableEndToEndTest, KeysInTheTableMoveTheBar) {
  // The click gives the table the keyboard focus and a known start: from record 3, two Downs reach
  // record 5.
  ClickRow(2);
  ASSERT_TRUE(WaitFor([&] { return Shows("RecCount") == "3 of 18"; }));
  Xdotool("key Down Down");
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "5 of 18"; })) << Shows("RecCount");
  EXPECT_EQ(Shows("Population"), PopulationOfRow(4));
  Xdotool("key ctrl+End");
  EXPECT_TRUE(WaitFor([&] { return Shows("RecCount") == "18 of 18"; })) << Shows("RecCount");
  std::printf("after Down Down and Ctrl+End: %s | %s\n", Shows("RecCount").c_str(),
              Shows("Population").c_str());
}

TEST_F(QtTableEndToEndTest, CapsLockPressedInTheTableTurnsTheCapPanelOn) {
  ClickRow(0);
  // Caps Lock may already be on in the X server, so the test looks for a change from this state
  // and not for a fixed one.
  const bool WasOn = Bar->FindPanel("Caps")->GetEnabled();
  Xdotool("key Caps_Lock");
  EXPECT_TRUE(WaitFor([&] { return Bar->FindPanel("Caps")->GetEnabled() != WasOn; }));
  std::printf("Caps panel after Caps Lock: %s\n",
              Bar->FindPanel("Caps")->GetEnabled() ? "on" : "off");
  // Puts the lock back, since the X server keeps it after this window is gone.
  Xdotool("key Caps_Lock");
  EXPECT_TRUE(WaitFor([&] { return Bar->FindPanel("Caps")->GetEnabled() == WasOn; }));
}

// The cell editor is the program's own line edit, which takes the releases of the lock keys.
TEST_F(QtTableEndToEndTest, TheLockPanelsFollowTheKeysInTheTablesCellEditor) {
  ClickRow(0);
  Xdotool("key F2");
  ASSERT_TRUE(WaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }))
      << "F2 opens the cell's editor";
  for (const auto& [Key, Name] : {std::pair{"Caps_Lock", "Caps"}, std::pair{"Num_Lock", "Num"}}) {
    const bool WasOn = Bar->FindPanel(Name)->GetEnabled();
    // Two presses per key: a panel that starts off must go on and then off again, which leaves the
    // lock as it was found.
    for (const bool On : {!WasOn, WasOn}) {
      Xdotool(std::string("key ") + Key);
      EXPECT_TRUE(WaitFor([&] { return Bar->FindPanel(Name)->GetEnabled() == On; }))
          << Key << " turns " << Name << (On ? " on" : " off");
    }
  }
  EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the keys went to it";
  // Escape closes the editor without committing, so the sample data stays as it was.
  Xdotool("key Escape");
}

// QMainWindow shows a menu item's status tip on its status bar while the pointer rests on the
// item: the bar reads it across its panels, and the panels come back when the pointer leaves.
TEST_F(QtTableEndToEndTest, AMenuItemsStatusTipShowsOnTheBarWhileThePointerRestsOnIt) {
  const auto MovePointerTo = [](const QPoint& Screen) {
    Xdotool("mousemove " + std::to_string(Screen.x()) + " " + std::to_string(Screen.y()));
  };
  QMenuBar* Menus = Window->menuBar();
  QAction* ViewMenu = Menus->actions().at(0);
  MovePointerTo(Menus->mapToGlobal(Menus->actionGeometry(ViewMenu).center()));
  Xdotool("click 1");
  ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
  auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QAction* ByPopulation = Menu->actions().at(1);
  // Taken from the action itself, so only the item's place in the menu is fixed here, not its
  // wording.
  const std::string Tip = ByPopulation->statusTip().toStdString();
  MovePointerTo(Menu->mapToGlobal(Menu->actionGeometry(ByPopulation).center()));
  EXPECT_TRUE(WaitFor([&] { return Bar->GetMessage() == Tip; })) << Bar->GetMessage();
  EXPECT_EQ(Window->GetStatusBarHost()->currentMessage().toStdString(), Tip);
  // GetMessage can be right before the bar has repainted, so paints are let through before pixels
  // are counted.
  Settle();
  const TRect MessageArea = Bar->GetSimplePanel()->GetRect();
  EXPECT_GT(CountScreenPixels(Bar->GetHandle(), MessageArea, ColorToRGB(clWindowText)), 0)
      << "the tip is drawn on the screen";
  std::printf("status tip on the bar: %s\n", Bar->GetMessage().c_str());

  // Off the menu, onto the table: the tip goes and the panels show again.
  MovePointerTo(Window->GetView()->viewport()->mapToGlobal(QPoint(200, 200)));
  EXPECT_TRUE(WaitFor([&] { return Bar->GetMessage().empty(); })) << Bar->GetMessage();
  Xdotool("key Escape");
  EXPECT_TRUE(WaitFor([&] { return Shows("State") == "Browse"; }));
}

}  // namespace tests
