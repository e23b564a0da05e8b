/*
 * Checks what a table does when the database refuses a write: no room to grow, a file that may not
 * be written, a broken constraint or a text too long for its column. The lack of room is imitated
 * with a page limit, which SQLite applies to connections opened during a scope. The tests check
 * that the message names the file or the fields, that the user's values stay in the record, and,
 * where the cause can be removed, that the same Post then succeeds.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/data/DB.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// The page limit that LimitNewConnections gives each connection opened meanwhile.
int PageLimit = 0;

// SQLite calls this for each connection as it opens, with no argument for the caller's data, so
// the limit comes from the global. The limit belongs to the connection and is not stored in the
// file. An error code returned here makes the opening fail.
int ApplyPageLimit(sqlite3* Database, const char**, const sqlite3_api_routines*) {
  const std::string Sql = "PRAGMA max_page_count = " + std::to_string(PageLimit);
  return sqlite3_exec(Database, Sql.c_str(), nullptr, nullptr, nullptr);
}

// Connections opened while the scope lasts may grow their database to Pages pages at most, as
// if the disk were full there.
class TPageLimitScope {
 public:
  explicit TPageLimitScope(int Pages) {
    PageLimit = Pages;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&ApplyPageLimit));
  }
  // Ends the registration only: a connection opened in the scope keeps its limit for as long as it
  // lives.
  ~TPageLimitScope() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&ApplyPageLimit));
  }
  // A copy would end the registration when destroyed, while the first scope was still running.
  TPageLimitScope(const TPageLimitScope&) = delete;
  TPageLimitScope& operator=(const TPageLimitScope&) = delete;
};

class WriteFailureTest : public TDatabaseFixture {
 protected:
  std::string Shown(TDataSet* Table, const char* FieldName) const {
    return Table->FieldByName(FieldName)->GetAsString();
  }
};

}  // namespace

TEST_F(WriteFailureTest, AFullDatabaseFailsThePostByNameAndTakesItOnceThereIsRoom) {
  CreateCountries();
  // Takes up pages that can be given back later, so that the test can make room without raising
  // the limit.
  Execute("CREATE TABLE filler (Data BLOB); INSERT INTO filler VALUES (zeroblob(20000))");
  TTable* Table = NewTable();
  {
    // The limit equals the present size, so the table's connection cannot add a single page. The
    // page count is read before the scope begins.
    const TPageLimitScope Full(std::stoi(Query("PRAGMA page_count")));
    Table->Open();
  }
  const std::string Error = DatabaseErrorOf([&] {
    // The first records may still fit into partly filled pages. The loop ends when Post throws,
    // long before 1000, and the error leaves the lambda with the failed record still open.
    for (int I = 0; I < 1000; ++I) {
      Table->Append();
      Table->FieldByName("Name")->SetAsString("Country " + std::to_string(I));
      Table->FieldByName("Capital")->SetAsString(std::string(24, 'c'));
      Table->Post();
    }
  });
  EXPECT_EQ(Error, "the database file '" + DatabaseFile +
                       "' is full: its disk has no room left or it reached its size limit");
  ASSERT_EQ(Table->GetState(), dsInsert);
  // Which record meets the limit depends on the free space, so its name is read back from the
  // table.
  const std::string Refused = Shown(Table, "Name");
  EXPECT_EQ(Shown(Table, "Capital"), std::string(24, 'c')) << "the user's values are kept";
  EXPECT_EQ(Query("SELECT count(*) FROM \"country.db\" WHERE Name = '" + Refused + "'"), "0");
  EXPECT_EQ(Query("PRAGMA integrity_check"), "ok");

  // The dropped table's pages become free inside the file, so the pending record fits although the
  // limit still holds.
  Execute("DROP TABLE filler");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "no error") << "once space is freed";
  EXPECT_EQ(Query("SELECT count(*) FROM \"country.db\" WHERE Name = '" + Refused + "'"), "1");
}

// The refusal comes when a change is begun, before any value can be typed, and the table stays in
// browse; moving and reading are unaffected.
TEST_F(WriteFailureTest, ADatabaseTheUserCannotWriteCannotBeModified) {
  CreateCountries();
  TTable* Table = NewTable();
  OpenReadOnly(Table);
  EXPECT_FALSE(Table->GetCanModify());
  const std::function<void()> Changes[] = {[&] { Table->Edit(); }, [&] { Table->Insert(); },
                                           [&] { Table->Append(); }, [&] { Table->Delete(); }};
  for (const auto& Change : Changes) {
    EXPECT_EQ(DatabaseErrorOf(Change), "Cannot modify a read-only dataset");
    EXPECT_EQ(Table->GetState(), dsBrowse);
  }
  EXPECT_EQ(Shown(Table, "Name"), "Argentina");
  Table->Next();
  EXPECT_EQ(Shown(Table, "Name"), "Bolivia") << "it reads as before";
  Table->Close();
  EXPECT_FALSE(Table->GetCanModify()) << "a closed table cannot be modified either";
}

TEST_F(WriteFailureTest, AFileMadeReadOnlyWhileOpenFailsThePostByNameAndTakesItOnceWritable) {
  CreateCountries();
  TTable* Table = NewTable();
  Table->Open();
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  // Done after Open and Edit, so the table began as modifiable and only Post can discover the
  // change.
  SetDatabaseReadOnly(true);
  EXPECT_EQ(DatabaseErrorAsUser([&] { Table->Post(); }),
            "the database file '" + DatabaseFile + "' cannot be written: it was made read-only");
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown(Table, "Capital"), "Rosario");
  EXPECT_EQ(Query("SELECT Capital FROM \"country.db\" WHERE Name = 'Argentina'"), "Buenos Aires");

  SetDatabaseReadOnly(false);
  EXPECT_EQ(DatabaseErrorAsUser([&] { Table->Post(); }), "no error");
  EXPECT_EQ(Query("SELECT Capital FROM \"country.db\" WHERE Name = 'Argentina'"), "Rosario");
}

TEST_F(WriteFailureTest, ConstraintFailuresNameTheFields) {
  Execute(
      "CREATE TABLE people (Name TEXT NOT NULL UNIQUE, First TEXT, Last TEXT, "
      "UNIQUE (First, Last));"
      "INSERT INTO people VALUES ('ada', 'Ada', 'Byron')");
  TTable* Table = NewTable("people");
  auto* Name = new TStringField(Form.get());
  Name->SetFieldName("Name");
  // Messages use the display label where one is set, so errors about the Name column speak of
  // Login. First and Last have none and appear under their column names.
  Name->SetDisplayLabel("Login");
  Name->SetDataSet(Table);
  for (const char* Column : {"First", "Last"}) {
    auto* Field = new TStringField(Form.get());
    Field->SetFieldName(Column);
    Field->SetDataSet(Table);
  }
  Table->Open();
  struct TCase {
    const char* Name;
    const char* First;
    const char* Error;
  };
  // Each row breaks one rule: no Name at all, a Name already taken, and a new Name with the pair
  // Ada Byron already taken.
  const TCase Cases[] = {
      {nullptr, "Grace", "Field 'Login' must have a value"},
      {"ada", "Grace", "A record with this Login already exists"},
      {"ab", "Ada", "A record with this First and Last already exists"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Error);
    Table->Append();
    if (C.Name)
      Table->FieldByName("Name")->SetAsString(C.Name);
    Table->FieldByName("First")->SetAsString(C.First);
    Table->FieldByName("Last")->SetAsString("Byron");
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), C.Error);
    EXPECT_EQ(Table->GetState(), dsInsert);
    // Without this the next Append would first try to post the refused record and fail again.
    Table->Cancel();
  }
  EXPECT_EQ(Query("SELECT count(*) FROM people"), "1");
}

TEST_F(WriteFailureTest, AStringFieldRefusesAValueLongerThanItsSize) {
  Execute("CREATE TABLE t (Code VARCHAR(4), Note TEXT)");
  TTable* Table = NewTable("t");
  Table->Open();
  Table->Append();
  TField* Code = Table->FieldByName("Code");
  struct TCase {
    std::string Value;
    const char* Error;
  };
  const TCase Cases[] = {
      {"abcd", "no error"},
      {"\u00e9\u00e9\u00e9\u00e9", "no error"},  // four characters of two bytes each
      {"abcde", "Field 'Code' takes at most 4 characters; the value has 5"},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9",
       "Field 'Code' takes at most 4 characters; the value has 5"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Value);
    // Puts in a known valid value first, so that a refused one can be seen to leave it untouched.
    Code->SetAsString("ok");
    EXPECT_EQ(DatabaseErrorOf([&] { Code->SetAsString(C.Value); }), C.Error);
    EXPECT_EQ(Code->GetAsString(), C.Error == std::string("no error") ? C.Value : "ok")
        << "a refused value is not taken, not even cut";
  }
  // The limit holds for numbers as well: 12345 turns into a text of five characters.
  EXPECT_EQ(DatabaseErrorOf([&] { Code->SetAsFloat(12345); }),
            "Field 'Code' takes at most 4 characters; the value has 5");
  // Fills Code to its limit in characters, though it takes 8 bytes, to show that the post accepts
  // it too.
  Code->SetAsString("\u00e9\u00e9\u00e9\u00e9");
  Table->FieldByName("Note")->SetAsString(std::string(5000, 'n'));
  Table->Post();
  EXPECT_EQ(Query("SELECT Code || length(Note) FROM t"), "\u00e9\u00e9\u00e9\u00e95000")
      << "a column without a width takes any length";
}

}  // namespace tests
