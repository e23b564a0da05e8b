/*
 * Reads the status bar through Qt's accessibility interfaces, as a screen reader would, and
 * records the events the bar sends. Tests add panels, change data, keys or the clock, then compare
 * the children's roles, names and rectangles, or the recorded events, with what is expected. Child
 * numbers count what is showing, so they differ from the panels' indexes once a panel is hidden.
 * Recorder.Take() both returns and clears the events, which is why many tests call it once after
 * setting up. The second fixture activates the form and listens for the notifications that sum up
 * data changes.
 */
#include <gtest/gtest.h>

#include <QAccessibleInterface>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/core/Translations.h"
#include "platform/core/private/Clock.h"
#include "platform/data/DB.h"
#include "platform/testing/WindowTesting.h"
#include "platform/testing/qt/AccessibilityTesting.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"
#include "tests/component/BarTesting.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// The lock keys as the test sets them, toggled on or off and never held; Caps Lock by default.
class TLockKeys : public TKeyStateSource {
 public:
  // The low bit means toggled and the high bit means held, so 1 is a lock key that is on with no
  // finger on it. Any key other than Key reads 0, whatever On says.
  int16_t GetKeyState(int VirtualKey) const override { return On && VirtualKey == Key ? 1 : 0; }
  int Key = VK_CAPITAL;
  bool On = false;
};

using Events = std::vector<std::string>;

// A bar docked at the bottom of a 400 x 120 form with a window, as a screen reader reads it,
// under a set clock and set keys, beside the closed table of countries (Argentina first).
class StatusBarAccessibilityTest : public TDatabaseFixture {
 protected:
  // The clock and the keys are replaced before the bar exists, so it never reads the real ones.
  // The form gets its window last, with the bar already docked in it, because the tests need
  // window handles and screen positions.
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Source = NewSource(NewTable());
    SetClock(&Clock);
    SetKeyStateSource(&Keys);
    BarForm->SetBounds(40, 30, 400, 120);
    Bar = new TStatusbarZorv(BarForm.get());
    Bar->SetAlign(alBottom);
    Bar->SetParent(BarForm.get());
    BarForm->HandleNeeded();
  }
  // The form goes first and takes the bar with it, while the data source, keys and clock it uses
  // still exist. The key source and clock are then unregistered, since both were handed over as
  // addresses of members that die with the fixture.
  void TearDown() override {
    BarForm.reset();
    SetKeyStateSource(nullptr);
    SetClock(nullptr);
    TDatabaseFixture::TearDown();
  }

  TPanelItem* AddPanel(TPanelStyle Style, int32_t Width = 60) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(Width);
    Panel->SetStyle(Style);
    return Panel;
  }
  // One tick of the bar's refresh timer.
  void Tick() { Bar->Perform(WM_TIMER, 1, 0); }

  QAccessibleInterface* BarInterface() const { return AccessibleOf(Bar->GetHandle()); }
  // Child counts visible children from 0 and is not an index into the panels: with the second of
  // three panels hidden, child 1 is the third panel. The child must exist, as the result is used
  // unchecked.
  std::string NameOf(int Child) const {
    return BarInterface()->child(Child)->text(QAccessible::Name).toStdString();
  }

  TAccessibilityRecorder Recorder;
  TSetClock Clock;
  TLockKeys Keys;
  std::unique_ptr<TForm> BarForm = std::make_unique<TForm>(nullptr);
  TDataSource* Source = nullptr;
  // Owned by BarForm, so it must not be used once TearDown has reset the form.
  TStatusbarZorv* Bar = nullptr;
};

// Passes a width and a height because QRect's right edge is inclusive while a TRect's is not;
// copying Right and Bottom across would be one pixel off.
QRect ScreenRectOf(const TControl& Control, const TRect& R) {
  const TPoint TopLeft = Control.ClientToScreen({R.Left, R.Top});
  return {TopLeft.X, TopLeft.Y, R.Width(), R.Height()};
}

}  // namespace

