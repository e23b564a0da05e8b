/*
 * Checks a table against trouble from outside its own connection: locks held by a second
 * connection in the same process, changes not yet committed, and a database file removed while
 * open. Writes must fail with a message that names the file and must keep the edit, while reading
 * goes on. The tests therefore follow a failure with checks of state and field values, then remove
 * the cause or cancel the edit and go on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/data/DB.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// The table of the test countries, open on Argentina, while another connection may take the
// database's file. Locks are waited for 20 ms only, so a locked file fails at once.
class TableFaultTest : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    // SetLockTimeout returns the former value. It is kept because the setting reaches beyond this
    // fixture's table, and TearDown puts it back for the tests that follow.
    FSavedTimeout = SetLockTimeout(20);
    CreateCountries();
    Table = NewTable();
    Table->Open();
  }
  void TearDown() override {
    SetLockTimeout(FSavedTimeout);
    TDatabaseFixture::TearDown();
  }

  std::string Shown(const char* FieldName) const {
    return Table->FieldByName(FieldName)->GetAsString();
  }
  void EditCapital(const std::string& Value) {
    Table->Edit();
    Table->FieldByName("Capital")->SetAsString(Value);
  }
  std::string StoredCapital(const std::string& Country) const {
    return Query("SELECT Capital FROM \"country.db\" WHERE Name = '" + Country + "'");
  }
  std::string Locked() const {
    return "the database is busy: the database file '" + DatabaseFile +
           "' is locked by another connection";
  }

  TTable* Table = nullptr;

 private:
  int FSavedTimeout = 0;
};

}  // namespace

TEST_F(TableFaultTest, APostRefusedByAnotherConnectionsLockSaysSoAndKeepsTheEdit) {
  struct TCase {
    const char* What;
    const char* Lock;
  };
  const TCase Cases[] = {
      {"a writer holding an exclusive transaction", "BEGIN EXCLUSIVE"},
      {"a writer whose transaction has not written yet", "BEGIN IMMEDIATE"},
  };
  // The capitals differ because the first pass leaves Rosario stored; posting Rosario again in the
  // second could not show that anything was written.
  const std::string Capitals[] = {"Rosario", "Viedma"};
  for (size_t I = 0; I < std::size(Cases); ++I) {
    SCOPED_TRACE(Cases[I].What);
    const std::string Before = StoredCapital("Argentina");
    TSqliteConnection Other(DatabaseFile, false);
    Other.Execute(Cases[I].Lock);
    EditCapital(Capitals[I]);
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), Locked());
    EXPECT_EQ(Table->GetState(), dsEdit) << "the record stays in edit";
    EXPECT_TRUE(Table->GetModified());
    EXPECT_EQ(Shown("Capital"), Capitals[I]);
    // Close has to post the pending edit first, so it meets the same lock and must leave the table
    // open.
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Close(); }), Locked())
        << "closing posts first, and keeps the edit when that fails";
    EXPECT_TRUE(Table->GetActive());

    // The other transaction changed nothing, so committing it only releases the lock, and the
    // stored capital must still be the one read before.
    Other.Execute("COMMIT");
    EXPECT_EQ(StoredCapital("Argentina"), Before) << "nothing of the failed post was stored";
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "no error") << "once the lock is gone";
    EXPECT_EQ(StoredCapital("Argentina"), Capitals[I]);
  }
  EXPECT_EQ(Query("SELECT count(*) FROM \"country.db\""), "4");
}

TEST_F(TableFaultTest, AWriterInTheMiddleOfATransactionBlocksNoReader) {
  // Moves to Bolivia, record 2, from which the first case below starts.
  Table->Next();
  TSqliteConnection Other(DatabaseFile, false);
  Other.Execute(
      "BEGIN EXCLUSIVE; UPDATE \"country.db\" SET Capital = 'Toronto' WHERE Name = 'Canada';"
      "INSERT INTO \"country.db\" (Name) VALUES ('Peru')");
  struct TCase {
    const char* What;
    std::function<void()> Action;
    int RecNo;
    const char* Name;
  };
  // The cases run in order, each from where the last one stopped: 2, Next to 3, Refresh stays on
  // 3, Last to 4, Prior to 3, First to 1.
  const TCase Cases[] = {{"Next", [&] { Table->Next(); }, 3, "Canada"},
                         {"Refresh", [&] { Table->Refresh(); }, 3, "Canada"},
                         {"Last", [&] { Table->Last(); }, 4, "Chile"},
                         {"Prior", [&] { Table->Prior(); }, 3, "Canada"},
                         {"First", [&] { Table->First(); }, 1, "Argentina"}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(DatabaseErrorOf(C.Action), "no error");
    EXPECT_EQ(Table->GetRecNo(), C.RecNo);
    EXPECT_EQ(Table->GetRecordCount(), 4) << "the uncommitted record is not seen";
    EXPECT_EQ(Shown("Name"), C.Name);
    if (Shown("Name") == "Canada") {
      EXPECT_EQ(Shown("Capital"), "Ottawa") << "the uncommitted change is not seen";
    }
  }
  Other.Execute("COMMIT");
  // The commit alone does not change what the table shows; after Refresh it counts 4 + 1 records,
  // and two steps from Argentina reach Canada.
  Table->Refresh();
  EXPECT_EQ(Table->GetRecordCount(), 5);
  Table->Next();
  Table->Next();
  EXPECT_EQ(Shown("Capital"), "Toronto");
}

TEST_F(TableFaultTest, ARemovedDatabaseFileFailsThePostByNameAndKeepsTheEdit) {
  EditCapital("Rosario");
  Table->Post();
  // On POSIX systems an open file stays usable after its name is removed, so a write could seem to
  // succeed and be lost with the file. The post has to notice this and refuse.
  std::filesystem::remove(DatabaseFile);
  Table->Next();
  EXPECT_EQ(Shown("Name"), "Bolivia") << "what was open can still be browsed";
  EditCapital("La Paz");
  const std::string Removed =
      "the database file '" + DatabaseFile + "' was removed or moved while it was open";
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), Removed);
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown("Capital"), "La Paz");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Close(); }), Removed);
  EXPECT_TRUE(Table->GetActive());

  // Without Cancel, Close would try to post again and fail as it did above.
  Table->Cancel();
  Table->Close();
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Open(); }),
            "Cannot open table 'country.db' of database 'TESTDB' (" + DatabaseFile +
                "): unable to open database file");
  // SQLite by default creates a file that is missing, which would hide the loss behind an empty
  // database.
  EXPECT_FALSE(std::filesystem::exists(DatabaseFile)) << "no empty database takes its place";
}

}  // namespace tests
