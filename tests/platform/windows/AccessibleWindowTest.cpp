/*
 * Builds controls on a test form and compares the role, name, description, relations and state
 * that Qt's accessibility interfaces report with what a screen reader should get. The roles and
 * names of edits and buttons are read at the native widget inside the control's window; labels,
 * images, panels and bevels are read at the window itself. Other tests check the events sent to a
 * reader, which a recorder in the fixture gathers, and the busy state of a form during a wait.
 */
#include <gtest/gtest.h>

#include <QAccessibleInterface>
#include <QWidget>

#include "platform/stdctrls/ExtCtrls.h"
#include "platform/windows/private/BusyWait.h"
#include "platform/testing/WindowTesting.h"
#include "platform/testing/qt/AccessibilityTesting.h"
#include "tests/platform/stdctrls/StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

// The standard controls as a screen reader reads them.
class AccessibleWindowTest : public StdCtrlsFixture {
 protected:
  static QAccessibleInterface* Read(TWinControl& Control) {
    return AccessibleOf(Control.GetHandle());
  }
  // The interface of the native widget that shows a standard control.
  static QAccessibleInterface* ReadNative(TWinControl& Control) {
    QAccessibleInterface* Window = Read(Control);
    // A window without exactly one child gives null, because it would not be clear which child is
    // the native widget. The tests assert on the result before they read from it.
    return Window && Window->childCount() == 1 ? Window->child(0) : nullptr;
  }
  // The elements that Related names with Relation.
  static std::vector<QAccessibleInterface*> Related(QAccessibleInterface* Interface,
                                                    QAccessible::Relation Relation) {
    std::vector<QAccessibleInterface*> Result;
    // Qt has already filtered by Relation, so Kind is not looked at.
    for (const auto& [Other, Kind] : Interface->relations(Relation))
      Result.push_back(Other);
    return Result;
  }

  // Take hands over what has gathered since the last Take. A call whose result is dropped
  // therefore marks the point from which a test judges events.
  TAccessibilityRecorder Recorder;
};

}  // namespace

TEST(AccessibleCaptionTest, DropsTheAcceleratorMarks) {
  // A doubled mark stands for one literal ampersand and must be consumed as a pair: four marks
  // become two, and "&& &Chips" keeps one and loses the one before the C. A mark with nothing
  // after it is dropped.
  const std::pair<std::string, std::string> Cases[] = {
      {"&Testet", "Testet"},
      {"Fish && &Chips", "Fish & Chips"},
      {"Trailing&", "Trailing"},
      {"", ""},
      {"&&&&", "&&"},
  };
  for (const auto& [Caption, Read] : Cases)
    EXPECT_EQ(AccessibleCaption(Caption), Read) << Caption;
}

TEST_F(AccessibleWindowTest, ALabelReadsAsTextAndNamesItsFocusControl) {
  auto* Label = Add<TLabel>({8, 8, 60, 16});
  Label->SetCaption("&Capital");
  Label->SetHint("Where the government sits");
  auto* Edit = Add<TEdit>({8, 30, 120, 21});
  Label->SetFocusControl(Edit);
  ShowForm();

  QAccessibleInterface* LabelRead = Read(*Label);
  EXPECT_EQ(LabelRead->role(), QAccessible::StaticText);
  EXPECT_EQ(LabelRead->text(QAccessible::Name), "Capital");
  EXPECT_EQ(LabelRead->text(QAccessible::Description), "Where the government sits");
  QAccessibleInterface* EditRead = ReadNative(*Edit);
  ASSERT_NE(EditRead, nullptr);
  EXPECT_EQ(EditRead->role(), QAccessible::EditableText);
  EXPECT_EQ(EditRead->text(QAccessible::Name), "Capital") << "the label names the edit";
  // In Qt the relation describes the element returned, not the one asked: the label asked for
  // Labelled gives the edit, and the edit asked for Label gives the label. The label leads to the
  // native widget, while the opposite question is put to the edit's window.
  EXPECT_EQ(Related(LabelRead, QAccessible::Labelled),
            (std::vector<QAccessibleInterface*>{EditRead}));
  EXPECT_EQ(Related(Read(*Edit), QAccessible::Label),
            (std::vector<QAccessibleInterface*>{LabelRead}));

  // EditRead was fetched before this change, so the new caption has to reach an interface a reader
  // already holds. The mark now sits inside the word and must still go.
  Label->SetCaption("Ca&pital city");
  EXPECT_EQ(EditRead->text(QAccessible::Name), "Capital city");
  const std::vector<std::string> Told = Recorder.Take();
  // The event is searched for, not compared with the whole list, because the recorder also holds
  // what was told while the form was set up and shown.
  EXPECT_NE(std::find(Told.begin(), Told.end(), "NameChanged StaticText: Capital city"),
            Told.end());

  Label->SetFocusControl(nullptr);
  EXPECT_EQ(EditRead->text(QAccessible::Name), "") << "a label that labels no more names nothing";
  EXPECT_TRUE(Related(LabelRead, QAccessible::Labelled).empty());
  Label->SetEnabled(false);
  EXPECT_TRUE(LabelRead->state().disabled);
}