TEST_F(StatusBarAccessibilityTest, ReadsAsAStatusBarWithOneChildPerVisiblePanel) {
  TPanelItem* Text = AddPanel(psText);
  Text->SetText("Ready");
  Text->SetHint("What the program does");
  AddPanel(psText)->SetVisible(false);
  TPanelItem* State = AddPanel(psDataState);
  AddPanel(psCaps, 30);
  TPanelItem* Progress = AddPanel(psProgress, 100);
  Progress->SetMax(200);
  // 50 in a range up to 200 is 25 percent, the value the progress child must report below.
  Progress->SetPosition(50);
  Bar->SetDataSource(Source);

  QAccessibleInterface* Interface = BarInterface();
  ASSERT_NE(Interface, nullptr);
  EXPECT_EQ(Interface->role(), QAccessible::StatusBar);
  EXPECT_EQ(Interface->text(QAccessible::Name), "") << "a status bar is nameless by default";
  Bar->SetAccessibleName("Country status");
  EXPECT_EQ(Interface->text(QAccessible::Name), "Country status");

  ASSERT_EQ(Interface->childCount(), 4) << "the hidden panel is left out";
  struct TExpected {
    QAccessible::Role Role;
    QString Name;
    QString Description;
    bool Disabled;
    const TPanelItem* Panel;
  };
  // Caps Lock is child 2 but panel 3, because the hidden panel keeps index 1 in the collection.
  // The panels showing "Inactive" and "Caps Lock off" count as disabled, and the hint appears both
  // in the name and as the description.
  const TExpected Expected[] = {
      {QAccessible::StaticText, "What the program does: Ready", "What the program does", false,
       Text},
      {QAccessible::StaticText, "Inactive", "", true, State},
      {QAccessible::StaticText, "Caps Lock off", "", true, Bar->GetPanels()->GetItem(3)},
      {QAccessible::ProgressBar, "Progress", "", false, Progress},
  };
  for (int Index = 0; Index < 4; ++Index) {
    SCOPED_TRACE(Index);
    QAccessibleInterface* Child = Interface->child(Index);
    const TExpected& E = Expected[Index];
    EXPECT_EQ(Child->role(), E.Role);
    EXPECT_EQ(Child->text(QAccessible::Name), E.Name);
    EXPECT_EQ(Child->text(QAccessible::Description), E.Description);
    EXPECT_EQ(Child->state().disabled, E.Disabled);
    EXPECT_EQ(Child->rect(), ScreenRectOf(*Bar, E.Panel->GetRect()));
    EXPECT_EQ(Child->parent(), Interface);
    EXPECT_EQ(Interface->indexOfChild(Child), Index);
    // Hit testing must agree with the rectangles: the centre of each child's rectangle leads back
    // to that same child.
    EXPECT_EQ(Interface->childAt(Child->rect().center().x(), Child->rect().center().y()), Child);
  }
  // A reader gets a percentage from 0 to 100, not the panel's own range of up to 200. A text panel
  // offers no value interface at all.
  QAccessibleValueInterface* Value = Interface->child(3)->valueInterface();
  ASSERT_NE(Value, nullptr);
  EXPECT_EQ(Value->currentValue().toInt(), 25) << "the value is the percentage";
  EXPECT_EQ(Value->minimumValue().toInt(), 0);
  EXPECT_EQ(Value->maximumValue().toInt(), 100);
  EXPECT_EQ(Interface->child(0)->valueInterface(), nullptr);

  // The same Interface pointer is asked again after the change, so the children have to be worked
  // out from the current panels. With the first one hidden, the data state moves from child 1 to
  // child 0, while Caps Lock stays at panel index 3.
  Text->SetVisible(false);
  EXPECT_EQ(Interface->childCount(), 3);
  EXPECT_EQ(Interface->child(0)->text(QAccessible::Name), "Inactive");
  EXPECT_FALSE(Interface->child(3)) << "no child past the visible panels";
  EXPECT_EQ(Bar->GetPanels()->GetItem(3)->GetText(), "CAP") << "the panel shows what it showed";
}

