#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/data/Table.h"
#include "tests/platform/data/FollowerView.h"
#include "tests/platform/data/PgDatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

constexpr int Writers = 3;
constexpr int Followers = 4;

// Several sessions write to the table "items" while several tables of this program follow it
// through the notices that list keys.
class PgRandomFollowTest : public TPgDatabaseFixture {
 protected:
  void SetUp() override {
    Application->Initialize();
    TPgDatabaseFixture::SetUp();
    Execute("CREATE TABLE items (Id integer PRIMARY KEY, Val text)");
    MakeTableFollowable("TESTDB", "items");
    Reader = std::make_unique<TPgConnection>(ConnectionString, DefaultLockTimeout());
    for (int I = 0; I < Writers; ++I)
      WriterConnections.push_back(
          std::make_unique<TPgConnection>(ConnectionString, DefaultLockTimeout()));
    for (int I = 0; I < Followers; ++I) {
      Tables.push_back(NewTable("items"));
      Tables.back()->Open();
    }
  }

  void TearDown() override {
    WriterConnections.clear();
    Reader.reset();
    TPgDatabaseFixture::TearDown();
  }

  TItemRows FreshRows() const {
    const TPgResult Rows = Reader->Execute("SELECT Id, Val FROM items ORDER BY Id");
    TItemRows Result;
    for (int Row = 0; Row < Rows.GetRowCount(); ++Row)
      Result.emplace_back(std::stoll(Rows.GetText(Row, 0)), Rows.GetText(Row, 1));
    return Result;
  }

  // The connection of the fresh queries.
  std::unique_ptr<TPgConnection> Reader;
  std::vector<std::unique_ptr<TPgConnection>> WriterConnections;
  std::vector<TTable*> Tables;
};

}  // namespace

TEST_F(PgRandomFollowTest, EveryFollowerShowsWhatAFreshQueryGives) {
  RunRandomFollow(
      // More rows at once than a notice lists.
      TestSeed(29), 250, Writers, "TRUNCATE items", 300, Tables,
      [&](int Writer, const std::string& Sql) {
        WriterConnections[static_cast<size_t>(Writer)]->ExecuteScript(Sql);
      },
      [&] { return FreshRows(); });
}

}  // namespace tests
