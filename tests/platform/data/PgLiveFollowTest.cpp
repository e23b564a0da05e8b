#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/controls/Application.h"
#include "platform/data/private/PgTable.h"
#include "tests/platform/data/LiveFollowCases.h"
#include "tests/platform/data/PgDatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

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
  for (const TLiveFollowCase& Case : LiveFollowCases) {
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

TEST_F(PgLiveFollowTest, AFollowedServerThatCameBackIsListenedToAndReadAgainByItself) {
  // The server goes away under the idle table; the table tries to connect anew by itself,
  // and once the server is back reads what changed while nobody listened.
  Server().Stop();
  EXPECT_FALSE(EventsBring([] { return false; }, std::chrono::milliseconds(1500)));
  Server().Start();
  Execute("UPDATE \"country.db\" SET Capital = 'La Paz' WHERE Name = 'Bolivia'");
  EXPECT_TRUE(EventsBring([&] { return Shown("Capital") == "La Paz"; }, std::chrono::seconds(10)));
}

}  // namespace tests
