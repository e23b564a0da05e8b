/*
 * Checks what the live panels show: dataset state, record count, field values, lock keys, date and
 * time. The fixture replaces the global clock and key source with ones the tests set, and Tick
 * stands in for the refresh timer, so the content changes only when a test says so. Expected
 * strings start with "disabled " when the panel's Enabled is off. For repainting, a test calls
 * Painted to empty the region, causes a change, and compares Repainted with the rectangles of the
 * panels that should have changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "BarTesting.h"
#include "DataBarFixture.h"
#include "platform/core/DateUtils.h"
#include "platform/core/private/Clock.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"

namespace tests {

using namespace zorv;

namespace {

constexpr int16_t Toggled = 0x0001;
// 0x8000 does not fit a positive int16_t, so the cast makes it the negative value whose sign bit
// means held down.
constexpr int16_t Held = static_cast<int16_t>(0x8000);

// A few names in memory: a dataset that keeps no record numbers, and that lets a test look at
// the bar while it opens.
class TNameList : public TDataSet {
 public:
  explicit TNameList(TComponent* AOwner) : TDataSet(AOwner) {}
  // Closing here, and not in a base destructor, lets the Internal overrides of this class still be
  // reached.
  ~TNameList() override { Close(); }

  std::function<void()> WhileOpening;

 protected:
  std::vector<TFieldDef> InternalOpen() override {
    // The hook runs before the fields are returned, so the dataset is still in its opening state
    // then.
    if (WhileOpening)
      WhileOpening();
    FCurrent = 0;
    return {{"Name", ftString, 20}};
  }
  void InternalClose() override {}
  bool InternalIsEmpty() const override { return false; }
  int InternalMoveBy(int Distance) override {
    // The target is kept within the names and the distance really moved is returned. From the
    // second of two names, a move by 1 stays at index 1 and returns 0, which tells the caller that
    // the end is reached.
    const int Target = std::clamp(FCurrent + Distance, 0, static_cast<int>(FNames.size()) - 1);
    const int Moved = Target - FCurrent;
    FCurrent = Target;
    return Moved;
  }
  void InternalLoadRecord() override { SetFieldData(*GetFields(0), FNames[FCurrent]); }
  void InternalPost(bool) override {}
  void InternalDelete() override {}
  void InternalRefresh() override {}

 private:
  std::vector<std::string> FNames{"Ada", "Grace"};
  int FCurrent = 0;
};

// The bar's live panels under a set clock, set keys and the C locale's short formats.
class ContentEngineTest : public DataBarFixture {
 protected:
  void SetUp() override {
    DataBarFixture::SetUp();
    // The name is copied into a string because the next setlocale call may overwrite the buffer
    // that the returned pointer refers to.
    FSavedLocale = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    // Clock and Keys are installed by address, so TearDown has to withdraw them before the
    // fixture's members are destroyed.
    SetClock(&Clock);
    SetKeyStateSource(&Keys);
  }
  void TearDown() override {
    SetKeyStateSource(nullptr);
    SetClock(nullptr);
    std::setlocale(LC_TIME, FSavedLocale.c_str());
    DataBarFixture::TearDown();
  }
  // One tick of the bar's refresh timer.
  void Tick() { Bar->Perform(WM_TIMER, 1, 0); }

  TSetClock Clock;
  TSetKeys Keys;

 private:
  std::string FSavedLocale;
};

using Shown_t = std::vector<std::string>;

}  // namespace

TEST_F(ContentEngineTest, DataPanelsShowTheDatasetOnlyWhileItIsOpen) {
  AddPanel(psDataState);
  AddPanel(psRecCount);
  AddPanel(psFieldValue, "Name");
  AddPanel(psFieldValue);  // without a field name
  auto* Unconnected = new TDataSource(Form.get());
  // State and count panels fall back to the word, field panels to an empty text, and all four are
  // disabled.
  const Shown_t Off{"disabled Inactive", "disabled Inactive", "disabled ", "disabled "};
  struct TCase {
    const char* What;
    std::function<void()> Arrange;
    TDataSource* Attach;
    Shown_t Shown;
  };
  // The cases run in order on one table, each starting where the last one ended: opened at record
  // 1, moved by 2 to record 3, edited there, then closed. Reordering them changes the expected
  // texts.
  const TCase Cases[] = {
      {"no data source", {}, nullptr, Off},
      {"a data source without dataset", {}, Unconnected, Off},
      {"a closed dataset", {}, Source, Off},
      {"an open dataset",
       [&] { Table->Open(); },
       Source,
       {"Browse", "1 of 4", "Argentina", "disabled "}},
      {"the third record",
       [&] { Table->MoveBy(2); },
       Source,
       {"Browse", "3 of 4", "Canada", "disabled "}},
      {"editing", [&] { Table->Edit(); }, Source, {"Edit", "3 of 4", "Canada", "disabled "}},
      {"closed again", [&] { Table->Close(); }, Source, Off},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    // The first three cases have no Arrange, and calling an empty std::function would throw.
    if (C.Arrange)
      C.Arrange();
    Bar->SetDataSource(C.Attach);
    EXPECT_EQ(Shown(), C.Shown);
  }
}

TEST_F(ContentEngineTest, ASwitchedOffDataSourceOverAnOpenDatasetReadsInactiveButKeepsTheValues) {
  AddPanel(psDataState);
  AddPanel(psRecCount);
  AddPanel(psFieldValue, "Capital");
  Table->Open();
  Bar->SetDataSource(Source);
  // The table itself stays open. Only the state text follows the data source's switch, while the
  // count and the field go on reading the dataset, and the panels stay enabled.
  Source->SetEnabled(false);
  EXPECT_EQ(Shown(), (Shown_t{"Inactive", "1 of 4", "Buenos Aires"}));
  Source->SetEnabled(true);
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Buenos Aires"}));
}

TEST_F(ContentEngineTest, DatasetsWithoutRecordNumbersAndDatasetsStillOpening) {
  auto* Names = new TNameList(Form.get());
  auto* NameSource = new TDataSource(Form.get());
  AddPanel(psDataState);
  AddPanel(psRecCount);
  AddPanel(psFieldValue, "Name");
  Bar->SetDataSource(NameSource);
  Shown_t WhileOpening;
  // Connecting the source from inside Open makes the panels refresh while the dataset is half
  // open. The texts are stored for the check after Open, by which time the bar has moved on.
  Names->WhileOpening = [&] {
    NameSource->SetDataSet(Names);
    EXPECT_EQ(NameSource->GetState(), dsOpening);
    WhileOpening = Shown();
  };
  Names->Open();
  EXPECT_EQ(WhileOpening, (Shown_t{"disabled Inactive", "disabled Inactive", "disabled "}))
      << "a dataset that is opening is not ready yet";
  // TNameList supplies no record numbers, so both the position and the count read -1, yet the
  // panel is enabled and the field is shown.
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "-1 of -1", "Ada"}));
  Names->Next();
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "-1 of -1", "Grace"}));
}

TEST_F(ContentEngineTest, KeyPanelsAreEnabledWhileTheirKeyIsToggledOnAndUp) {
  AddPanel(psNumLock);
  AddPanel(psCaps);
  AddPanel(psInsert);
  struct TCase {
    int16_t Num, Caps, Insert;
    Shown_t Shown;
  };
  // A key counts only when its state is toggled and not held. In the third case Num Lock is
  // toggled but held and Insert is held without being toggled, so both panels are disabled, while
  // Caps Lock, toggled and up, is enabled.
  const TCase Cases[] = {
      {0, 0, 0, {"disabled NUM", "disabled CAP", "disabled INS"}},
      {Toggled, 0, 0, {"NUM", "disabled CAP", "disabled INS"}},
      {Toggled | Held, Toggled, Held, {"disabled NUM", "CAP", "disabled INS"}},
      {Toggled, Toggled | Held, Toggled, {"NUM", "disabled CAP", "INS"}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Num << " " << C.Caps << " " << C.Insert);
    Keys.States = {{VK_NUMLOCK, C.Num}, {VK_CAPITAL, C.Caps}, {VK_INSERT, C.Insert}};
    // Changing the states alone does nothing to the panels; the tick makes the bar read them.
    Tick();
    EXPECT_EQ(Shown(), C.Shown);
  }
}

TEST_F(ContentEngineTest, DateAndTimeFollowTheClockAndRepaintOnlyWhenTheirTextChanges) {
  TPanelItem* DatePanel = AddPanel(psDate);
  TPanelItem* TimePanel = AddPanel(psNumLock);  // disabled, the key is off
  // The panel was a key panel first, so that it arrives here disabled. A time panel leaves Enabled
  // alone, and the prefix therefore stays in each expected time below.
  TimePanel->SetStyle(psTime);
  EXPECT_EQ(Shown(), (Shown_t{"03/05/24", "disabled 14:07"}))
      << "computed at once; a time panel keeps the Enabled it had";

  struct TCase {
    TDateTime Now;
    Shown_t Shown;
    std::vector<TRect> Repainted;
  };
  // Each case is compared with the texts the previous one left. 14:07:59 is still the minute shown
  // at the start, 14:08:00 changes the time only, and passing midnight changes both panels.
  const TCase Cases[] = {
      {EncodeDateTime(2024, 3, 5, 14, 7, 59), {"03/05/24", "disabled 14:07"}, {}},
      {EncodeDateTime(2024, 3, 5, 14, 8, 0), {"03/05/24", "disabled 14:08"}, RectsOf({TimePanel})},
      {EncodeDateTime(2024, 3, 6, 0, 0, 10),
       {"03/06/24", "disabled 00:00"},
       RectsOf({DatePanel, TimePanel})},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Shown[1]);
    Clock.Value = C.Now;
    // The region is emptied after the clock is set and before the tick, so it holds only what the
    // tick adds.
    Painted();
    Tick();
    EXPECT_EQ(Shown(), C.Shown);
    EXPECT_EQ(Repainted(), C.Repainted);
  }
}

TEST_F(ContentEngineTest, ATickRepaintsExactlyThePanelsThatChanged) {
  TPanelItem* Caps = AddPanel(psCaps);
  TPanelItem* Note = AddPanel(psText);
  // Disabled by hand, the text panel would give itself away if a tick recomputed its Enabled.
  Note->SetEnabled(false);
  TPanelItem* Insert = AddPanel(psInsert);
  Insert->SetVisible(false);
  AddPanel(psNumLock);
  Painted();
  Tick();
  EXPECT_TRUE(Bar->GetUpdateRegion().IsEmpty()) << "nothing changed";

  // Caps Lock and Insert both go on, but the Insert panel is hidden, so only one rectangle is
  // expected.
  Keys.States = {{VK_CAPITAL, Toggled}, {VK_INSERT, Toggled}};
  Tick();
  EXPECT_EQ(Repainted(), RectsOf({Caps})) << "enabled with the same text";
  EXPECT_EQ(Shows(Insert), "disabled INS") << "a hidden panel is not refreshed";
  EXPECT_EQ(Shows(Note), "disabled ") << "a text panel is never touched";

  Insert->SetVisible(true);
  // Showing the panel may itself ask for a repaint. Dropping that leaves only the change the tick
  // makes.
  Painted();
  Tick();
  EXPECT_EQ(Shows(Insert), "INS");
  EXPECT_EQ(Repainted(), RectsOf({Insert}));

  Bar->GetSimplePanel()->SetVisible(true);
  Keys.States.clear();
  Painted();
  Tick();
  EXPECT_EQ(Shown(), (Shown_t{"disabled CAP", "disabled ", "disabled INS", "disabled NUM"}))
      << "also while the simple panel shows";
  // Caps Lock and Insert were on and are now off. Num Lock was off all along, so its panel is not
  // repainted.
  EXPECT_EQ(Repainted(), RectsOf({Caps, Insert}));
}

TEST_F(ContentEngineTest, HiddenPanelsComputeOnlyWhenTheirStyleOrFieldIsSet) {
  Table->Open();
  Bar->SetDataSource(Source);
  TPanelItem* Hidden = AddPanel(psText);
  Hidden->SetVisible(false);
  // Setting a field name turns the text panel into a field panel and computes its text at once,
  // hidden or not.
  Hidden->SetFieldName("Name");
  EXPECT_EQ(Shows(Hidden), "Argentina");
  // The table moves to its second record, which the hidden panel never shows. Its text goes
  // straight from the first record to the third at the next move after it is visible.
  Table->Next();
  EXPECT_EQ(Shows(Hidden), "Argentina") << "no refresh while hidden";
  Hidden->SetVisible(true);
  EXPECT_EQ(Shows(Hidden), "Argentina") << "until the next data notice";
  Table->Next();
  EXPECT_EQ(Shows(Hidden), "Canada");
}

TEST_F(ContentEngineTest, AFieldTheDatasetLacksFailsTheRefreshButNotTheBar) {
  Table->Open();
  Bar->SetDataSource(Source);
  TPanelItem* Before = AddPanel(psFieldValue, "Name");
  TPanelItem* Broken = AddPanel(psText);
  Broken->SetText("Area");
  TPanelItem* After = AddPanel(psRecCount);

  // The name and the style are kept although the setter throws, so the panel goes on failing at
  // each refresh until it gets a field that exists.
  EXPECT_EQ(DatabaseErrorOf([&] { Broken->SetFieldName("Nope"); }), "Field 'Nope' not found");
  EXPECT_EQ(Broken->GetFieldName(), "Nope");
  EXPECT_EQ(Broken->GetStyle(), psFieldValue);
  EXPECT_EQ(Shows(Broken), "Area") << "the text stays as it was";

  // The move itself succeeds and only the refresh behind it fails. Panels are refreshed in order,
  // so the failure leaves the later ones a record behind.
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Next(); }), "Field 'Nope' not found")
      << "the dataset operation behind the refresh hears of it";
  EXPECT_EQ(Shows(Before), "Bolivia") << "panels before the failing one are refreshed";
  EXPECT_EQ(Shows(After), "1 of 4") << "panels after it are not";

  // Sucre belongs to the second record, which shows that the table did advance despite the error.
  Broken->SetFieldName("Capital");
  EXPECT_EQ(Shows(Broken), "Sucre");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Next(); }), "no error");
  // With the field repaired, a single refresh also brings the panel after it up to date, from 1 of
  // 4 to 3 of 4.
  EXPECT_EQ(Shown(), (Shown_t{"Canada", "Ottawa", "3 of 4"}));
}

}  // namespace tests
