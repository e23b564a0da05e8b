/*
 * Checks the life of the sample database behind the alias DBDEMOS, from the choice of its file to
 * its creation and later reuse. The tests reach it by opening a table, by asking for the alias's
 * file, or by calling the creation directly, and look at the disk afterwards. Environment
 * variables and the registered alias outlast a single statement or test, so a scoped object
 * restores the former and the fixture's teardown drops the latter.
 */
#include "platform/data/private/SampleDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// Sets an environment variable for the life of the object and then puts back what was there.
class TScopedEnv {
 public:
  // The old value is copied before Set runs, since getenv's pointer may not survive a change to
  // the variable. An empty optional means unset, which differs from an empty string, both here and
  // on restoring.
  TScopedEnv(const char* Name, const std::optional<std::string>& Value) : FName(Name) {
    if (const char* Old = std::getenv(Name))
      FOld = Old;
    Set(Value);
  }
  ~TScopedEnv() { Set(FOld); }

 private:
  void Set(const std::optional<std::string>& Value) {
    if (Value)
      setenv(FName, Value->c_str(), 1);
    else
      unsetenv(FName);
  }

  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* FName;
  std::optional<std::string> FOld;
};

class TSampleDatabaseTest : public TDatabaseFixture {
 protected:
  void TearDown() override {
    // A path left registered would win over the environment in a later test that expects no
    // registration.
    UnregisterDatabaseAlias("DBDEMOS");
    TDatabaseFixture::TearDown();
  }
};

}  // namespace

TEST_F(TSampleDatabaseTest, IsCreatedOnFirstOpenWithTheCountriesOfTheAmericas) {
  const auto File = Folder / "not" / "yet" / "DBDEMOS.sqlite";
  RegisterDatabaseAlias("DBDEMOS", File.string());
  auto* Table = new TTable(Form.get());
  Table->SetDatabaseName("DBDEMOS");
  Table->SetTableName("country.db");
  Table->Open();
  EXPECT_TRUE(std::filesystem::exists(File));
  ASSERT_EQ(Table->GetRecordCount(), 18);
  std::vector<std::string> Names;
  for (int I = 0; I < Table->GetFieldCount(); ++I)
    Names.push_back(Table->GetFields(I)->GetFieldName());
  EXPECT_EQ(Names,
            (std::vector<std::string>{"Name", "Capital", "Continent", "Area", "Population"}));
  std::set<std::string> Continents;
  for (; !Table->GetEof(); Table->Next()) {
    Continents.insert(Table->FieldByName("Continent")->GetAsString());
    EXPECT_GT(Table->FieldByName("Area")->GetAsFloat(), 0);
    EXPECT_GT(Table->FieldByName("Population")->GetAsFloat(), 0);
  }
  EXPECT_EQ(Continents, (std::set<std::string>{"North America", "South America"}));

  // The database's own rules refuse a country without a name, and the new record stays.
  Table->Append();
  Table->FieldByName("Capital")->SetAsString("Nowhere");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "Field 'Name' must have a value");
  EXPECT_EQ(Table->GetState(), dsInsert);
  EXPECT_EQ(Table->FieldByName("Capital")->GetAsString(), "Nowhere");
  Table->Cancel();
  EXPECT_EQ(Table->GetRecordCount(), 18);

  // Once there, the sample is the user's: it is not made anew.
  Table->First();
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Changed");
  // No Post precedes this, so the check after reopening also needs Close to save the pending edit.
  Table->Close();
  Table->Open();
  EXPECT_EQ(Table->FieldByName("Capital")->GetAsString(), "Changed");
}

TEST_F(TSampleDatabaseTest, LivesWhereTheCodeThenTheEnvironmentThenTheDataDirectorySay) {
  // Keeps a value set on the machine running the tests from hiding the default path.
  const TScopedEnv NoOverride("ZORV_DBDEMOS", std::nullopt);
  const TScopedEnv DataHome("XDG_DATA_HOME", (Folder / "data").string());
  const auto Default = Folder / "data" / "zorv-statusbar" / "DBDEMOS.sqlite";
  // The lookup alone creates the file, and the alias matches in any letter case.
  EXPECT_EQ(DatabaseAliasFile("dbdemos"), Default.string());
  EXPECT_TRUE(std::filesystem::exists(Default));

  const std::string Configured = (Folder / "configured.sqlite").string();
  {
    const TScopedEnv Override("ZORV_DBDEMOS", Configured);
    EXPECT_EQ(DatabaseAliasFile("DBDEMOS"), Configured);
    const std::string InCode = (Folder / "in-code.sqlite").string();
    // The override is still set here, so this shows that the registration wins.
    RegisterDatabaseAlias("DBDemos", InCode);
    EXPECT_EQ(DatabaseAliasFile("DBDEMOS"), InCode);
  }
  EXPECT_TRUE(std::filesystem::exists(Configured));
}

TEST_F(TSampleDatabaseTest, ACreationThatFailsNamesTheFileAndLeavesNothing) {
  const auto Blocker = Folder / "file";
  std::ofstream(Blocker) << "not a folder";
  const std::string Inside = (Blocker / "DBDEMOS.sqlite").string();
  const std::string Message = DatabaseErrorOf([&] { CreateSampleDatabase(Inside); });
  // Searching back from position 0 can match only at the start, so the reason after the colon
  // stays free.
  EXPECT_EQ(Message.rfind("Cannot create the sample database '" + Inside + "': ", 0), 0u)
      << Message;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}), 1)
      << "only the blocking file is there";
}

}  // namespace tests
