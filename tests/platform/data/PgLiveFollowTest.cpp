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

// The notices Listener heard once it heard Count of them, or those it heard within the wait.
std::vector<std::string> HeardNotices(TPgConnection& Listener, size_t Count) {
  std::vector<std::string> Heard;
  EventsBring([&] {
    for (std::string& Notice : Listener.TakeNotices())
      Heard.push_back(std::move(Notice));
    Listener.Execute("SELECT 1");
    return Heard.size() >= Count;
  });
  return Heard;
}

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
  Listener.Listen(Channel, [] {});
  for (const char* Transaction :
       {"UPDATE \"country.db\" SET Name = 'Bolivia2' WHERE Name = 'Bolivia'",
        "UPDATE \"country.db\" SET Area = 1 WHERE Name = 'Chile'",
        "INSERT INTO \"country.db\" (Name) SELECT 'n' || i FROM generate_series(1, 300) i",
        "BEGIN; DELETE FROM \"country.db\" WHERE Name = 'Canada'; ROLLBACK",
        "TRUNCATE \"country.db\""})
    Execute(Transaction);
  EXPECT_EQ(HeardNotices(Listener, 4),
            (std::vector<std::string>{
                R"({"n" : "1", "d" : [["Bolivia"]], "i" : [["Bolivia2"]], "u" : []})",
                R"({"n" : "1", "d" : [], "i" : [], "u" : [["Chile"]]})", "*", "*"}))
      << "the rolled-back delete sent nothing";
}

// The notices of statements at the limit of what a notice lists, and of a table without a
// primary key, whose notices can only say that it changed.
class PgChangeNoticeTest : public TPgDatabaseFixture {};

TEST_F(PgChangeNoticeTest, ANoticeListsUpTo250KeysAndATableWithoutKeySaysOnlyThatItChanged) {
  Execute("CREATE TABLE keyed (Id integer PRIMARY KEY); CREATE TABLE unkeyed (Id integer)");
  MakeTableFollowable("TESTDB", "keyed");
  MakeTableFollowable("TESTDB", "unkeyed");
  const auto HeardOn = [&](const std::string& Table, const std::vector<std::string>& Statements,
                           size_t Count) {
    TPgConnection Listener = Connect();
    Listener.Listen("zorv_table_" + Query("SELECT '" + Table + "'::regclass::oid"), [] {});
    for (const std::string& Statement : Statements)
      Execute(Statement);
    return HeardNotices(Listener, Count);
  };
  const std::vector<std::string> Keyed = HeardOn(
      "keyed",
      {"INSERT INTO keyed SELECT generate_series(1, 250)", "DELETE FROM keyed WHERE Id > 249",
       "INSERT INTO keyed SELECT generate_series(250, 500)",
       "UPDATE keyed SET Id = Id WHERE Id < 0", "DELETE FROM keyed"},
      4);
  std::string AllListed = R"({"n" : "1", "d" : [], "i" : [)";
  for (int Key = 1; Key <= 250; ++Key)
    AllListed += (Key > 1 ? ", \n " : "") + ("[\"" + std::to_string(Key) + "\"]");
  AllListed += R"(], "u" : []})";
  ASSERT_EQ(Keyed.size(), 4u);
  EXPECT_EQ(Keyed[0], AllListed);
  EXPECT_EQ(Keyed[1], R"({"n" : "1", "d" : [["250"]], "i" : [], "u" : []})");
  EXPECT_EQ(Keyed[2], "*") << "251 rows";
  EXPECT_EQ(Keyed[3], "*") << "500 rows; the update of none sent nothing";
  EXPECT_EQ(HeardOn("unkeyed",
                    {"INSERT INTO unkeyed VALUES (1)", "UPDATE unkeyed SET Id = 2 WHERE Id < 0",
                     "UPDATE unkeyed SET Id = 2", "DELETE FROM unkeyed"},
                    3),
            (std::vector<std::string>{"*", "*", "*"}))
      << "the server sends identical notices of different transactions each";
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
