/*
 * Drives data-aware edits and a navigator in a shown window with simulated clicks and keys. Typed
 * text passes through three stages: the edit's own text, then the field when Enter is pressed or
 * the focus leaves, then the file when the table posts. The tests look at each stage separately,
 * through GetText, the table's fields and state, and SQL queries. The controls reach the table
 * through Source, and exceptions that arrive at the application are gathered in Errors.
 */
#include "platform/data/DBCtrls.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/data/DataSource.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/stdctrls/StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

// A table of countries with persistent fields, a data source, and a shown window for the
// data-aware controls. Exceptions that reach the application are collected.
class DBCtrlsTest : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Table = NewTable();
    AddField(new TStringField(Form.get()), "Name");
    auto* Continent = new TStringField(Form.get());
    // X stands for the field's value, and the message set below is what the user sees when the
    // condition fails.
    Continent->SetCustomConstraint("X = 'South America' OR X = 'North America'");
    Continent->SetConstraintErrorMessage("Country is not in the American Continent");
    AddField(Continent, "Continent");
    auto* Area = new TFloatField(Form.get());
    // Gives 2780400 the display text "2,780,400"; an edit with the focus shows the plain digits
    // instead.
    Area->SetDisplayFormat("#,##0");
    AddField(Area, "Area");
    Source = NewSource(Table);
    // The handler captures this fixture, so TearDown has to remove it from the application, which
    // outlives the test.
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& E) { Errors.push_back(E.Message()); });
    Window->SetBounds(0, 0, 400, 200);
    Window->Show();
  }

  void TearDown() override {
    // The window goes first, because its controls refer to the source and the table and these
    // should still be there when they are destroyed.
    Window.reset();
    Application->OnException = {};
    TDatabaseFixture::TearDown();
  }

  // Used while the table is still closed, so the fields are in place when a test opens it.
  void AddField(TField* Field, const std::string& Name) {
    Field->SetFieldName(Name);
    Field->SetDataSet(Table);
  }

  // The window is both owner and parent, so the pointer is valid until TearDown. With a height of
  // 21, edits at 8 and 40 do not overlap and both stay clear of the navigator at 150.
  TDBEdit* AddEdit(const std::string& DataField, int32_t Top) {
    auto* Edit = new TDBEdit(Window.get());
    Edit->SetBounds(8, Top, 200, 21);
    Edit->SetParent(Window.get());
    Edit->SetDataSource(Source);
    Edit->SetDataField(DataField);
    return Edit;
  }

  TDBNavigator* AddNavigator() {
    auto* Navigator = new TDBNavigator(Window.get());
    Navigator->SetBounds(8, 150, 210, 25);
    Navigator->SetParent(Window.get());
    Navigator->SetDataSource(Source);
    return Navigator;
  }

  // The buttons enabled, as '1' or '0' from First to Refresh.
  static std::string EnabledButtons(const TDBNavigator& Navigator) {
    // A character's position is the value of its TNavigateBtn, so a whole set of buttons compares
    // as one string.
    std::string Result;
    for (int I = 0; I < NavigateButtonCount; ++I)
      Result += Navigator.GetButton(static_cast<TNavigateBtn>(I))->GetEnabled() ? '1' : '0';
    return Result;
  }

  // Clicks the middle of the button's window and does not call its handler, so a disabled or
  // covered button would show up as a failure.
  static void Click(TDBNavigator& Navigator, TNavigateBtn Index) {
    TButton* Button = Navigator.GetButton(Index);
    ClickAsUser(Button->GetHandle(), CentreOf(*Button));
  }

  // Asks the database itself, so edits that are not posted yet do not show. A missing row gives
  // "(no row)".
  std::string NameInFile(int RowId) const {
    return Query("SELECT Name FROM \"country.db\" WHERE rowid = " + std::to_string(RowId));
  }

  TTable* Table = nullptr;
  TDataSource* Source = nullptr;
  std::unique_ptr<TForm> Window = std::make_unique<TForm>(nullptr);
  std::vector<std::string> Errors;
};

}  // namespace

