#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "platform/data/private/SqliteConnection.h"

namespace tests {

using namespace zorv;

// The message of the EDatabaseError that Action raises, or "no error".
template <class F>
std::string DatabaseErrorOf(F&& Action) {
  try {
    Action();
  } catch (const EDatabaseError& E) {
    return E.what();
  }
  return "no error";
}

// A temporary folder holding a database file registered as the alias "TESTDB", and a form that
// owns the components a test makes. The form goes before the folder.
class TDatabaseFixture : public testing::Test {
 protected:
  void SetUp() override {
    std::string Template = (std::filesystem::temp_directory_path() / "zorv-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(Template.data()), nullptr);
    Folder = Template;
    DatabaseFile = (Folder / "test.sqlite").string();
    RegisterDatabaseAlias("TESTDB", DatabaseFile);
  }

  void TearDown() override {
    Form.reset();
    UnregisterDatabaseAlias("TESTDB");
    std::filesystem::remove_all(Folder);
  }

  // Runs SQL on the test database through a connection of its own, as another program would.
  void Execute(const std::string& Sql) const { TSqliteConnection(DatabaseFile, true).Execute(Sql); }

  // A small table of countries in a table name that needs quoting.
  void CreateCountries() const {
    Execute(R"sql(
      CREATE TABLE "country.db" (Name VARCHAR(24), Capital VARCHAR(24), Continent VARCHAR(24),
                                 Area REAL, Population INTEGER);
      INSERT INTO "country.db" VALUES
        ('Argentina', 'Buenos Aires', 'South America', 2780400, 46044703),
        ('Bolivia', 'Sucre', 'South America', 1098581, 10059856),
        ('Canada', 'Ottawa', 'North America', 9984670, 36991981),
        ('Chile', 'Santiago', 'South America', 756102, 17574003);
    )sql");
  }

  // A closed table of the test database, owned by the form.
  TTable* NewTable(const std::string& TableName = "country.db") const {
    auto* Table = new TTable(Form.get());
    Table->SetDatabaseName("TESTDB");
    Table->SetTableName(TableName);
    return Table;
  }

  // Makes the test database file read-only for everyone, or writable again.
  void SetDatabaseReadOnly(bool ReadOnly) const {
    namespace fs = std::filesystem;
    fs::permissions(Folder, fs::perms::all);
    fs::permissions(DatabaseFile, ReadOnly ? fs::perms::owner_read | fs::perms::group_read |
                                                 fs::perms::others_read
                                           : fs::perms::all);
  }

  // The message of the EDatabaseError that Action raises, or "no error". A test run by root
  // runs Action as an ordinary user, for whom file permissions hold.
  template <class F>
  static std::string DatabaseErrorAsUser(F&& Action) {
    const bool Root = geteuid() == 0;
    if (Root && seteuid(65534) != 0)
      return "cannot run as an ordinary user";
    const std::string Error = DatabaseErrorOf(Action);
    if (Root && seteuid(0) != 0)
      std::abort();
    return Error;
  }

  // Opens DataSet on the test database made read-only.
  void OpenReadOnly(TDataSet* DataSet) const {
    SetDatabaseReadOnly(true);
    ASSERT_EQ(DatabaseErrorAsUser([&] { DataSet->Open(); }), "no error");
  }

  // A data source of DataSet, owned by the form.
  TDataSource* NewSource(TDataSet* DataSet) const {
    auto* Source = new TDataSource(Form.get());
    Source->SetDataSet(DataSet);
    return Source;
  }

  // The value of one SQL expression, read straight from the file.
  std::string Query(const std::string& Sql) const {
    TSqliteConnection Connection(DatabaseFile, false);
    TSqliteStatement Statement(Connection, Sql);
    return Statement.Step() ? Statement.GetText(0) : "(no row)";
  }

  std::filesystem::path Folder;
  std::string DatabaseFile;
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>(nullptr);
};

}  // namespace tests
