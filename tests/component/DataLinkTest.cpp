#include "component/StatusbarDataLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarTesting.h"
#include "DataBarFixture.h"

namespace {

// A bar with a state, a record count and a field panel, and the table open on Argentina.
class DataLinkTest : public DataBarFixture {
 protected:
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
const Shown_t Off{"disabled Inactive", "disabled Inactive", "disabled "};

}  // namespace

TEST_F(DataLinkTest, AttachingToAnOpenDatasetShowsItAtOnce) {
  Painted();
  Bar->SetDataSource(Source);
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Argentina"}));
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
  Table->Prior();
  EXPECT_EQ(Shown(), (Shown_t{"Browse", "1 of 4", "Atlantis"})) << "leaving posts the edit";
  Table->Next();
  EXPECT_EQ(Shows(Field), "Bermuda");
}

TEST_F(DataLinkTest, EditingChangesRefreshTheStateAndFieldPanelsButNotTheRecordCount) {
  Bar->SetDataSource(Source);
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
  EXPECT_EQ(Repainted(), RectsOf({State, Count}));
}