TEST_F(StatusBarAccessibilityTest, ExtentsAreMirroredRightToLeft) {
  const TMiddleEastScope MiddleEast(true);
  AddPanel(psText, 80)->SetText("First");
  AddPanel(psText)->SetText("The rest");
  Bar->SetBiDiMode(bdRightToLeft);
  const QRect Extents = BarInterface()->child(0)->rect();
  const TPoint BarRight = Bar->ClientToScreen({Bar->GetClientWidth(), 0});
  // QRect::right() is left + width - 1, so one is added to reach the exclusive edge that
  // ClientToScreen gives for the client width.
  EXPECT_EQ(Extents.right() + 1, BarRight.X) << "the first panel lies at the right edge";
  EXPECT_EQ(Extents.width(), 80);
}

// Two ordinary panels exist throughout, yet the count is 1: the simple panel replaces them for a
// reader as it does on screen. Its role follows the current style, so the child turns from static
// text into a progress bar without the interface being fetched again.
TEST_F(StatusBarAccessibilityTest, TheSimplePanelIsTheOneChildWhileItShows) {
  AddPanel(psText)->SetText("Hidden meanwhile");
  AddPanel(psCaps);
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  Simple->SetText("Copying");
  Simple->SetVisible(true);
  QAccessibleInterface* Interface = BarInterface();
  ASSERT_EQ(Interface->childCount(), 1);
  EXPECT_EQ(Interface->child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(Interface->child(0)->text(QAccessible::Name), "Copying");
  EXPECT_EQ(Interface->child(0)->rect(), ScreenRectOf(*Bar, Simple->GetRect()));

  Simple->SetStyle(psProgress);
  Simple->SetPosition(60);
  EXPECT_EQ(Interface->child(0)->role(), QAccessible::ProgressBar);
  EXPECT_EQ(Interface->child(0)->valueInterface()->currentValue().toInt(), 60);
}

TEST_F(StatusBarAccessibilityTest, AnOwnerDrawnPanelReadsAsItsText) {
  AddPanel(psOwnerDraw)->SetText("Drawn gauge");
  EXPECT_EQ(NameOf(0), "Drawn gauge");
}

// Events read as kind, role, child number and new text. The fixed text panel at child 3 must never
// appear, since no data change touches it.
TEST_F(StatusBarAccessibilityTest, DataChangesAreToldOncePerPanelThatChanged) {
  AddPanel(psDataState);
  AddPanel(psRecCount);
  TPanelItem* Field = AddPanel(psFieldValue);
  Field->SetFieldName("Name");
  AddPanel(psText)->SetText("Fixed");
  Bar->SetDataSource(Source);
  // Drops what adding the panels and connecting the source caused, so the next Take() holds the
  // effects of Open() alone.
  Recorder.Take();

  Source->GetDataSet()->Open();
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Browse", "NameChanged StaticText 1: 1 of 4",
                    "NameChanged StaticText 2: Name: Argentina"}));
  Source->GetDataSet()->Next();
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 1: 2 of 4", "NameChanged StaticText 2: Name: Bolivia"}))
      << "the state stays Browse and is not told again";
  Source->GetDataSet()->Edit();
  EXPECT_EQ(Recorder.Take(), (Events{"NameChanged StaticText 0: Edit"}));
  // Both calls fall into one Take(), so child 0 is told twice: Edit to Browse, then Browse to
  // Inactive. The closed field panel has no value left and is named by its field alone, with no
  // colon.
  Source->GetDataSet()->Cancel();
  Source->GetDataSet()->Close();
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Browse", "NameChanged StaticText 0: Inactive",
                    "NameChanged StaticText 1: Inactive", "NameChanged StaticText 2: Name"}));
}

TEST_F(StatusBarAccessibilityTest, AChangeOfLanguageIsToldInTheNewLanguage) {
  AddPanel(psDataState);
  AddPanel(psRecCount);
  AddPanel(psText)->SetText("Fixed");
  Bar->SetDataSource(Source);
  Source->GetDataSet()->Open();
  Recorder.Take();

  // The events must already carry the German text, so the panels have to be translated before the
  // change is told. The fixed text is the program's own and stays silent.
  SetLanguage("de");
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Anzeigen", "NameChanged StaticText 1: 1 von 4"}));
  EXPECT_EQ(NameOf(0), "Anzeigen");
  // The language applies to the whole program, so English is put back for the tests that follow,
  // besides showing that the change works in both directions.
  SetLanguage("en");
  EXPECT_EQ(NameOf(1), "1 of 4");
}

