#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "DataBarFixture.h"
#include "platform/controls/Application.h"
#include "tests/platform/data/LiveFollowCases.h"
#include "tests/platform/data/WriterProcess.h"

namespace tests {

using namespace zorv;

namespace {

// The table of countries open on Bolivia (2 of 4) behind a bar that counts the records, while
// another process writes to the database file. Nothing here calls Refresh.
class LiveFollowTest : public DataBarFixture {
 protected:
  void SetUp() override {
    // The table follows other connections from the event loop, which runs once the
    // application's window system has started.
    Application->Initialize();
    DataBarFixture::SetUp();
    Count = AddPanel(psRecCount);
    Bar->SetDataSource(Source);
    Table->Open();
    Table->Next();
  }

  void OtherProcessRuns(const std::string& Sql) const {
    ASSERT_EQ(RunWriterProcess({"sql", DatabaseFile, Sql}), 0) << Sql;
  }
  std::string Shown(const char* FieldName) const {
    return Table->FieldByName(FieldName)->GetAsString();
  }

  TPanelItem* Count = nullptr;
};

}  // namespace

TEST_F(LiveFollowTest, AnotherProcesssCommitReachesTheCountAndTheCurrentRecord) {
  for (const TLiveFollowCase& Case : LiveFollowCases) {
    SCOPED_TRACE(Case.What);
    OtherProcessRuns(Case.Sql);
    EXPECT_TRUE(EventsBring([&] {
      return Count->GetText() == Case.Position && Shown("Capital") == Case.Capital;
    })) << "the bar shows '"
        << Count->GetText() << "'";
    EXPECT_EQ(Shown("Name"), Case.Name);
    EXPECT_EQ(Table->GetState(), dsBrowse);
  }
  EXPECT_TRUE(Table->IsEmpty());
}

// The record being edited keeps the user's values while other commits arrive; Post then decides
// as it always does, and the table takes in the other commits once the record is stored.
TEST_F(LiveFollowTest, ARecordInEditKeepsTheUsersValues) {
  // A second table of this process, on Bolivia too, shows when the commits have arrived.
  auto* Observer = NewTable();
  Observer->Open();
  Observer->Next();
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Cochabamba");
  OtherProcessRuns("INSERT INTO \"country.db\" (Name) VALUES ('Uruguay')");
  ASSERT_TRUE(EventsBring([&] { return Observer->GetRecordCount() == 5; }))
      << "another table of this process sees the commit";
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown("Capital"), "Cochabamba");
  Table->Post();
  EXPECT_TRUE(EventsBring([&] { return Count->GetText() == "2 of 5"; })) << Count->GetText();
  EXPECT_EQ(Shown("Capital"), "Cochabamba");
  EXPECT_EQ(Query("SELECT Capital FROM \"country.db\" WHERE Name = 'Bolivia'"), "Cochabamba");

  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Potosí");
  OtherProcessRuns("UPDATE \"country.db\" SET Capital = 'La Paz' WHERE Name = 'Bolivia'");
  ASSERT_TRUE(
      EventsBring([&] { return Observer->FieldByName("Capital")->GetAsString() == "La Paz"; }));
  EXPECT_EQ(Shown("Capital"), "Potosí");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "The record was changed by another user");
  EXPECT_EQ(Shown("Capital"), "Potosí") << "the refused record keeps the user's value";
  Table->Cancel();
  EXPECT_EQ(Shown("Capital"), "La Paz");
  EXPECT_EQ(Count->GetText(), "2 of 5");
}

// The table's own posts move no change counter: the table is not read anew for them.
TEST_F(LiveFollowTest, ATablesOwnPostIsNotTakenForAnotherUsers) {
  int Changes = 0;
  Source->OnDataChange = TDataChangeEvent([&](TObject*, TField* Field) {
    if (!Field)
      ++Changes;
  });
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("La Paz");
  Table->Post();
  const int AfterPost = Changes;
  OtherProcessRuns("INSERT INTO \"country.db\" (Name) VALUES ('Uruguay')");
  ASSERT_TRUE(EventsBring([&] { return Count->GetText() == "2 of 5"; }));
  EXPECT_EQ(Changes, AfterPost + 1) << "one change heard: the other process's insert";
}

}  // namespace tests
