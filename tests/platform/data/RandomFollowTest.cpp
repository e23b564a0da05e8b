#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/data/Table.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/data/FollowerView.h"

namespace tests {

using namespace zorv;

namespace {

constexpr int Writers = 3;
constexpr int Followers = 4;

// Several connections write to the table "items" of an SQLite file while several tables of this
// program follow it; with the change log (followable) or without it (read anew).
class RandomFollowTest : public TDatabaseFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Application->Initialize();
    TDatabaseFixture::SetUp();
    Execute("CREATE TABLE items (Id INTEGER PRIMARY KEY, Val TEXT)");
    if (GetParam())
      MakeTableFollowable("TESTDB", "items");
    for (int I = 0; I < Writers; ++I)
      WriterConnections.push_back(std::make_unique<TSqliteConnection>(DatabaseFile, false));
    for (int I = 0; I < Followers; ++I) {
      Tables.push_back(NewTable("items"));
      Tables.back()->Open();
    }
  }

  void TearDown() override {
    WriterConnections.clear();
    TDatabaseFixture::TearDown();
  }

  TItemRows FreshRows() const {
    TSqliteConnection Connection(DatabaseFile, false);
    TSqliteStatement Rows(Connection, "SELECT Id, Val FROM items ORDER BY Id");
    TItemRows Result;
    while (Rows.Step())
      Result.emplace_back(Rows.GetInteger(0), Rows.GetText(1));
    return Result;
  }

  std::vector<std::unique_ptr<TSqliteConnection>> WriterConnections;
  std::vector<TTable*> Tables;
};

}  // namespace

TEST_P(RandomFollowTest, EveryFollowerShowsWhatAFreshQueryGives) {
  RunRandomFollow(
      // More rows at once than the change log keeps.
      TestSeed(29), 250, Writers, "DELETE FROM items", 12000, Tables,
      [&](int Writer, const std::string& Sql) {
        WriterConnections[static_cast<size_t>(Writer)]->Execute(Sql);
      },
      [&] { return FreshRows(); });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheChangeLog, RandomFollowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& Info) {
                           return Info.param ? "ChangeLog" : "ReadAnew";
                         });

}  // namespace tests
