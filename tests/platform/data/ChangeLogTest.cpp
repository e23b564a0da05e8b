/*
 * Writes to the country table by SQL and checks what arrives in two places: the rows of
 * zorv_change_log, and the count and current record of a table that is already open. SetUp creates
 * the countries, makes them followable and opens the table, in that order. An entry of the log
 * combines an operation letter (I, U or D) with a row id, so the tests can compare a series of
 * changes as one short string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/Application.h"
#include "platform/data/Table.h"
#include "platform/data/private/SampleDatabase.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/data/LiveFollowCases.h"

namespace tests {

using namespace zorv;

namespace {

// The countries made followable through the change log, open on Bolivia (2 of 4), while other
// connections write to them. Nothing here calls Refresh.
class ChangeLogTest : public TDatabaseFixture {
 protected:
  void SetUp() override {
    Application->Initialize();
    TDatabaseFixture::SetUp();
    CreateCountries();
    // The table has to exist by now, since a missing one is an error.
    MakeTableFollowable("TESTDB", "country.db");
    Table = NewTable();
    Table->Open();
    // On the second record, a position that was kept can be told from a jump back to the first.
    Table->Next();
  }

  std::string Position() const {
    return std::to_string(Table->GetRecNo()) + " of " + std::to_string(Table->GetRecordCount());
  }
  std::string Shown(const char* FieldName) const {
    return Table->FieldByName(FieldName)->GetAsString();
  }
  // Joins the SQL of the schema objects in name order, so an added or altered table or trigger
  // changes the result. Objects without SQL of their own are skipped by group_concat.
  std::string Schema() const {
    return Query(
        "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)");
  }

  TTable* Table = nullptr;
};

}  // namespace

TEST_F(ChangeLogTest, AnotherConnectionsCommitReachesTheCountAndTheCurrentRecord) {
  // The cases are shared, so the way to write to the database is passed in as a function.
  ExpectLiveFollowCases(*Table, [&](const std::string& Sql) { Execute(Sql); });
}

TEST_F(ChangeLogTest, MakingATableFollowableAgainChangesNothing) {
  const std::string Before = Schema();
  // Makes sure the compared text really includes the log; otherwise the equality below would prove
  // little.
  EXPECT_NE(Before.find("zorv_change_log"), std::string::npos);
  MakeTableFollowable("TESTDB", "country.db");
  EXPECT_EQ(Schema(), Before);
  Execute("INSERT INTO \"country.db\" (Name) VALUES ('Peru')");
  EXPECT_EQ(Query("SELECT group_concat(Operation || ' ' || TableName) FROM zorv_change_log"),
            "I country.db")
      << "one trigger, one change";
}

TEST_F(ChangeLogTest, EachRowOfAStatementIsLoggedAndAKeyUpdateIsADeleteAndAnInsert) {
  // Argentina and Bolivia sort before 'C' and give U1 U2. Moving Chile from row 4 to 10 gives D4
  // I10, and deleting Canada gives D3.
  Execute(
      "UPDATE \"country.db\" SET Capital = upper(Capital) WHERE Name < 'C';"
      "UPDATE \"country.db\" SET rowid = 10 WHERE Name = 'Chile';"
      "BEGIN; DELETE FROM \"country.db\"; ROLLBACK;"
      "DELETE FROM \"country.db\" WHERE Name = 'Canada'");
  EXPECT_EQ(Query("SELECT group_concat(Operation || RowId, ' ') FROM "
                  "(SELECT * FROM zorv_change_log ORDER BY Seq)"),
            "U1 U2 D4 I10 D3")
      << "the rolled-back delete left nothing";
}

TEST_F(ChangeLogTest, TheLogKeepsItsNewestTenThousandChanges) {
  // The 12000 inserts are numbered 1 to 12000, of which the log keeps 2001 to 12000. With the four
  // countries the table then holds 12004 records.
  Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000)"
      " INSERT INTO \"country.db\" (Name) SELECT 'c' || i FROM n");
  EXPECT_EQ(Query("SELECT count(*) || ' ' || max(Seq) FROM zorv_change_log"), "10000 12000");
  EXPECT_TRUE(EventsBring([&] { return Position() == "2 of 12004"; }))
      << "a table that fell behind what the log keeps reads its records anew: " << Position();
  EXPECT_EQ(Shown("Name"), "Bolivia");
}

TEST_F(ChangeLogTest, AMissingTableIsNamedInTheError) {
  EXPECT_EQ(DatabaseErrorOf([&] { MakeTableFollowable("TESTDB", "nowhere"); }),
            "Cannot make table 'nowhere' of database 'TESTDB' (" + DatabaseFile +
                ") followable: no such table");
}

TEST_F(ChangeLogTest, TheSampleDatabaseWritesTheLog) {
  const std::string Sample = (Folder / "sample.sqlite").string();
  CreateSampleDatabase(Sample);
  // The temporary connection closes at the end of this statement, so the log is read through a new
  // one.
  TSqliteConnection(Sample, false).Execute("DELETE FROM \"country.db\" WHERE Name = 'Cuba'");
  TSqliteConnection Connection(Sample, false);
  TSqliteStatement Log(Connection, "SELECT Operation || RowId FROM zorv_change_log");
  ASSERT_TRUE(Log.Step());
  // Cuba is row 7 of the sample data, and its delete is the first entry logged.
  EXPECT_EQ(Log.GetText(0), "D7");
}

}  // namespace tests
