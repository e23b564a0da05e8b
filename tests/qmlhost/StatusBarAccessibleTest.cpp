// This program has no widgets, though it links QtWidgets: see StatusBarItemTest.cpp.
#undef QT_WIDGETS_LIB
#include <QAccessible>
#include <QStandardItemModel>
#include <QTest>
#include <algorithm>

#include "QmlHostFixture.h"
#include "component/StatusBar.h"
#include "platform/testing/qt/AccessibilityTesting.h"

namespace zorv {

namespace {

// Three countries behind a bar of a data state, a record position and a field panel, in a
// shown window the user works in.
class StatusBarAccessibleTest : public QmlHostFixture {
 protected:
  // Load comes first because it makes the bar. Once the model is set the bar stands on row 0,
  // which gives the texts that the tests start from.
  void SetUp() override {
    Countries.setHorizontalHeaderLabels({"Name", "Population"});
    for (const auto& [Name, Population] :
         {std::pair{"Bolivia", "12388571"}, {"Brazil", "203062512"}, {"Chile", "19629590"}})
      Countries.appendRow({new QStandardItem(Name), new QStandardItem(Population)});
    Bar = Load(R"(
StatusBar {
  Accessible.name: "Countries"
  StatusPanel { style: StatusPanel.DataState; width: 80 }
  StatusPanel { style: StatusPanel.RecCount; width: 80 }
  StatusPanel { style: StatusPanel.FieldValue; fieldName: "Population"; width: 160 }
  StatusPanel { style: StatusPanel.Progress; progress: 30 }
})");
    ASSERT_TRUE(Bar);
    Bar->setModel(&Countries);
    Window->show();
    Window->requestActivate();
    // Activation arrives later as an event, so this runs the event loop until it has come or the
    // wait times out.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Settle();
  }

  // Destroyed before the base destructor resets Root, so the bar outlives its model in each test.
  QStandardItemModel Countries;
  TStatusBarItem* Bar = nullptr;
};

TEST_F(StatusBarAccessibleTest, ReadersFindTheBarWithItsPanelsAsChildren) {
  QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Bar);
  ASSERT_TRUE(Read);
  EXPECT_EQ(Read->role(), QAccessible::StatusBar);
  EXPECT_EQ(Read->text(QAccessible::Name), "Countries") << "the program's name for it";
  struct TPanel {
    QAccessible::Role Role;
    QString Name;
  };
  // Row 0 of three reads as "1 of 3", and the field panel puts its field name before the value.
  // The progress panel is given no text in SetUp and is expected under the name "Progress".
  const TPanel Expected[] = {{QAccessible::StaticText, "Browse"},
                             {QAccessible::StaticText, "1 of 3"},
                             {QAccessible::StaticText, "Population: 12388571"},
                             {QAccessible::ProgressBar, "Progress"}};
  ASSERT_EQ(Read->childCount(), 4);
  for (int Index = 0; Index < 4; ++Index) {
    QAccessibleInterface* Panel = Read->child(Index);
    EXPECT_EQ(Panel->role(), Expected[Index].Role) << Index;
    EXPECT_EQ(Panel->text(QAccessible::Name), Expected[Index].Name) << Index;
    // This and the childAt check below compare pointers, so a panel's interface must be the same
    // object each time it is asked for.
    EXPECT_EQ(Panel->parent(), Read) << Index;
    EXPECT_EQ(Read->indexOfChild(Panel), Index);
  }
  ASSERT_TRUE(Read->child(3)->valueInterface());
  EXPECT_EQ(Read->child(3)->valueInterface()->currentValue().toInt(), 30);
  // The panel's place on the screen, where a reader's review shows it.
  const TRect Painted = Bar->GetStatusBar()->GetPanels()->GetItem(1)->GetRect();
  // GetRect is in the bar's coordinates, while accessibility rectangles are in screen coordinates.
  // Right and Bottom lie just past the panel, so the size is the plain difference, with no 1
  // added.
  const QRect OnScreen(Bar->mapToGlobal(QPointF(Painted.Left, Painted.Top)).toPoint(),
                       QSize(Painted.Right - Painted.Left, Painted.Bottom - Painted.Top));
  EXPECT_EQ(Read->child(1)->rect(), OnScreen);
  EXPECT_EQ(Read->childAt(OnScreen.center().x(), OnScreen.center().y()), Read->child(1));

  // The bar is in the tree a reader walks down from the window.
  QAccessibleInterface* Above = Read->parent();
  ASSERT_TRUE(Above);
  // indexOfChild gives -1 for an interface that is not a child, so 0 or more means that the parent
  // knows the bar.
  EXPECT_GE(Above->indexOfChild(Read), 0);
  EXPECT_EQ(Above->child(Above->indexOfChild(Read)), Read);
}

// Going from row 0 to row 1 changes two of the four panels: "1 of 3" becomes "2 of 3", and the
// population 12388571 becomes 203062512. The recorder starts after SetUp has settled, so it is
// there for the move but not for the loading.
TEST_F(StatusBarAccessibleTest, AMovedRecordRenamesItsPanelsAndIsToldAsNews) {
  TAccessibilityRecorder Recorder;
  Bar->setCurrentRow(1);
  Settle();
  const std::vector<std::string> Events = Recorder.Take();
  const auto Heard = [&](const std::string& Event) {
    return std::find(Events.begin(), Events.end(), Event) != Events.end();
  };
  EXPECT_TRUE(Heard("NameChanged StaticText 1: 2 of 3"));
  EXPECT_TRUE(Heard("NameChanged StaticText 2: Population: 203062512"));
  // The 4 comes after panels 0 to 3, and the text joins the two new names in panel order with a
  // full stop and a space.
  EXPECT_TRUE(Heard("ObjectShow Notification 4: 2 of 3. Population: 203062512"))
      << "one piece of news for the two panels";
  EXPECT_FALSE(Heard("NameChanged StaticText 0: Browse")) << "the state did not change";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Bar)->child(1)->text(QAccessible::Name),
            "2 of 3");
}

TEST_F(StatusBarAccessibleTest, ReadersHearWhenThePanelsChangeAsAWhole) {
  TAccessibilityRecorder Recorder;
  // Take hands over the events recorded since the last call and empties the recorder, so each
  // count covers only the step just made.
  const auto Reorders = [&] {
    const std::vector<std::string> Events = Recorder.Take();
    return std::count(Events.begin(), Events.end(), "ObjectReorder StatusBar: Countries");
  };
  Settle();
  // Throws away whatever was recorded up to here, so that the first count starts with the simple
  // panel.
  Reorders();
  Bar->setSimplePanel(true);
  Settle();
  EXPECT_EQ(Reorders(), 1) << "the simple panel replaced four panels";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Bar)->childCount(), 1);
  Bar->setSimplePanel(false);
  Settle();
  EXPECT_EQ(Reorders(), 1) << "the four panels are back";
  Bar->setCurrentRow(1);
  Settle();
  EXPECT_EQ(Reorders(), 0) << "new texts are no new children";
}

}  // namespace

}  // namespace zorv