TEST_F(StatusBarAccessibilityTest, AKeyToggleIsToldOnceAndIdleTicksTellNothing) {
  AddPanel(psCaps);
  AddPanel(psInsert);
  // Brings the panels in line with the keys set for the test; what that tick tells is thrown away
  // so the toggles below start from a known state.
  Tick();
  Recorder.Take();

  // Setting the flag tells nothing by itself: the bar notices at its next tick. Keys.Key is still
  // Caps Lock, so the Insert panel reads off and stays silent.
  Keys.On = true;
  Tick();
  EXPECT_EQ(Recorder.Take(), (Events{"NameChanged StaticText 0: Caps Lock on",
                                     "StateChanged StaticText 0: enabled"}))
      << "the name says the state, so it changes with it";
  for (int Each = 0; Each < 3; ++Each)
    Tick();
  EXPECT_EQ(Recorder.Take(), Events{}) << "ticks that change nothing tell nothing";
  Keys.On = false;
  Tick();
  EXPECT_EQ(Recorder.Take(), (Events{"NameChanged StaticText 0: Caps Lock off",
                                     "StateChanged StaticText 0: disabled"}));
}

// A panel that changes with the clock would interrupt a reader constantly, so its name is kept
// current for whoever asks but no event is sent.
TEST_F(StatusBarAccessibilityTest, TheClocksTicksAreReadButNotTold) {
  AddPanel(psTime);
  AddPanel(psDate);
  Tick();
  const std::string Before = NameOf(0);
  Recorder.Take();

  Clock.Value = EncodeDateTime(2024, 3, 6, 14, 8, 0);
  Tick();
  EXPECT_NE(NameOf(0), Before) << "a reader asking reads the new time";
  EXPECT_EQ(Recorder.Take(), Events{});
}

// Six setter calls give three events: repeating a value tells nothing, and neither does text set
// on a hidden panel. Progress is panel 2 but child 1, because the hidden panel between is skipped.
TEST_F(StatusBarAccessibilityTest, WhatTheProgramSetsIsToldWhenItChangesWhatShows) {
  TPanelItem* Text = AddPanel(psText);
  TPanelItem* Hidden = AddPanel(psText);
  Hidden->SetVisible(false);
  TPanelItem* Progress = AddPanel(psProgress);
  Recorder.Take();

  Text->SetText("Saved");
  Text->SetText("Saved");
  Hidden->SetText("Not shown");
  Progress->SetPosition(40);
  Progress->SetPosition(40);
  Text->SetEnabled(false);
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Saved", "ValueChanged ProgressBar 1: 40",
                    "StateChanged StaticText 0: disabled"}));

  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  Simple->SetText("Before it shows");
  Simple->SetVisible(true);
  Recorder.Take();
  // Child 0 is now the simple panel. The text panel that had that number changes behind it and
  // must stay silent, or a reader would hear something that isn't on screen.
  Simple->SetText("Printing");
  Text->SetText("Behind the simple panel");
  EXPECT_EQ(Recorder.Take(), (Events{"NameChanged StaticText 0: Printing"}));
}