TEST_F(DBCtrlsTest, ADBEditShowsTheFieldOfTheCurrentRecord) {
  TDBEdit* Name = AddEdit("Name", 8);
  TDBEdit* Area = AddEdit("Area", 40);
  // The edit is bound already, but a closed table has no record to show.
  EXPECT_EQ(Name->GetText(), "");
  Table->Open();
  EXPECT_EQ(Name->GetText(), "Argentina");
  EXPECT_EQ(Area->GetText(), "2,780,400") << "the display text";
  Table->Next();
  EXPECT_EQ(Name->GetText(), "Bolivia");
  Table->Last();
  EXPECT_EQ(Name->GetText(), "Chile");

  // The focus switches the current record, Chile, from "756,102" to "756102", and moving it on to
  // Name switches it back.
  ASSERT_TRUE(FocusAsUser(Area->GetHandle()));
  EXPECT_EQ(Area->GetText(), "756102") << "the text to edit while it has the focus";
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  EXPECT_EQ(Area->GetText(), "756,102");

  Table->Close();
  EXPECT_EQ(Name->GetText(), "");
  // The keys go to Name, which received the focus above and keeps it while the table closes.
  TypeAsUser("typed");
  EXPECT_EQ(Name->GetText(), "") << "read-only while the dataset is closed";
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, TypingEditsTheRecordAndEnterOrLeavingWritesTheField) {
  TDBEdit* Name = AddEdit("Name", 8);
  TDBEdit* Area = AddEdit("Area", 40);
  Table->Open();
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  TypeAsUser("o");
  EXPECT_EQ(Table->GetState(), dsEdit) << "typing puts the dataset into edit state";
  EXPECT_EQ(Name->GetText(), "Argentinao");
  EXPECT_EQ(Table->FieldByName("Name")->GetAsString(), "Argentina") << "not written yet";
  // Enter carries the text into the field only; the file keeps the old name until Post.
  PressKeyAsUser(Name->GetHandle(), "Key_Return");
  EXPECT_EQ(Table->FieldByName("Name")->GetAsString(), "Argentinao");

  ASSERT_TRUE(FocusAsUser(Area->GetHandle()));
  // The digit is added to the edit text "2780400", not to the display text, which makes 27804001.
  TypeAsUser("1");
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  EXPECT_DOUBLE_EQ(Table->FieldByName("Area")->GetAsFloat(), 27804001) << "leaving writes";
  EXPECT_EQ(Area->GetText(), "27,804,001");

  Table->Post();
  EXPECT_EQ(NameInFile(1), "Argentinao");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, TheNavigatorEnablesWhatTheDatasetAllows) {
  TDBNavigator* Navigator = AddNavigator();
  // The positions are First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel and Refresh.
  EXPECT_EQ(EnabledButtons(*Navigator), "0000000000") << "closed";
  Table->Open();
  EXPECT_EQ(EnabledButtons(*Navigator), "0011111001") << "at the first record";
  Table->Next();
  EXPECT_EQ(EnabledButtons(*Navigator), "1111111001") << "in the middle";
  Table->Last();
  EXPECT_EQ(EnabledButtons(*Navigator), "1100111001") << "at the last record";
  // Editing turns Edit off and Post and Cancel on.
  Table->Edit();
  EXPECT_EQ(EnabledButtons(*Navigator), "1100110111") << "editing";
  Table->Cancel();
  Execute("DELETE FROM \"country.db\"");
  // The rows were deleted by SQL, so the table is told to read them again. With no record left,
  // Delete goes off and Insert stays on.
  Table->Refresh();
  EXPECT_EQ(EnabledButtons(*Navigator), "0000101001") << "empty";
  Navigator->SetDataSource(nullptr);
  EXPECT_EQ(EnabledButtons(*Navigator), "0000000000") << "without a data source";
}

