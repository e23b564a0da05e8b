/*
 * Checks that a status bar's data panels follow the dataset behind its data source. The tests
 * attach, detach or destroy one side, or move and edit the table, then compare two things: the
 * texts the panels show and the rectangles the bar has asked to repaint. Repaint requests pile up
 * in the bar's update region, so a test calls Painted just before the step it measures.
 */
#include "component/private/StatusbarDataLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarTesting.h"
#include "DataBarFixture.h"

namespace tests {

using namespace zorv;

namespace {

// A bar with a state, a record count and a field panel, and the table open on Argentina.
class DataLinkTest : public DataBarFixture {
 protected:
  // The table opens while the bar is still unattached, so each test chooses when the panels first
  // see data.
  void SetUp() override {
    DataBarFixture::SetUp();
    State = AddPanel(psDataState);
    Count = AddPanel(psRecCount);
    Field = AddPanel(psFieldValue, "Name");
    Table->Open();
  }

  TPanelItem* State = nullptr;
  TPanelItem* Count = nullptr;
  TPanelItem* Field = nullptr;
};

using Shown_t = std::vector<std::string>;
// The field panel has no text when off, so only the marker with its trailing space is left of it.
const Shown_t Off{"disabled Inactive", "disabled Inactive", "disabled "};

}  // namespace

TEST_F(DataLinkTest, AttachingToAnOpenDatasetShowsItAtOnce) {
  Painted();
  Bar->SetDataSource(Source);
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Argentina"}));
  // Whole vectors are compared, so a further rectangle or another order fails too.
  EXPECT_EQ(Repainted(), RectsOf({State, Count, Field})) << "each panel once";
}

TEST_F(DataLinkTest, DetachingTurnsTheDataPanelsOff) {
  Bar->SetDataSource(Source);
  Painted();
  Bar->SetDataSource(nullptr);
  EXPECT_EQ(Shown(), Off);
  EXPECT_EQ(Repainted(), RectsOf({State, Count, Field}));
  Table->Next();
  EXPECT_EQ(Shown(), Off) << "the dataset is no longer followed";
}

TEST_F(DataLinkTest, FreeingTheDataSourceDetachesTheBar) {
  Bar->SetDataSource(Source);
  Painted();
  // The fixture's Source dangles from here on and must not be used again.
  delete Source;
  EXPECT_EQ(Bar->GetDataSource(), nullptr);
  EXPECT_EQ(Shown(), Off) << "refreshed at once";
  EXPECT_EQ(Repainted(), RectsOf({State, Count, Field}));
}

TEST_F(DataLinkTest, DestroyingAnAttachedBarLeavesTheDatasetWorking) {
  Bar->SetDataSource(Source);
  int Changes = 0;
  Source->OnDataChange = TDataChangeEvent([&](TObject*, TField*) { ++Changes; });
  Bar.reset();
  Table->Next();
  EXPECT_EQ(Changes, 1);
  Table->Close();
  EXPECT_EQ(Source->GetState(), dsInactive);
  // The handler refers to the local Changes, so it is removed before that variable goes out of
  // scope.
  Source->OnDataChange = {};
}

TEST_F(DataLinkTest, AFieldEditShowsOnceTheRecordIsLeftOrPosted) {
  Bar->SetDataSource(Source);
  Table->Edit();
  EXPECT_EQ(Shown(), (Shown_t{"Edit", "1 of 4", "Argentina"}));
  Table->FieldByName("Name")->SetAsString("Atlantis");
  EXPECT_EQ(Shows(Field), "Argentina") << "a field edit alone refreshes nothing";
  Table->Post();
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Atlantis"}));
  Table->Next();
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "2 of 4", "Bolivia"})) << "scrolling refreshes";
  Table->Edit();
  Table->FieldByName("Name")->SetAsString("Bermuda");
  // Both new names sort where the old ones stood, Bermuda between Atlantis and Canada, so the
  // record numbers hold even in name order.
  Table->Prior();
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Atlantis"})) << "leaving posts the edit";
  Table->Next();
  EXPECT_EQ(Shows(Field), "Bermuda");
}

TEST_F(DataLinkTest, EditingChangesRefreshTheStateAndFieldPanelsButNotTheRecordCount) {
  Bar->SetDataSource(Source);
  // Panels disabled by hand act as markers: a refresh enables them again, so one still disabled
  // was not refreshed.
  for (TPanelItem* Panel : {State, Count, Field})
    Panel->SetEnabled(false);
  Painted();
  Table->Edit();
  EXPECT_EQ(Shown(), (Shown_t{"Edit", "disabled 1 of 4", "Argentina"}));
  EXPECT_EQ(Repainted(), RectsOf({State, Field}));

  Painted();
  Table->Cancel();
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Argentina"}))
      << "leaving the edit state changes the data as well";
  // The field panel was enabled by the edit and its text is the same, so it asks for no repaint.
  EXPECT_EQ(Repainted(), RectsOf({State, Count}));
}

// Built on the plain fixture, because the three panels of DataLinkTest would show up in Shown as
// well.
TEST_F(DataBarFixture, FieldPanelsShowColumnsWhoseNamesNeedQuotingWithTheirValuesWhole) {
  Execute(R"(CREATE TABLE "order ""details"" select" ("unit price" TEXT, "say ""when""" TEXT,
                                                       "from" TEXT, "Ünïcode ✓" TEXT))");
  const std::vector<std::string> Columns = {"unit price", "say \"when\"", "from", "Ünïcode ✓"};
  // The length is given because a plain C string would end at the NUL: 3 + 1 + 6 = 10 bytes.
  const std::vector<std::string> Values = {"O'Brien's \"best\"", std::string("nul\0inside", 10),
                                           "x'); DROP TABLE \"country.db\"; --", "Ñandú — 東京"};
  TTable* Odd = NewTable("order \"details\" select");
  Odd->Open();
  Odd->Append();
  for (size_t I = 0; I < Columns.size(); ++I)
    Odd->FieldByName(Columns[I])->SetAsString(Values[I]);
  Odd->Post();
  Odd->Close();

  for (const std::string& Column : Columns)
    AddPanel(psFieldValue, Column);
  Source->SetDataSet(Odd);
  Bar->SetDataSource(Source);
  Odd->Open();
  EXPECT_EQ(Shown(), Values) << "read back from the file and shown as stored";
  EXPECT_EQ(Query("SELECT count(*) FROM \"country.db\""), "4");
  EXPECT_EQ(Query("SELECT hex(\"say \"\"when\"\"\") FROM \"order \"\"details\"\" select\""),
            "6E756C00696E73696465")
      << "the NUL is stored, not cut";
}

}  // namespace tests
