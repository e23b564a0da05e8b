/*
 * Tests that opening a table through the sample alias fills the test database with the demo
 * countries and their triggers, and does so once. The fixture redirects the alias to the test's
 * own database through an environment variable, and a catalog query counts the rows and triggers.
 * One test opens the table twice in a row, the other releases two threads together from behind a
 * lock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/data/private/SampleDatabase.h"
#include "tests/platform/data/PgDatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

using namespace std::chrono_literals;

// DBDEMOS stands for the test database through ZORV_DBDEMOS, as the demo on a server sets it.
class PgSampleTest : public TPgDatabaseFixture {
 protected:
  void SetUp() override {
    TPgDatabaseFixture::SetUp();
    // The last argument replaces a value already in the environment. TearDown unsets the variable,
    // which would otherwise outlive the fixture.
    setenv("ZORV_DBDEMOS", ConnectionString.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZORV_DBDEMOS");
    TPgDatabaseFixture::TearDown();
  }

  std::string CountriesAndTriggers() const {
    // The doubled backslashes reach the server as \_, so LIKE matches a real underscore there and
    // not just any character.
    return Query(
        "SELECT (SELECT count(*) FROM \"country.db\") || ' countries, ' ||"
        " (SELECT count(*) FROM pg_trigger WHERE tgrelid = '\"country.db\"'::regclass"
        " AND tgname LIKE 'zorv\\_notify\\_%') || ' triggers'");
  }
};

}  // namespace

TEST_F(PgSampleTest, OpeningTheSampleMakesTheCountriesWithTheirTriggerOnce) {
  for (int Opening = 1; Opening <= 2; ++Opening) {
    TTable* Table = NewTable("country.db", SampleDatabaseAlias.data());
    Table->Open();
    EXPECT_EQ(Table->GetRecordCount(), 18) << "opening " << Opening;
    EXPECT_EQ(Table->FieldByName("Name")->GetAsString(), "Argentina");
    Table->Last();
    EXPECT_EQ(Table->FieldByName("Capital")->GetAsString(), "Caracas");
    EXPECT_EQ(Table->FieldByName("Population")->GetAsString(), "27227930");
    EXPECT_TRUE(Table->GetCanModify());
    Table->Close();
  }
  EXPECT_EQ(CountriesAndTriggers(), "18 countries, 4 triggers");
}

TEST_F(PgSampleTest, TwoProgramsOpeningTheSampleAtOnceMakeItOnce) {
  // This session holds the sample's lock until both openings wait for it, so they start
  // creating at the same moment.
  TPgConnection Holder = Connect();
  Holder.Execute("SELECT pg_advisory_lock(hashtext($1))", {SampleLockName});
  std::string Failures[2];
  std::thread Openings[2];
  for (int Index = 0; Index < 2; ++Index)
    Openings[Index] = std::thread([&Failures, Index] {
      // An exception leaving the thread's function would end the program, so its text goes into
      // the thread's own slot, which is read after the join.
      try {
        DatabaseAliasFile(SampleDatabaseAlias);
      } catch (const std::exception& E) {
        Failures[Index] = E.what();
      }
    });
  const auto Deadline = std::chrono::steady_clock::now() + 1500ms;
  while (Query("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted") !=
             "2" &&
         std::chrono::steady_clock::now() < Deadline)
    std::this_thread::sleep_for(2ms);
  // to_regclass gives NULL for a missing table instead of an error, so "t" shows that neither
  // thread created anything before the lock was released.
  EXPECT_EQ(Query("SELECT to_regclass('\"country.db\"') IS NULL"), "t");
  Holder.Execute("SELECT pg_advisory_unlock(hashtext($1))", {SampleLockName});
  for (std::thread& Opening : Openings)
    Opening.join();
  EXPECT_EQ(Failures[0], "");
  EXPECT_EQ(Failures[1], "");
  EXPECT_EQ(CountriesAndTriggers(), "18 countries, 4 triggers");
}

}  // namespace tests