TEST_F(AccessibleWindowTest, AButtonOfSymbolsIsNamedByItsHint) {
  // Both buttons get the same hint. "+" has no word to read, so the hint becomes the name and the
  // description stays empty; "&Add" names itself and keeps the hint as its description.
  const std::pair<std::string, QString> Cases[] = {{"+", "Insert record"}, {"&Add", "Add"}};
  for (const auto& [Caption, Name] : Cases) {
    auto* Button = new TButton(Form.get());
    Button->SetCaption(Caption);
    Button->SetHint("Insert record");
    Button->SetParent(Form.get());
    ShowForm();
    QAccessibleInterface* Read = ReadNative(*Button);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->role(), QAccessible::Button);
    EXPECT_EQ(Read->text(QAccessible::Name), Name) << Caption;
    EXPECT_EQ(Read->text(QAccessible::Description), Name == "Add" ? "Insert record" : "")
        << "the hint describes a button it does not name";
  }
}

TEST_F(AccessibleWindowTest, PaintedControlsReadByWhatTheyShow) {
  auto* Image = Add<TImage>({0, 0, 40, 40});
  // An image has no caption to read, so the hint is what names it.
  Image->SetHint("Company logo");
  auto* Panel = Add<TPanel>({0, 50, 100, 30});
  Panel->SetCaption("&Totals");
  ShowForm();
  EXPECT_EQ(Read(*Image)->role(), QAccessible::Graphic);
  EXPECT_EQ(Read(*Image)->text(QAccessible::Name), "Company logo");
  EXPECT_EQ(Read(*Panel)->role(), QAccessible::Grouping);
  EXPECT_EQ(Read(*Panel)->text(QAccessible::Name), "Totals");

  auto* Bevel = Add<TBevel>({0, 90, 100, 2});
  const std::pair<TBevelShape, QAccessible::Role> Shapes[] = {
      {bsBox, QAccessible::Grouping},       {bsFrame, QAccessible::Grouping},
      {bsTopLine, QAccessible::Separator},  {bsBottomLine, QAccessible::Separator},
      {bsLeftLine, QAccessible::Separator}, {bsRightLine, QAccessible::Separator},
      {bsSpacer, QAccessible::Pane},
  };
  for (const auto& [Shape, Role] : Shapes) {
    // The same bevel changes its shape between reads, so the role has to follow the current shape
    // and not the one it had when first read.
    Bevel->SetShape(Shape);
    EXPECT_EQ(Read(*Bevel)->role(), Role) << static_cast<int>(Shape);
  }
}

// A reader takes an edit that tells of its caret or text before the focus event for the one it
// is on already, and does not announce it. Its selection it may tell first: Qt's edit selects
// its text when tabbed into, and readers take that in their stride.
TEST_F(AccessibleWindowTest, AnEditTabbedIntoTellsOfItsFocusBeforeItsCaret) {
  // A second control that can take the focus, so that the edit need not have it already once the
  // window is active. Setting the focus where it already is would give no focus event to check.
  Add<TButton>({8, 8, 60, 21});
  auto* Edit = Add<TEdit>({8, 30, 120, 21});
  Edit->SetReadOnly(true);
  ShowForm();
  ActivateWindowAsUser(Form->GetHandle());
  Recorder.Take();

  static_cast<QWidget*>(ReadNative(*Edit)->object())->setFocus(Qt::TabFocusReason);
  std::vector<std::string> Kinds;
  // An event reads like "NameChanged StaticText: Capital city". Those of the edit are picked by
  // their role and cut at the first space, which leaves just the kind, in the order told.
  for (const std::string& Event : Recorder.Take())
    if (Event.find("EditableText") != std::string::npos)
      Kinds.push_back(Event.substr(0, Event.find(' ')));
  const auto Focus = std::find(Kinds.begin(), Kinds.end(), "Focus");
  ASSERT_NE(Focus, Kinds.end()) << "the edit tells that it has the focus";
  // The search ends at the focus event, so getting Focus back means that no caret event came
  // before it. Caret events after it are allowed.
  EXPECT_EQ(std::find(Kinds.begin(), Focus, "TextCaretMoved"), Focus)
      << ::testing::PrintToString(Kinds);
  EXPECT_EQ(std::find(Kinds.begin(), Focus, "TextUpdated"), Focus)
      << ::testing::PrintToString(Kinds);
}

TEST_F(AccessibleWindowTest, AnEditGivenItsLengthLimitAgainTellsNothing) {
  auto* Edit = Add<TEdit>({8, 30, 120, 21});
  Edit->SetText("Buenos Aires");
  // The text and the first limit are set before the recorder is emptied, so only the repeated
  // limit below is judged.
  Edit->SetMaxLength(24);
  ShowForm();
  Recorder.Take();

  Edit->SetMaxLength(24);
  EXPECT_EQ(Recorder.Take(), std::vector<std::string>{})
      << "a data edit sets its limit each time it takes the focus";
}

TEST_F(AccessibleWindowTest, AWindowReadsBusyWhileAWaitShowsTheProgramBusy) {
  ShowForm();
  EXPECT_FALSE(Read(*Form)->state().busy);
  {
    // The sleeps of one wait add up: at 100 ms it is short of the 300 ms mark, at 400 ms past it.
    // The block ends the wait by destroying the object, which has to clear the state again.
    TBusyWait Wait;
    Wait.Sleep(100);
    EXPECT_FALSE(Read(*Form)->state().busy) << "busy before 300 ms";
    Wait.Sleep(300);
    EXPECT_TRUE(Read(*Form)->state().busy);
  }
  EXPECT_FALSE(Read(*Form)->state().busy);
}

}  // namespace tests
