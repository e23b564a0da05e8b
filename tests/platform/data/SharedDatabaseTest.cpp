/*
 * Checks how an open table behaves when a second process locks the same database file or changes
 * its records. The fixture opens the table, then a test either keeps a writer process alive to
 * hold the lock or runs SQL in another process to its end. The test then drives the table and
 * compares three views: the error text, the table's own state and fields, and what a separate
 * query finds stored. A refused write leaves the edit pending, so the tests go on to retry or
 * cancel it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/DB.h"
#include "platform/windows/WindowSystem.h"
#include "tests/platform/data/ConflictCases.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/data/WaitTesting.h"
#include "tests/platform/data/WriterProcess.h"

namespace tests {

using namespace zorv;

namespace {

// The table of the test countries, open on Argentina, while another process uses the file.
class SharedDatabaseTest : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Table = NewTable();
    Table->Open();
  }

  // Runs SQL in another process.
  void OtherProcessRuns(const std::string& Sql) const {
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    ASSERT_EQ(RunWriterProcess({"sql", DatabaseFile, Sql}), 0) << Sql;
  }
  std::string Shown(const char* FieldName) const {
    return Table->FieldByName(FieldName)->GetAsString();
  }
  // Asks the database instead of the table, whose fields may show an edit not yet posted. Country
  // goes into the SQL as it is, so it must hold no apostrophe.
  std::string StoredCapital(const std::string& Country) const {
    return Query("SELECT Capital FROM \"country.db\" WHERE Name = '" + Country + "'");
  }

  TTable* Table = nullptr;
};

}  // namespace

TEST_F(SharedDatabaseTest, AWriteWaitsForAnotherWritersLockAndThenSaysTheFileIsBusy) {
  EXPECT_EQ(Table->GetLockTimeout(), DefaultTableLockTimeout);
  EXPECT_EQ(DefaultTableLockTimeout, 2000);
  Table->SetLockTimeout(50);
  TWriterProcess Holder({"hold", DatabaseFile});
  std::string Line;
  // Blocks until the other process reports. Posting before the lock is held could succeed and make
  // the test pass or fail by chance.
  ASSERT_TRUE(Holder.ReadLine(Line));
  ASSERT_EQ(Line, "L");

  Table->Next();
  EXPECT_EQ(Shown("Name"), "Bolivia") << "reading goes on while the other holds the lock";
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("La Paz");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "the database is busy: the database file '" +
                                                         DatabaseFile +
                                                         "' is locked by another connection");
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Shown("Capital"), "La Paz");
  EXPECT_NE(DatabaseErrorOf([&] { Table->Append(); }), "no error");
  EXPECT_EQ(Table->GetState(), dsEdit) << "leaving the record posts it, and that failed too";

  // The lock lasts until the holder ends. The edit has stayed pending through both failures, so
  // the same Post now succeeds without setting the field again.
  EXPECT_EQ(Holder.Finish(), 0);
  Table->Post();
  EXPECT_EQ(StoredCapital("Bolivia"), "La Paz");
}

TEST_F(SharedDatabaseTest, AWaitForAnotherWritersLockKeepsTheEventLoopRunningAndEscEndsIt) {
  InitializeWindowSystem();
  // Twenty seconds is well above the ten allowed below, so a wait that ends in time was ended by
  // Esc and not by the timeout.
  Table->SetLockTimeout(20000);
  TWriterProcess Holder({"hold", DatabaseFile});
  std::string Line;
  ASSERT_TRUE(Holder.ReadLine(Line));
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  const TEscapeLater Escape(500);
  // Started only after the holder has answered, so the time spent launching the process does not
  // count as a stall.
  const TStallMeter Meter;
  const TClock::time_point Start = TClock::now();
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "the database is busy: the database file '" +
                                                         DatabaseFile +
                                                         "' is locked by another connection");
  EXPECT_LT(TClock::now() - Start, std::chrono::seconds(10)) << "Esc did not end the wait";
  EXPECT_LT(Meter.LongestMs(), StallBoundMs);
  EXPECT_EQ(Shown("Capital"), "Rosario");
  EXPECT_EQ(Holder.Finish(), 0);
  Table->Post();
  EXPECT_EQ(StoredCapital("Argentina"), "Rosario");
}

TEST_F(SharedDatabaseTest, AWriteOverAnotherProcesssChangeOrDeleteIsRefused) {
  for (const TConflictCase& C : ConflictCases) {
    SCOPED_TRACE(C.What);
    // Each case starts from fresh countries: the table is closed before its storage is dropped,
    // and opening it again makes Argentina current.
    Table->Close();
    Execute("DROP TABLE \"country.db\"");
    CreateCountries();
    Table->Open();
    if (!C.Deleting) {
      Table->Edit();
      Table->FieldByName("Capital")->SetAsString("Rosario");
    }
    // Comes after Edit, so the table still holds the record as it was before the other process
    // touched it.
    OtherProcessRuns(C.OtherSql);
    EXPECT_EQ(DatabaseErrorOf([&] { C.Deleting ? Table->Delete() : Table->Post(); }), C.Error);
    EXPECT_EQ(StoredCapital("Argentina"), C.CapitalAfter) << "nothing was overwritten";
    // Query gives "(no row)" when nothing matches. Then the other process deleted Argentina and 3
    // of 4 records remain; otherwise a refused Delete must leave all 4.
    EXPECT_EQ(Query("SELECT count(*) FROM \"country.db\""),
              std::string(C.CapitalAfter) == "(no row)" ? "3" : "4");
    if (!C.Deleting) {
      EXPECT_EQ(Table->GetState(), dsEdit);
      EXPECT_EQ(Shown("Capital"), "Rosario") << "the user's value is kept";
      Table->Cancel();
    }
    Table->Refresh();
    EXPECT_EQ(Table->GetState(), dsBrowse);
    EXPECT_EQ(Table->GetRecordCount(), std::string(C.CapitalAfter) == "(no row)" ? 3 : 4);
    EXPECT_EQ(Shown("Name"), std::string(C.CapitalAfter) == "(no row)" ? "Bolivia" : "Argentina");
    EXPECT_EQ(Shown("Capital"),
              std::string(C.CapitalAfter) == "(no row)" ? "Sucre" : C.CapitalAfter);
  }
}

TEST_F(SharedDatabaseTest, CancelAfterAConflictShowsTheOtherProcesssRecord) {
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  OtherProcessRuns("DELETE FROM \"country.db\" WHERE Name = 'Argentina'");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "The record was deleted by another user");
  // No Refresh is needed: Cancel itself finds Argentina gone, drops to 3 records and moves to
  // Bolivia.
  Table->Cancel();
  EXPECT_EQ(Table->GetState(), dsBrowse);
  EXPECT_EQ(Shown("Name"), "Bolivia");
  EXPECT_EQ(Table->GetRecordCount(), 3);
}

TEST_F(SharedDatabaseTest, RefreshFollowsRecordsOtherProcessesAddedAndRemoved) {
  Table->Last();
  EXPECT_EQ(Table->GetRecNo(), 4);
  OtherProcessRuns(
      "DELETE FROM \"country.db\" WHERE Name IN ('Argentina', 'Bolivia');"
      "INSERT INTO \"country.db\" (Name) VALUES ('Peru'), ('Uruguay'), ('Venezuela')");
  // The table stays on Chile, not on number 4: two records before it went, so it is now 2, and the
  // count is 4 - 2 + 3 = 5.
  Table->Refresh();
  EXPECT_EQ(Shown("Name"), "Chile");
  EXPECT_EQ(Table->GetRecNo(), 2);
  EXPECT_EQ(Table->GetRecordCount(), 5);
  Table->Last();
  EXPECT_EQ(Shown("Name"), "Venezuela");
  EXPECT_EQ(Table->GetRecNo(), 5);
}

}  // namespace tests