TEST_F(DBCtrlsTest, NothingOffersToChangeADatabaseTheUserCannotWrite) {
  TDBNavigator* Navigator = AddNavigator();
  TDBEdit* Name = AddEdit("Name", 8);
  OpenReadOnly(Table);
  // Compared with a writable table at its first record, Insert, Delete and Edit are off.
  EXPECT_EQ(EnabledButtons(*Navigator), "0011000001") << "moving and refreshing only";
  Table->Next();
  EXPECT_EQ(EnabledButtons(*Navigator), "1111000001");
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  TypeAsUser("x");
  EXPECT_EQ(Name->GetText(), "Bolivia");
  // The key must be ignored altogether: had it begun an edit, the state would be dsEdit even with
  // the text unchanged.
  EXPECT_EQ(Table->GetState(), dsBrowse);
  Click(*Navigator, nbRefresh);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, ADBEditTakesNoMoreCharactersThanItsStringFieldsSize) {
  // Set before the table opens; the edit's limit is read once it is open.
  static_cast<TStringField*>(Table->FindField("Name"))->SetSize(10);
  TDBEdit* Name = AddEdit("Name", 8);
  TDBEdit* Area = AddEdit("Area", 40);
  Table->Open();
  EXPECT_EQ(Name->GetMaxLength(), 10);
  EXPECT_EQ(Area->GetMaxLength(), 0) << "a number field sets no limit";
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  // "Argentina" has 9 characters, so of the three typed only the x fits into 10.
  TypeAsUser("xyz");
  EXPECT_EQ(Name->GetText(), "Argentinax");
  PressKeyAsUser(Name->GetHandle(), "Key_Return");
  Table->Post();
  EXPECT_EQ(NameInFile(1), "Argentinax");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, TheNavigatorsButtonsMoveAndEditTheDataset) {
  TDBEdit* Name = AddEdit("Name", 8);
  TDBNavigator* Navigator = AddNavigator();
  Table->Open();
  Click(*Navigator, nbNext);
  EXPECT_EQ(Name->GetText(), "Bolivia");
  Click(*Navigator, nbLast);
  EXPECT_EQ(Name->GetText(), "Chile");
  Click(*Navigator, nbPrior);
  EXPECT_EQ(Name->GetText(), "Canada");
  Click(*Navigator, nbFirst);
  EXPECT_EQ(Name->GetText(), "Argentina");

  Click(*Navigator, nbEdit);
  EXPECT_EQ(Table->GetState(), dsEdit);
  // The value is set on the field directly, so what is tested here is the Post button and not the
  // edit.
  Table->FieldByName("Name")->SetAsString("Argentine Republic");
  Click(*Navigator, nbPost);
  EXPECT_EQ(Table->GetState(), dsBrowse);
  EXPECT_EQ(NameInFile(1), "Argentine Republic");

  Click(*Navigator, nbInsert);
  EXPECT_EQ(Table->GetState(), dsInsert);
  // Cancel gives up the new record and returns to the first one, which the delete below then
  // removes.
  Click(*Navigator, nbCancel);
  TMessageBoxSeen Seen;
  // The answer has to be arranged before the click, because the box holds up the click until it is
  // answered.
  AnswerNextMessageBox(Seen, "&Yes");
  Click(*Navigator, nbDelete);
  EXPECT_EQ(Table->GetRecordCount(), 3) << "deleted once confirmed";
  EXPECT_EQ(Name->GetText(), "Bolivia");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, AnErrorOfTheDatasetReachesTheApplication) {
  TDBEdit* Continent = AddEdit("Continent", 8);
  TDBNavigator* Navigator = AddNavigator();
  Table->Open();
  ASSERT_TRUE(FocusAsUser(Continent->GetHandle()));
  TypeAsUser("!");
  // The "!" is still only in the edit at this point. Post must first carry it into the field, or
  // the constraint would test the old, valid value.
  Click(*Navigator, nbPost);
  EXPECT_EQ(Errors, std::vector<std::string>{"Country is not in the American Continent"});
  EXPECT_EQ(Table->GetState(), dsEdit) << "the refused record stays in edit state";
  EXPECT_EQ(Continent->GetText(), "South America!");
}

