// This program has no widgets, though it links QtWidgets: see StatusBarItemTest.cpp.
#undef QT_WIDGETS_LIB
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "QmlHostFixture.h"
#include "component/StatusBar.h"
#include "platform/controls/Menus.h"

namespace zorv {

namespace {

// A bar at the bottom of a shown window of the program without widgets, whose "Position" panel
// has a popup menu of two commands about it, parted by a line, and a submenu.
class QuickMenuTest : public QmlHostFixture {
 protected:
  void SetUp() override {
    Bar = Load(R"(
StatusBar {
  StatusPanel { name: "Note"; text: "No menu"; width: 100 }
  StatusPanel { name: "Position"; text: "3 of 18"; width: 100 }
  StatusPanel { name: "Rest" }
})");
    ASSERT_TRUE(Bar);
    Window->resize(480, 240);
    Bar->setY(Window->height() - Bar->height());
    Position = Bar->GetStatusBar()->GetPanels()->GetItem(1);
    for (const char* Caption : {"Mark", "-", "Clear"}) {
      auto* Item = new TMenuItem(nullptr);
      Item->SetCaption(Caption);
      Menu->GetItems()->Add(Item);
    }
    auto* More = new TMenuItem(nullptr);
    More->SetCaption("More");
    auto* Reset = new TMenuItem(nullptr);
    Reset->SetCaption("Reset");
    More->Add(Reset);
    Menu->GetItems()->Add(More);
    Menu->GetItems()->GetItem(0)->OnClick =
        TNotifyEvent([this](TObject*) { Position->SetText(Position->GetText() + " *"); });
    Menu->GetItems()->GetItem(2)->OnClick =
        TNotifyEvent([this](TObject*) { Position->SetText(""); });
    Position->SetPopupMenu(Menu.get());
    Window->show();
    Settle();
  }

  // The menu the bar shows now; none while it shows none.
  QObject* ShownMenu() const {
    for (QObject* Child : Bar->children())
      if (Child->inherits("QQuickMenu") && Child->property("visible").toBool())
        return Child;
    return nullptr;
  }
  static QQuickItem* ItemOf(QObject* Shown, int Index) {
    QQuickItem* Item = nullptr;
    QMetaObject::invokeMethod(Shown, "itemAt", Q_RETURN_ARG(QQuickItem*, Item), Q_ARG(int, Index));
    return Item;
  }
  // Clicks the menu item Index as a user does.
  void Click(QObject* Shown, int Index) {
    QQuickItem* Item = ItemOf(Shown, Index);
    ASSERT_TRUE(Item);
    const QPointF Middle = Item->mapToScene(QPointF(Item->width() / 2, Item->height() / 2));
    QTest::mouseClick(Window.get(), Qt::LeftButton, {}, Middle.toPoint());
    Settle();
  }
  // The middle of panel Index in the window.
  QPoint MiddleOf(int Index) const {
    const TRect R = Bar->GetStatusBar()->GetPanels()->GetItem(Index)->GetRect();
    return Bar->mapToScene(QPointF((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2)).toPoint();
  }

  std::unique_ptr<TPopupMenu> Menu = std::make_unique<TPopupMenu>(nullptr);
  TStatusBarItem* Bar = nullptr;
  TPanelItem* Position = nullptr;
};

TEST_F(QuickMenuTest, ARightClickOnAPanelOpensItsMenuWhoseCommandsRun) {
  QTest::mouseClick(Window.get(), Qt::RightButton, {}, MiddleOf(0));
  Settle();
  EXPECT_FALSE(ShownMenu()) << "a panel without a menu shows none";

  QTest::mouseClick(Window.get(), Qt::RightButton, {}, MiddleOf(1));
  QTRY_VERIFY(ShownMenu() && ShownMenu()->property("opened").toBool());
  QObject* Shown = ShownMenu();
  ASSERT_EQ(Shown->property("count").toInt(), 4);
  EXPECT_EQ(ItemOf(Shown, 0)->property("text").toString(), "Mark");
  EXPECT_TRUE(ItemOf(Shown, 1)->inherits("QQuickMenuSeparator"));
  EXPECT_EQ(ItemOf(Shown, 2)->property("text").toString(), "Clear");
  EXPECT_EQ(ItemOf(Shown, 3)->property("text").toString(), "More");
  const auto* Submenu = ItemOf(Shown, 3)->property("subMenu").value<QObject*>();
  ASSERT_TRUE(Submenu) << "an item that holds items opens a submenu";
  EXPECT_EQ(Submenu->property("count").toInt(), 1);
  // At the bottom of the window the menu opens upward from the click, leaving the bar in sight.
  const QRectF Area = ItemOf(Shown, 2)->mapRectToScene(ItemOf(Shown, 2)->boundingRect());
  EXPECT_LE(Area.bottom(), MiddleOf(1).y());

  Click(Shown, 0);
  EXPECT_EQ(Position->GetText(), "3 of 18 *") << "the command ran";
  QTRY_VERIFY(!ShownMenu());
}

TEST_F(QuickMenuTest, TheMenuKeyOpensTheMenuOfTheFocusedBar) {
  QSignalSpy Requests(Bar, &TStatusBarItem::panelContextMenuRequested);
  for (const auto& [Key, Modifiers] :
       {std::pair{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
    Bar->forceActiveFocus();
    QTest::keyClick(Window.get(), Key, Modifiers);
    QTRY_VERIFY(ShownMenu() && ShownMenu()->property("opened").toBool());
    // On to Clear, past Mark and the line, with the keyboard too.
    for (const Qt::Key Step : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
      QTest::keyClick(Window.get(), Step);
    Settle();
    EXPECT_EQ(Position->GetText(), "") << "Clear ran";
    Position->SetText("3 of 18");
    QTRY_VERIFY(!ShownMenu());
  }
  ASSERT_EQ(Requests.count(), 2);
  EXPECT_EQ(Requests[0][1].toString(), "Position");
  QTest::keyClick(Window.get(), Qt::Key_F10);
  Settle();
  EXPECT_FALSE(ShownMenu()) << "F10 alone opens no menu";
}

TEST_F(QuickMenuTest, ACommandTakenOutOfTheShownMenuRunsNoMore) {
  QTest::mouseClick(Window.get(), Qt::RightButton, {}, MiddleOf(1));
  QTRY_VERIFY(ShownMenu() && ShownMenu()->property("opened").toBool());
  delete Menu->GetItems()->GetItem(2);
  Click(ShownMenu(), 2);
  EXPECT_EQ(Position->GetText(), "3 of 18");
}

}  // namespace

}  // namespace zorv