// How a reader names a panel of each kind, while the panel shows on screen what it always did.
TEST_F(StatusBarAccessibilityTest, EachPanelIsReadWithWhatItIs) {
  struct TCase {
    const char* What;
    TPanelStyle Style;
    std::string Hint;
    std::string TextOrField;  // the text of a text panel, the field of a field panel
    int KeyOn;                // the lock key toggled on, or none
    bool Open;                // whether the dataset is open
    std::string Shows;
    std::string Name;
    std::string PanelName{};  // a panel shows its name while it has no text of its own
  };
  // A hint usually goes before the text with a colon. For a field it replaces the field's name,
  // for progress it replaces the word "Progress", and for a key panel it stays out of the name and
  // is left to the description. When a closed field panel shows its own name, "Capital", it is
  // read once, not as "Capital: Capital".
  const TCase Cases[] = {
      {"text alone", psText, "", "Ready", 0, false, "Ready", "Ready"},
      {"text with a hint", psText, "Status", "Ready", 0, false, "Ready", "Status: Ready"},
      {"empty text with a hint", psText, "Status", "", 0, false, "", "Status"},
      {"data state", psDataState, "", "", 0, true, "Browse", "Browse"},
      {"data state with a hint", psDataState, "Dataset State", "", 0, true, "Browse",
       "Dataset State: Browse"},
      {"record count with a hint", psRecCount, "Record Count", "", 0, true, "1 of 4",
       "Record Count: 1 of 4"},
      {"record count closed", psRecCount, "Record Count", "", 0, false, "Inactive",
       "Record Count: Inactive"},
      {"field by its name", psFieldValue, "", "Capital", 0, true, "Buenos Aires",
       "Capital: Buenos Aires"},
      {"field with a hint", psFieldValue, "Seat of government", "Capital", 0, true, "Buenos Aires",
       "Seat of government: Buenos Aires"},
      {"field closed", psFieldValue, "", "Capital", 0, false, "", "Capital"},
      {"field closed, showing the panel's name", psFieldValue, "", "Capital", 0, false, "Capital",
       "Capital", "Capital"},
      {"Caps Lock on", psCaps, "", "", VK_CAPITAL, false, "CAP", "Caps Lock on"},
      {"Caps Lock off", psCaps, "", "", 0, false, "CAP", "Caps Lock off"},
      {"Num Lock on", psNumLock, "", "", VK_NUMLOCK, false, "NUM", "Num Lock on"},
      {"Num Lock off", psNumLock, "", "", 0, false, "NUM", "Num Lock off"},
      {"Insert on", psInsert, "", "", VK_INSERT, false, "INS", "Insert on"},
      {"Insert off with a hint", psInsert, "Typing inserts", "", 0, false, "INS", "Insert off"},
      {"progress", psProgress, "", "", 0, false, "", "Progress"},
      {"progress with a hint", psProgress, "Copying", "", 0, false, "", "Copying"},
  };
  Bar->SetDataSource(Source);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    // Leaves the case's panel as the only one, so it is child 0 each time.
    Bar->GetPanels()->Clear();
    // With 0 no key is chosen and On stays false, so every lock key reads as off.
    Keys.Key = Case.KeyOn;
    Keys.On = Case.KeyOn != 0;
    Source->GetDataSet()->SetActive(Case.Open);
    TPanelItem* Panel = AddPanel(Case.Style);
    Panel->SetHint(Case.Hint);
    if (Case.Style == psText)
      Panel->SetText(Case.TextOrField);
    if (Case.Style == psFieldValue)
      Panel->SetFieldName(Case.TextOrField);
    // Set after the text or field, as a panel with no text of its own shows its name; in the
    // closed field case that is where "Capital" comes from.
    Panel->SetName(Case.PanelName);
    Tick();
    EXPECT_EQ(Panel->GetText(), Case.Shows);
    EXPECT_EQ(NameOf(0), Case.Name);
    EXPECT_EQ(BarInterface()->child(0)->text(QAccessible::Description).toStdString(), Case.Hint);
  }
}

TEST_F(StatusBarAccessibilityTest, AFieldIsNamedByItsDisplayLabel) {
  Bar->SetDataSource(Source);
  AddPanel(psFieldValue)->SetFieldName("Capital");
  Source->GetDataSet()->Open();
  // The label changes after the dataset is open and the panel is filled, so the name has to be put
  // together from the field's current label when it is asked for.
  Source->GetDataSet()->FieldByName("Capital")->SetDisplayLabel("Seat");
  EXPECT_EQ(NameOf(0), "Seat: Buenos Aires");
}

// The data panels as a reader hears them without asking, while the bar's form is active.
class StatusBarNewsTest : public StatusBarAccessibilityTest {
 protected:
  // Five visible panels take children 0 to 4, which makes the news child 5 in the expectations.
  // The form is activated because news is withheld otherwise, and the closing Heard() throws away
  // anything that setting up announced.
  void SetUp() override {
    StatusBarAccessibilityTest::SetUp();
    AddPanel(psDataState)->SetHint("Dataset State");
    AddPanel(psRecCount)->SetHint("Record Count");
    AddPanel(psFieldValue)->SetFieldName("Name");
    AddPanel(psCaps);
    AddPanel(psTime);
    Bar->SetDataSource(Source);
    ActivateWindowAsUser(BarForm->GetHandle());
    Heard();
  }