TEST_F(DBCtrlsTest, DeleteAsksFirstAndDeletesOnlyOnYes) {
  TDBEdit* Name = AddEdit("Name", 8);
  TDBNavigator* Navigator = AddNavigator();
  Table->Open();
  TMessageBoxSeen Seen;
  AnswerNextMessageBox(Seen, "&No");
  Click(*Navigator, nbDelete);
  EXPECT_EQ(Seen.Title, "Confirm");
  EXPECT_EQ(Seen.Text, "Delete record?");
  // Compared as sets, so the order of the buttons does not matter.
  EXPECT_EQ(std::set<std::string>(Seen.Buttons.begin(), Seen.Buttons.end()),
            (std::set<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(Table->GetRecordCount(), 4) << "No keeps the record";
  EXPECT_EQ(NameInFile(1), "Argentina");

  // An arranged answer serves one box only, so the second delete needs its own.
  AnswerNextMessageBox(Seen, "&Yes");
  Click(*Navigator, nbDelete);
  EXPECT_EQ(Table->GetRecordCount(), 3);
  EXPECT_EQ(NameInFile(1), "(no row)");
  EXPECT_EQ(Name->GetText(), "Bolivia");

  // No box is answered now: one would wait for ever.
  Navigator->SetConfirmDelete(false);
  Click(*Navigator, nbDelete);
  EXPECT_EQ(Table->GetRecordCount(), 2) << "without ConfirmDelete nothing is asked";
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, ConfirmDeleteIsStoredOnlyWhenOff) {
  struct TCase {
    bool ConfirmDelete;
    bool Written;
  };
  // True is the default and leaves no line in the text; False must be written, or it would be lost
  // on reading.
  for (const TCase& Case : {TCase{true, false}, TCase{false, true}}) {
    TForm Root(nullptr);
    Root.SetName("Root");
    auto* Navigator = new TDBNavigator(&Root);
    Navigator->SetName("Nav");
    Navigator->SetConfirmDelete(Case.ConfirmDelete);
    const std::string Text = WriteComponentDefinition(Root);
    EXPECT_EQ(Text.find("ConfirmDelete = False") != std::string::npos, Case.Written) << Text;

    // A fresh form has no navigator yet, so the one found below was created from the text, with
    // ConfirmDelete left at its default if the text omits it.
    TForm Read(nullptr);
    ReadComponentDefinitionInto(Read, Text);
    // The cast gives null both for a missing component and for one of another class, so one check
    // covers the two.
    const auto* ReadBack = dynamic_cast<TDBNavigator*>(Read.FindComponent("Nav"));
    ASSERT_NE(ReadBack, nullptr) << Text;
    EXPECT_EQ(ReadBack->GetConfirmDelete(), Case.ConfirmDelete);
  }
}

TEST_F(DBCtrlsTest, EscapeDropsWhatWasTypedAndShowsTheStoredValue) {
  TDBEdit* Name = AddEdit("Name", 8);
  Table->Open();
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  TypeAsUser("xyz");
  ASSERT_EQ(Name->GetText(), "Argentinaxyz");
  PressKeyAsUser(Name->GetHandle(), "Key_Escape");
  EXPECT_EQ(Name->GetText(), "Argentina");
  // Enter would write the typed text if the edit still held it as a pending change.
  PressKeyAsUser(Name->GetHandle(), "Key_Return");
  Table->Post();
  EXPECT_EQ(NameInFile(1), "Argentina") << "nothing of the dropped text is written";
  EXPECT_TRUE(Errors.empty());
}

TEST_F(DBCtrlsTest, AfterAFailedPostLeavingTheEditShowsTheFieldsText) {
  TDBEdit* Name = AddEdit("Name", 8);
  TDBEdit* Area = AddEdit("Area", 40);
  TDBNavigator* Navigator = AddNavigator();
  Table->Open();
  ASSERT_TRUE(FocusAsUser(Area->GetHandle()));
  TypeAsUser("x");
  // The click leaves the focus in Area, so the refused text "2780400x" stays there to be
  // corrected.
  Click(*Navigator, nbPost);
  ASSERT_EQ(Errors.size(), 1u) << "the refused number is reported";
  EXPECT_EQ(Area->GetText(), "2780400x") << "kept for the user to correct while focused";

  // Leaving tries to write the text once more, which fails again and adds the second error; only
  // then does the edit return to the field's value.
  ASSERT_TRUE(FocusAsUser(Name->GetHandle()));
  EXPECT_EQ(Area->GetText(), "2,780,400") << "what the record holds, in its display format";
  EXPECT_DOUBLE_EQ(Table->FieldByName("Area")->GetAsFloat(), 2780400);
  EXPECT_EQ(Errors.size(), 2u) << "leaving tells that the typed text was dropped";
  Table->Post();
  // The area is stored as a floating-point number, so SQLite returns it with ".0".
  EXPECT_EQ(Query("SELECT Area FROM \"country.db\" WHERE rowid = 1"), "2780400.0");
}

}  // namespace tests
