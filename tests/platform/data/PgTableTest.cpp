/*
 * Tests table datasets against a running PostgreSQL server, from column kinds, key order and
 * navigation to conflicts, locks, rights, lost connections and failed openings. A test usually
 * creates its table with SQL, opens it through the fixture, acts on it as a program would and
 * compares the fields and position with what a direct query finds. Failures are taken as text
 * through DatabaseErrorOf, often followed by checks that the position and the edit survived. Steps
 * within a test build on the rows and the position left by the steps before them, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/data/DB.h"
#include "tests/platform/data/ConflictCases.h"
#include "tests/platform/data/PgDatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// A table of the test countries on the test server.
class PgTableTest : public TPgDatabaseFixture {
 protected:
  // The table opens on the first of four records, which in key order are Argentina, Bolivia,
  // Canada and Chile. The record numbers expected in the tests follow from this order.
  TTable* OpenCountries() {
    CreateCountries();
    TTable* Table = NewTable();
    Table->Open();
    return Table;
  }
  // Country goes into the SQL text as it stands, so it must not contain a single quote.
  std::string StoredCapital(const std::string& Country) const {
    return Query("SELECT Capital FROM \"country.db\" WHERE Name = '" + Country + "'");
  }
  static std::string Shown(const TDataSet* Table, const char* FieldName) {
    return Table->FieldByName(FieldName)->GetAsString();
  }
};

}  // namespace

TEST_F(PgTableTest, ColumnsBecomeFieldsOfTheirKind) {
  // The values sit at the edges of their kinds: 9007199254740993 is 2^53 + 1, which a double
  // cannot hold, 'xy' is shorter than its char(3), and quantity is a domain that has to be treated
  // as its base type integer.
  Execute(R"sql(
    CREATE DOMAIN quantity AS integer;
    CREATE TABLE kinds (id integer PRIMARY KEY, small smallint, big bigint, amount numeric(10,2),
      ratio real, precise double precision, stock quantity, note text, code varchar(8),
      fixed char(3), flag boolean, day date, moment timestamp, missing integer);
    INSERT INTO kinds VALUES (7, -3, 9007199254740993, 12.50, 0.25, 2.5e-7, 40, 'long text',
      'AB-12', 'xy', true, '2024-02-29', '2024-02-29 13:45:10', NULL);
  )sql");
  TTable* Table = NewTable("kinds");
  Table->Open();
  struct TCase {
    const char* Column;
    TFieldType Kind;
    int Size;  // of a string field
    const char* Shown;
  };
  // Numbers are shown with up to 15 significant digits, so big loses its last ones and 12.50 loses
  // its zero. Text without a declared length has size 0, and char(3) keeps the blank that pads it.
  const TCase Cases[] = {
      {"id", ftFloat, 0, "7"},
      {"small", ftFloat, 0, "-3"},
      {"big", ftFloat, 0, "9.00719925474099e+15"},
      {"amount", ftFloat, 0, "12.5"},
      {"ratio", ftFloat, 0, "0.25"},
      {"precise", ftFloat, 0, "2.5e-07"},
      {"stock", ftFloat, 0, "40"},
      {"note", ftString, 0, "long text"},
      {"code", ftString, 8, "AB-12"},
      {"fixed", ftString, 3, "xy "},
      {"flag", ftString, 0, "true"},
      {"day", ftString, 0, "2024-02-29"},
      {"moment", ftString, 0, "2024-02-29 13:45:10"},
      {"missing", ftFloat, 0, ""},
  };
  // An assertion that ends the test here, because a missing column would make the lookups by name
  // below pointless.
  ASSERT_EQ(Table->GetFieldCount(), static_cast<int>(std::size(Cases)));
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Column);
    const TField* Field = Table->FieldByName(C.Column);
    EXPECT_EQ(Field->GetDataType(), C.Kind);
    // The cast gives null for a field that is not a string field, so the size is compared for
    // string fields only.
    if (const auto* Text = dynamic_cast<const TStringField*>(Field)) {
      EXPECT_EQ(Text->GetSize(), C.Size);
    }
    EXPECT_EQ(Field->GetAsString(), C.Shown);
  }

  // What is written back is read back the same.
  Table->Edit();
  Table->FieldByName("flag")->SetAsString("false");
  Table->FieldByName("day")->SetAsString("2025-01-31");
  Table->FieldByName("amount")->SetAsFloat(0.1);
  // One third has no short decimal form: it comes back as the same double only if about 17
  // significant digits are sent, more than the 15 that are shown.
  Table->FieldByName("precise")->SetAsFloat(1.0 / 3);
  Table->Post();
  Table->Refresh();
  EXPECT_EQ(Shown(Table, "flag"), "false");
  EXPECT_EQ(Shown(Table, "day"), "2025-01-31");
  EXPECT_EQ(Table->FieldByName("amount")->GetAsFloat(), 0.1);
  EXPECT_EQ(Table->FieldByName("precise")->GetAsFloat(), 1.0 / 3);
  // Had the post written the field's double back, the column would now hold 9007199254740992.
  EXPECT_EQ(Query("SELECT big FROM kinds"), "9007199254740993") << "an unedited column is kept";
}

TEST_F(PgTableTest, RecordsAreInKeyOrderAndNavigationTracksRecNo) {
  TTable* Table = OpenCountries();
  EXPECT_EQ(Table->GetRecordCount(), 4);
  struct TStep {
    std::function<int()> Action;
    int Moved;
    int RecNo;
    bool Bof;
    bool Eof;
    const char* Name;
  };
  // Each step starts where the one before ended. A move past an end is cut short and sets the flag
  // of that end: MoveBy(-10) from record 3 moves -2 and sets Bof, MoveBy(5) from record 3 moves 1
  // and sets Eof. The steps with a comma expression return a fixed number, so their check lies in
  // the position, the flags and the name.
  const TStep Steps[] = {
      {[&] { return Table->MoveBy(0); }, 0, 1, true, false, "Argentina"},
      {[&] { return (Table->Next(), 1); }, 1, 2, false, false, "Bolivia"},
      {[&] { return (Table->Last(), 2); }, 2, 4, false, true, "Chile"},
      {[&] { return Table->MoveBy(1); }, 0, 4, false, true, "Chile"},
      {[&] { return (Table->Prior(), -1); }, -1, 3, false, false, "Canada"},
      {[&] { return Table->MoveBy(-10); }, -2, 1, true, false, "Argentina"},
      {[&] { return Table->MoveBy(2); }, 2, 3, false, false, "Canada"},
      {[&] { return Table->MoveBy(5); }, 1, 4, false, true, "Chile"},
      {[&] { return (Table->First(), 0); }, 0, 1, true, false, "Argentina"},
  };
  for (size_t I = 0; I < std::size(Steps); ++I) {
    SCOPED_TRACE("step " + std::to_string(I));
    EXPECT_EQ(Steps[I].Action(), Steps[I].Moved);
    EXPECT_EQ(Table->GetRecNo(), Steps[I].RecNo);
    EXPECT_EQ(Table->GetBof(), Steps[I].Bof);
    EXPECT_EQ(Table->GetEof(), Steps[I].Eof);
    EXPECT_EQ(Shown(Table, "Name"), Steps[I].Name);
  }
}

TEST_F(PgTableTest, EditInsertAppendDeleteAndRefreshKeepTheKeyOrder) {
  TTable* Table = OpenCountries();
  Table->Next();
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("La Paz");
  Table->FieldByName("Area")->SetAsFloat(1098581.5);
  Table->Post();
  EXPECT_EQ(StoredCapital("Bolivia"), "La Paz");
  // This is the server's own text for 1098581.5, so the fraction was stored too.
  EXPECT_EQ(Query("SELECT Area FROM \"country.db\" WHERE Name = 'Bolivia'"), "1.0985815e+06");

  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Nowhere");
  Table->Cancel();
  EXPECT_EQ(Shown(Table, "Capital"), "La Paz");

  // Brazil goes between Bolivia and Canada whichever way it was started.
  Table->Append();
  // Until it is posted, the new record stands after the four existing ones; the post then moves it
  // to its place by key.
  EXPECT_EQ(Table->GetRecNo(), 5);
  Table->FieldByName("Name")->SetAsString("Brazil");
  Table->Post();
  EXPECT_EQ(Table->GetRecordCount(), 5);
  EXPECT_EQ(Table->GetRecNo(), 3);
  EXPECT_EQ(Shown(Table, "Name"), "Brazil");
  Table->Last();
  Table->Insert();
  Table->FieldByName("Name")->SetAsString("Anguilla");
  Table->Post();
  // Insert was called on the last record, yet Anguilla sorts before Argentina, so the key alone
  // decides the place.
  EXPECT_EQ(Table->GetRecNo(), 1);

  // A changed key moves the record to its new place.
  Table->Edit();
  Table->FieldByName("Name")->SetAsString("Cuba");
  Table->Post();
  // Anguilla leaves place 1 and Cuba sorts after Chile, so the record goes to the end of the six.
  EXPECT_EQ(Table->GetRecNo(), 6);
  EXPECT_EQ(Table->GetRecordCount(), 6);
  Table->Prior();
  EXPECT_EQ(Shown(Table, "Name"), "Chile");

  Table->Delete();
  // The order was Argentina, Bolivia, Brazil, Canada, Chile, Cuba. With Chile gone from place 5,
  // Cuba moves up into it and the number stays the same.
  EXPECT_EQ(Table->GetRecNo(), 5);
  EXPECT_EQ(Shown(Table, "Name"), "Cuba") << "the next record takes the place";
  Table->Delete();
  EXPECT_EQ(Table->GetRecNo(), 4);
  EXPECT_EQ(Shown(Table, "Name"), "Canada") << "after the last, the new last";
  EXPECT_EQ(Table->GetRecordCount(), 4);
  EXPECT_EQ(Query("SELECT string_agg(Name, ',' ORDER BY Name) FROM \"country.db\""),
            "Argentina,Bolivia,Brazil,Canada");

  Execute("INSERT INTO \"country.db\" (Name) VALUES ('Belize'), ('Peru')");
  Table->Refresh();
  EXPECT_EQ(Table->GetRecordCount(), 6);
  // Belize sorts second and pushes Canada from place 4 to 5, while Peru goes behind it. The
  // refresh therefore has to find the record by its key and not by its old number.
  EXPECT_EQ(Table->GetRecNo(), 5) << "the same record, at its new place";
  EXPECT_EQ(Shown(Table, "Name"), "Canada");
}

TEST_F(PgTableTest, AnEmptyTableIsAtBothEndsAndTakesItsFirstRecord) {
  Execute("CREATE TABLE empty (Id integer PRIMARY KEY, Name text)");
  TTable* Table = NewTable("empty");
  Table->Open();
  EXPECT_TRUE(Table->IsEmpty());
  EXPECT_EQ(Table->GetRecNo(), 0);
  EXPECT_EQ(Table->MoveBy(1), 0);
  // With no record to edit, Edit starts a new one, as the state below shows.
  Table->Edit();
  EXPECT_EQ(Table->GetState(), dsInsert);
  Table->FieldByName("Id")->SetAsFloat(1);
  Table->Post();
  EXPECT_EQ(Table->GetRecNo(), 1);
  Table->Delete();
  EXPECT_TRUE(Table->IsEmpty());
  Execute("INSERT INTO empty VALUES (5, 'five'), (3, 'three')");
  Table->Refresh();
  // There was no current record to return to, so the refresh lands on the first by key: 3,
  // although 5 was inserted before it.
  EXPECT_EQ(Table->GetRecNo(), 1);
  EXPECT_EQ(Shown(Table, "Name"), "three");
}

TEST_F(PgTableTest, ANewRecordsEmptyFieldsTakeTheColumnsDefaults) {
  Execute(
      "CREATE TABLE orders (Id serial PRIMARY KEY, Item text NOT NULL,"
      " Placed date DEFAULT '2024-01-01')");
  TTable* Table = NewTable("orders");
  Table->Open();
  for (const char* Item : {"tea", "rice"}) {
    Table->Append();
    Table->FieldByName("Item")->SetAsString(Item);
    Table->Post();
  }
  // The test calls no Refresh, so the post itself must bring back the values that the server
  // filled in. The key is also needed to find the record's place.
  EXPECT_EQ(Table->GetRecNo(), 2);
  EXPECT_EQ(Shown(Table, "Id"), "2") << "the key from the server's sequence";
  EXPECT_EQ(Shown(Table, "Placed"), "2024-01-01");
  Table->First();
  EXPECT_EQ(Shown(Table, "Item"), "tea");
}

TEST_F(PgTableTest, AWriteOverAnotherConnectionsChangeOrDeleteIsRefused) {
  CreateCountries();
  for (const TConflictCase& C : ConflictCases) {
    SCOPED_TRACE(C.What);
    // Every case changes or deletes Argentina, so the row is put back to the same values before
    // the next one.
    Execute(
        "DELETE FROM \"country.db\" WHERE Name = 'Argentina';"
        "INSERT INTO \"country.db\" VALUES ('Argentina', 'Buenos Aires', 'South America', "
        "2780400, 46044703)");
    TTable* Table = NewTable();
    Table->Open();
    if (!C.Deleting) {
      Table->Edit();
      Table->FieldByName("Capital")->SetAsString("Rosario");
    }
    // This runs after the table has read the record and, in an update case, after the edit has
    // begun, so the write below starts from values that are out of date.
    Execute(C.OtherSql);
    EXPECT_EQ(DatabaseErrorOf([&] { C.Deleting ? Table->Delete() : Table->Post(); }), C.Error);
    EXPECT_EQ(StoredCapital("Argentina"), C.CapitalAfter) << "nothing was overwritten";
    Table->Cancel();
    Table->Refresh();
    // When the other connection deleted Argentina, the refresh finds three records and shows
    // Bolivia, now the first of them.
    EXPECT_EQ(Shown(Table, "Name"),
              std::string(C.CapitalAfter) == "(no row)" ? "Bolivia" : "Argentina");
    EXPECT_EQ(Table->GetRecordCount(), std::string(C.CapitalAfter) == "(no row)" ? 3 : 4);
    delete Table;
  }
}

TEST_F(PgTableTest, APostWaitsForARowLockAndThenSaysTheDatabaseIsBusy) {
  TTable* Table = OpenCountries();
  EXPECT_EQ(Table->GetLockTimeout(), DefaultTableLockTimeout);
  // A short timeout keeps the test quick, since the post below waits it out in full.
  Table->SetLockTimeout(50);
  TPgConnection Other = Connect();
  // FOR UPDATE holds back other writers of the row until the transaction ends, but plain reads
  // pass, which the Next and Prior below rely on.
  Other.ExecuteScript("BEGIN; SELECT * FROM \"country.db\" WHERE Name = 'Argentina' FOR UPDATE");
  Table->Next();
  EXPECT_EQ(Shown(Table, "Name"), "Bolivia") << "reading goes on while the other holds a lock";
  Table->Prior();
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }),
            "the database is busy: " + Described() + " is locked by another connection");
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown(Table, "Capital"), "Rosario");

  // The commit releases the row, and the edit that failed is posted again without being typed in
  // anew.
  Other.ExecuteScript("COMMIT");
  Table->Post();
  EXPECT_EQ(StoredCapital("Argentina"), "Rosario");
}

TEST_F(PgTableTest, ConstraintFailuresNameTheField) {
  Execute(R"sql(
    CREATE TABLE people ("Id" integer PRIMARY KEY, "Name" text NOT NULL, "Code" text,
                         "Team" text, "Place" integer, UNIQUE ("Team", "Place"));
    CREATE UNIQUE INDEX people_code ON people ("Code");
    INSERT INTO people VALUES (1, 'Ana', 'A1', 'red', 1);
  )sql");
  TTable* Table = NewTable("people");
  Table->Open();
  // From here on, messages about Code must use this label, while the other fields go by their
  // names.
  Table->FieldByName("Code")->SetDisplayLabel("Staff code");
  struct TCase {
    const char* What;
    std::function<void()> Fill;
    const char* Error;
  };
  // Each case breaks one rule and fills the other required fields, so the error can have only one
  // cause. The existing row holds Id 1, Code A1 and the pair red and 1; the pair case takes a free
  // Id and leaves Code empty.
  const TCase Cases[] = {
      {"a missing value", [&] { Table->FieldByName("Id")->SetAsFloat(2); },
       "Field 'Name' must have a value"},
      {"a taken key",
       [&] {
         Table->FieldByName("Id")->SetAsFloat(1);
         Table->FieldByName("Name")->SetAsString("Bo");
       },
       "A record with this Id already exists"},
      {"a taken value of a unique index, by its label",
       [&] {
         Table->FieldByName("Id")->SetAsFloat(2);
         Table->FieldByName("Name")->SetAsString("Bo");
         Table->FieldByName("Code")->SetAsString("A1");
       },
       "A record with this Staff code already exists"},
      {"a taken pair",
       [&] {
         Table->FieldByName("Id")->SetAsFloat(2);
         Table->FieldByName("Name")->SetAsString("Bo");
         Table->FieldByName("Team")->SetAsString("red");
         Table->FieldByName("Place")->SetAsFloat(1);
       },
       "A record with this Team and Place already exists"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    Table->Append();
    C.Fill();
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), C.Error);
    EXPECT_EQ(Table->GetState(), dsInsert) << "the new record is kept for another try";
    Table->Cancel();
  }
  // Only the row from the setup is left, so no refused record was stored.
  EXPECT_EQ(Query("SELECT count(*) FROM people"), "1");
}

TEST_F(PgTableTest, ARoleWithoutTheRightToUpdateCannotModify) {
  CreateCountries();
  // Roles are shared by all databases of a server, so the name is derived from this test's
  // database to keep it apart from others.
  const std::string Clerk = Database + "_clerk";
  Admin().ExecuteScript("CREATE ROLE " + Clerk + " LOGIN");
  Execute("GRANT SELECT ON \"country.db\" TO " + Clerk);
  RegisterDatabaseAlias("CLERK", Server().ConnectionString(Database, Clerk));
  TTable* Table = NewTable("country.db", "CLERK");
  Table->Open();
  EXPECT_FALSE(Table->GetCanModify());
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Edit(); }), "Cannot modify a read-only dataset");
  Table->Last();
  EXPECT_EQ(Shown(Table, "Name"), "Chile") << "reading is allowed";
  Table->Close();

  // The table was closed before the grant, and the next Open finds the new right.
  Execute("GRANT UPDATE ON \"country.db\" TO " + Clerk);
  Table->Open();
  EXPECT_TRUE(Table->GetCanModify());
  Table->Close();
  UnregisterDatabaseAlias("CLERK");
  // The server refuses to drop a role that still holds rights on a table, so they are revoked
  // first.
  Execute("REVOKE ALL ON \"country.db\" FROM " + Clerk);
  Admin().ExecuteScript("DROP ROLE " + Clerk);
}

// The server stopped, started again and restarted under an open table.
TEST_F(PgTableTest, AServerThatWentAwayFailsByNameKeepsTheEditAndIsReconnected) {
  TTable* Table = OpenCountries();
  const std::string Unreachable = "cannot reach " + Described() + ": ";

  Server().Stop();
  // Only the start of the message is compared, since the reason after it comes from the failed
  // connection attempt.
  const std::string MoveError = DatabaseErrorOf([&] { Table->Next(); });
  EXPECT_EQ(MoveError.substr(0, Unreachable.size()), Unreachable) << MoveError;
  EXPECT_EQ(Table->GetRecNo(), 1);
  EXPECT_EQ(Shown(Table, "Name"), "Argentina") << "the record shown stays";
  // Starting an edit works without the server, because the record shown is already in memory; the
  // post is what needs a connection.
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  const std::string PostError = DatabaseErrorOf([&] { Table->Post(); });
  EXPECT_EQ(PostError.substr(0, Unreachable.size()), Unreachable) << PostError;
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown(Table, "Capital"), "Rosario");

  Server().Start();
  // DatabaseErrorOf gives "no error" when nothing is thrown. The same table posts its kept edit
  // over a new connection, without being closed and opened.
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "no error");
  EXPECT_EQ(StoredCapital("Argentina"), "Rosario");

  // A restart between two operations is not even noticed.
  Server().Stop();
  Server().Start();
  // The restart ended the server's side of the old connection, so Next has to notice that, connect
  // again and still move from Argentina to Bolivia.
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Next(); }), "no error");
  EXPECT_EQ(Shown(Table, "Name"), "Bolivia");
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("La Paz");
  Server().Stop();
  Server().Start();
  // The edit began before the restart, so this post is the first operation to meet the broken
  // connection and must still store the change once connected again.
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "no error");
  EXPECT_EQ(StoredCapital("Bolivia"), "La Paz");
}

TEST_F(PgTableTest, NamesValuesAndConnectionSettingsPassThroughUnchanged) {
  // Inside a quoted SQL name a doubled quote stands for one, so the table is called we"ird; table
  // and its second column Va"lue.
  Execute(R"sql(CREATE TABLE "we""ird; table" ("Key" integer PRIMARY KEY, "Va""lue" text))sql");
  TTable* Table = NewTable("we\"ird; table");
  Table->Open();
  // The value holds a single quote, a double quote, a semicolon and a comment mark. Pasted into a
  // statement it would end the literal early, so it arrives whole only if it is passed as data or
  // fully quoted.
  const std::string Tricky = "O'Brien\"; DROP TABLE \"we\"\"ird; table\"; --";
  Table->Append();
  Table->FieldByName("Key")->SetAsFloat(1);
  Table->FieldByName("Va\"lue")->SetAsString(Tricky);
  Table->Post();
  EXPECT_EQ(Query(R"sql(SELECT "Va""lue" FROM "we""ird; table")sql"), Tricky);
  Table->Close();

  // libpq's settings as given: a URI with its options, and keywords libpq alone knows.
  const std::string Uri = "postgresql:///" + Database + "?host=" + Server().GetSocketFolder() +
                          "&port=" + std::to_string(Server().GetPort()) +
                          "&user=postgres&application_name=order-desk&sslmode=disable";
  // The host part of the URI is empty because a socket folder is a path; it is given as the host
  // option instead.
  RegisterDatabaseAlias("URI", Uri);
  TTable* ByUri = NewTable("we\"ird; table", "URI");
  ByUri->Open();
  EXPECT_EQ(ByUri->FieldByName("Va\"lue")->GetAsString(), Tricky);
  // The server lists a session only while it is connected, so this has to run before ByUri is
  // closed.
  EXPECT_EQ(Query("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'order-desk'"),
            "1");
  ByUri->Close();

  // libpq's options reach the server: a search path finds another table of that name.
  Execute(R"sql(CREATE SCHEMA elsewhere;
    CREATE TABLE elsewhere."we""ird; table" ("Key" integer PRIMARY KEY, "Va""lue" text);
    INSERT INTO elsewhere."we""ird; table" VALUES (9, 'elsewhere'))sql");
  RegisterDatabaseAlias("OPTIONS", ConnectionString + " options='-c search_path=elsewhere'");
  TTable* ByOptions = NewTable("we\"ird; table", "OPTIONS");
  ByOptions->Open();
  // Both schemas have a table of this name, and only the one in the new schema holds this value,
  // so the search path must have taken effect.
  EXPECT_EQ(ByOptions->FieldByName("Va\"lue")->GetAsString(), "elsewhere");
  UnregisterDatabaseAlias("URI");
  UnregisterDatabaseAlias("OPTIONS");
}

TEST_F(PgTableTest, AnUnopenableTableSaysWhyAndNamesTheServer) {
  Execute("CREATE TABLE nokey (Name text)");
  const std::string Prefix = "Cannot open table '%s' of database 'TESTDB' (" + Described() + "): ";
  // Makes a new table for each name and returns the text of the error from opening it.
  const auto Opening = [&](const std::string& Name) {
    return DatabaseErrorOf([&] { NewTable(Name)->Open(); });
  };
  EXPECT_EQ(Opening("nokey"), "Cannot open table 'nokey' of database 'TESTDB' (" + Described() +
                                  "): it has no primary key, which orders its records");
  EXPECT_EQ(Opening("absent"),
            "Cannot open table 'absent' of database 'TESTDB' (" + Described() + "): no such table");
  RegisterDatabaseAlias("GONE", "host=/nonexistent/folder dbname=orders password=s3cret-word");
  const std::string Gone = DatabaseErrorOf([&] { NewTable("t", "GONE")->Open(); });
  const std::string Expected =
      "Cannot open table 't' of database 'GONE' (the database 'orders' "
      "on the server at '/nonexistent/folder'): cannot reach the database "
      "'orders' on the server at '/nonexistent/folder': ";
  // The comparison stops at the length of the expected text, because the system's own reason
  // follows it.
  EXPECT_EQ(Gone.substr(0, Expected.size()), Expected) << Gone;
  EXPECT_EQ(Gone.find("s3cret"), std::string::npos);
  UnregisterDatabaseAlias("GONE");
}

// Moves of every size land where a count from the start says, on a table too big to walk.
TEST_F(PgTableTest, LongMovesLandOnTheRecordTheirPlaceSays) {
  constexpr int Rows = 200'000;
  // Each value is twice its place in key order, so the right value for any record can be worked
  // out from its number without walking the table.
  Execute(
      "CREATE TABLE big (Value integer PRIMARY KEY);"
      "INSERT INTO big SELECT i * 2 FROM generate_series(1, 200000) AS i");
  TTable* Table = NewTable("big");
  Table->Open();
  TField* Value = Table->FieldByName("Value");
  ASSERT_EQ(Table->GetRecordCount(), Rows);
  Table->Last();
  EXPECT_EQ(Table->GetRecNo(), Rows);
  EXPECT_EQ(Value->GetAsFloat(), 2 * Rows);
  // From 200000 this lands on record 100001, whose value is 200002. The full distance is returned
  // because no end was reached.
  EXPECT_EQ(Table->MoveBy(-99'999), -99'999);
  EXPECT_EQ(Value->GetAsFloat(), 2 * Table->GetRecNo());
  // The moves mix short and long distances in both directions and stay inside the table: from
  // 100001 they pass 100998, 100499, 101499, 100499, 160499, 10499 and 10500, and end on 10499.
  for (const int Distance : {997, -499, 1000, -1000, 60'000, -150'000, 1, -1}) {
    SCOPED_TRACE(Distance);
    Table->MoveBy(Distance);
    EXPECT_EQ(Value->GetAsFloat(), 2 * Table->GetRecNo());
  }
  Table->First();
  EXPECT_EQ(Value->GetAsFloat(), 2);
}

}  // namespace tests
