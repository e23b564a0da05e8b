#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/data/Table.h"
#include "tests/platform/data/LiveFollowCases.h"
#include "tests/platform/data/PgDatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// The trigger of earlier versions, whose notices say only that something changed.
constexpr const char* KeylessTriggerSql = R"sql(
  CREATE OR REPLACE FUNCTION zorv_notify_change() RETURNS trigger LANGUAGE plpgsql AS
    $$ BEGIN PERFORM pg_notify('zorv_table_' || TG_RELID::text, TG_OP); RETURN NULL; END $$;
  CREATE TRIGGER zorv_notify_change AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "country.db"
    FOR EACH STATEMENT EXECUTE FUNCTION zorv_notify_change();
)sql";

// The countries with a change-notice trigger, open on Bolivia (2 of 4), while another session
// writes to them; the trigger lists keys, or is the keyless one of earlier versions (the table
// then reads its records anew). Nothing here calls Refresh.
class PgLiveFollowTest : public TPgDatabaseFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The table follows other sessions from the event loop, which runs once the application's
    // window system has started.
    Application->Initialize();
    TPgDatabaseFixture::SetUp();
    CreateCountries();
    if (GetParam())
      MakeTableFollowable("TESTDB", "country.db");
    else
      Execute(KeylessTriggerSql);
    Table = NewTable();
    Table->Open();
    Table->Next();
  }

  std::string Shown(const char* FieldName) const {
    return Table->FieldByName(FieldName)->GetAsString();
  }
  std::string Position() const {
    return std::to_string(Table->GetRecNo()) + " of " + std::to_string(Table->GetRecordCount());
  }

  TTable* Table = nullptr;
};

}  // namespace

TEST_P(PgLiveFollowTest, AnotherSessionsCommitReachesTheCountAndTheCurrentRecord) {
  ExpectLiveFollowCases(*Table, [&](const std::string& Sql) { Execute(Sql); });
}

TEST_P(PgLiveFollowTest, ARecordInEditKeepsTheUsersValues) {
  // A second table of this process shows when the notices have arrived.
  auto* Observer = NewTable();
  Observer->Open();
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Potosí");
  Execute(
      "UPDATE \"country.db\" SET Capital = 'La Paz' WHERE Name = 'Bolivia';"
      "INSERT INTO \"country.db\" (Name) VALUES ('Uruguay')");
  ASSERT_TRUE(EventsBring([&] { return Observer->GetRecordCount() == 5; }));
  Application->ProcessMessages();
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown("Capital"), "Potosí");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "The record was changed by another user");
  EXPECT_EQ(Shown("Capital"), "Potosí") << "the refused record keeps the user's value";
  Table->Cancel();
  EXPECT_EQ(Shown("Capital"), "La Paz");
  EXPECT_TRUE(EventsBring([&] { return Position() == "2 of 5"; })) << Position();
}

TEST_P(PgLiveFollowTest, MakingATableFollowableReplacesTheKeylessTriggerAndAgainChangesNothing) {
  const auto Triggers = [&] {
    return Query(
        "SELECT string_agg(tgname, ' ' ORDER BY tgname) FROM pg_trigger"
        " WHERE tgrelid = '\"country.db\"'::regclass");
  };
  MakeTableFollowable("TESTDB", "country.db");
  const std::string Made = Triggers();
  EXPECT_EQ(Made, "zorv_notify_delete zorv_notify_insert zorv_notify_truncate zorv_notify_update");
  MakeTableFollowable("TESTDB", "country.db");
  EXPECT_EQ(Triggers(), Made);
  Execute("INSERT INTO \"country.db\" (Name) VALUES ('Uruguay')");
  EXPECT_TRUE(EventsBring([&] { return Position() == "2 of 5"; })) << Position();
}

TEST_P(PgLiveFollowTest, ANoticeListsTheKeysOfAStatementOrSaysThereWereTooMany) {
  TPgConnection Listener = Connect();
  MakeTableFollowable("TESTDB", "country.db");
  const std::string Channel = "zorv_table_" + Query("SELECT '\"country.db\"'::regclass::oid");
  std::vector<std::string> Heard;
  Listener.Listen(Channel, [] {});
  for (const char* Transaction :
       {"UPDATE \"country.db\" SET Name = 'Bolivia2' WHERE Name = 'Bolivia'",
        "UPDATE \"country.db\" SET Area = 1 WHERE Name = 'Chile'",
        "INSERT INTO \"country.db\" (Name) SELECT 'n' || i FROM generate_series(1, 300) i",
        "BEGIN; DELETE FROM \"country.db\" WHERE Name = 'Canada'; ROLLBACK",
        "TRUNCATE \"country.db\""})
    Execute(Transaction);
  ASSERT_TRUE(EventsBring([&] {
    for (std::string& Notice : Listener.TakeNotices())
      Heard.push_back(std::move(Notice));
    Listener.Execute("SELECT 1");
    return Heard.size() >= 4;
  }));
  EXPECT_EQ(Heard, (std::vector<std::string>{
                       R"({"n" : "1", "d" : [["Bolivia"]], "i" : [["Bolivia2"]], "u" : []})",
                       R"({"n" : "1", "d" : [], "i" : [], "u" : [["Chile"]]})", "*", "*"}))
      << "the rolled-back delete sent nothing";
}

TEST_P(PgLiveFollowTest, AFollowedServerThatCameBackIsListenedToAndReadAgainByItself) {
  // The server goes away under the idle table; the table tries to connect anew by itself,
  // and once the server is back reads what changed while nobody listened.
  Server().Stop();
  EXPECT_FALSE(EventsBring([] { return false; }, std::chrono::milliseconds(1500)));
  Server().Start();
  Execute("UPDATE \"country.db\" SET Capital = 'La Paz' WHERE Name = 'Bolivia'");
  EXPECT_TRUE(EventsBring([&] { return Shown("Capital") == "La Paz"; }, std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(KeysOrKeyless, PgLiveFollowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& Info) {
                           return Info.param ? "NoticesListKeys" : "KeylessTrigger";
                         });

}  // namespace tests
