#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/controls/Application.h"
#include "platform/data/private/PgTable.h"
#include "tests/platform/data/PgDatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

using namespace std::chrono_literals;

// The countries with the change-notice trigger, open on Bolivia (2 of 4), while another session
// writes to them. Nothing here calls Refresh.
class PgLiveFollowTest : public TPgDatabaseFixture {
 protected:
  void SetUp() override {
    // The table follows other sessions from the event loop, which runs once the application's
    // window system has started.
    Application->Initialize();
    TPgDatabaseFixture::SetUp();
    CreateCountries();
    Execute(ChangeNoticeSql("\"country.db\""));
    Table = NewTable();
    Table->Open();
    Table->Next();
  }

  // Runs the event loop until Condition holds, for at most five seconds.
  static bool EventsBring(const std::function<bool()>& Condition) {
    const auto Deadline = std::chrono::steady_clock::now() + 5s;
    while (!Condition()) {
      if (std::chrono::steady_clock::now() > Deadline)
        return false;
      Application->ProcessMessages();
      std::this_thread::sleep_for(2ms);
    }
    return true;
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

TEST_F(PgLiveFollowTest, AnotherSessionsCommitReachesTheCountAndTheCurrentRecord) {
  struct TCase {
    const char* What;
    const char* Sql;
    const char* Position;
    const char* Name;
    const char* Capital;
  };
  // Each case starts where the one before it left the table; the records are in key order.
  const TCase Cases[] = {
      {"an insert after the current record",
       "INSERT INTO \"country.db\" (Name, Capital) VALUES ('Uruguay', 'Montevideo')", "2 of 5",
       "Bolivia", "Sucre"},
      {"a delete before it", "DELETE FROM \"country.db\" WHERE Name = 'Argentina'", "1 of 4",
       "Bolivia", "Sucre"},
      {"an update of it", "UPDATE \"country.db\" SET Capital = 'La Paz' WHERE Name = 'Bolivia'",
       "1 of 4", "Bolivia", "La Paz"},
      {"a delete of it: the next record becomes current",
       "DELETE FROM \"country.db\" WHERE Name = 'Bolivia'", "1 of 3", "Canada", "Ottawa"},
      {"a delete of every record", "DELETE FROM \"country.db\"", "0 of 0", "", ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    Execute(Case.Sql);
    EXPECT_TRUE(EventsBring([&] {
      return Position() == Case.Position && Shown("Capital") == Case.Capital;
    })) << "the table is at "
        << Position();
    EXPECT_EQ(Shown("Name"), Case.Name);
  }
}

TEST_F(PgLiveFollowTest, ARecordInEditKeepsTheUsersValues) {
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

}  // namespace tests