  // The news told since the last call, once the application has had its turn.
  Events Heard() {
    // News goes out when the application handles its messages, not inside the call that changed
    // the data. Changes made between two calls of Heard() are therefore merged. The events of
    // other kinds taken here are dropped.
    Application->ProcessMessages();
    Events News;
    for (std::string& Event : Recorder.Take())
      if (Event.starts_with("ObjectShow"))
        News.push_back(std::move(Event));
    return News;
  }

  TDataSet* DataSet() const { return Source->GetDataSet(); }
};

// One announcement joins the panels that changed, in panel order and separated by full stops; a
// panel whose reading is unchanged is left out.
TEST_F(StatusBarNewsTest, EachChangeOfTheDataIsToldOnceAsOnePieceOfNews) {
  DataSet()->Open();
  EXPECT_EQ(Heard(), (Events{"ObjectShow Notification 5: Dataset State: Browse. "
                             "Record Count: 1 of 4. Name: Argentina"}))
      << "the news comes after the panels, as their last child";
  DataSet()->Next();
  EXPECT_EQ(Heard(), (Events{"ObjectShow Notification 5: Record Count: 2 of 4. Name: Bolivia"}))
      << "the state stays Browse and is not news";
  DataSet()->Edit();
  EXPECT_EQ(Heard(), (Events{"ObjectShow Notification 5: Dataset State: Edit"}));
  DataSet()->Cancel();
  EXPECT_EQ(Heard(), (Events{"ObjectShow Notification 5: Dataset State: Browse"}));
  // From record 2 the two moves pass record 3, which is never told: by the time messages are
  // processed the panels read 4 of 4.
  DataSet()->Next();
  DataSet()->Next();
  EXPECT_EQ(Heard(), (Events{"ObjectShow Notification 5: Record Count: 4 of 4. Name: Chile"}))
      << "two moves in one turn are told once, as the panels read at the end";
  EXPECT_EQ(Heard(), Events{});

  // The news stays readable as a child after it was told, still holding the last text. Its empty
  // rectangle keeps it from being found by position.
  QAccessibleInterface* News = BarInterface()->child(5);
  ASSERT_NE(News, nullptr);
  EXPECT_EQ(News->role(), QAccessible::Notification);
  EXPECT_EQ(News->text(QAccessible::Name), "Record Count: 4 of 4. Name: Chile");
  EXPECT_TRUE(News->rect().isEmpty()) << "a reader going over the panels passes the news by";
  EXPECT_EQ(BarInterface()->indexOfChild(News), 5);
}

TEST_F(StatusBarNewsTest, KeysAndTheClockAreNotNews) {
  Keys.On = true;
  Clock.Value = EncodeDateTime(2024, 3, 6, 14, 8, 0);
  Tick();
  // The key panel did change and can be read at once, so the silence below isn't for want of a
  // change.
  EXPECT_EQ(NameOf(3), "Caps Lock on");
  EXPECT_EQ(Heard(), Events{});
}

TEST_F(StatusBarNewsTest, NothingIsToldWhileTheFormIsNotActive) {
  DeactivateWindowsAsUser();
  DataSet()->Open();
  // Gives the application its turn while the form is inactive, so the opening is dealt with and
  // dropped. The later news therefore has the move to record 2 but no "Dataset State: Browse".
  EXPECT_EQ(Heard(), Events{});
  ActivateWindowAsUser(BarForm->GetHandle());
  DataSet()->Next();
  EXPECT_EQ(Heard(), (Events{"ObjectShow Notification 5: Record Count: 2 of 4. Name: Bolivia"}))
      << "what changed while the form was not active is not told later";
}

// The data panels are covered by the simple panel, so opening the table changes nothing that a
// user can see.
TEST_F(StatusBarNewsTest, NothingIsToldWhileTheSimplePanelShows) {
  Bar->GetSimplePanel()->SetVisible(true);
  DataSet()->Open();
  EXPECT_EQ(Heard(), Events{});
}

}  // namespace tests
