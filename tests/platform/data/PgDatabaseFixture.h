#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/SqlText.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/data/PgTestServer.h"

namespace tests {

using namespace zorv;

// A new database of its own on the shared test server, registered as the alias "TESTDB", and a
// form that owns the components a test makes. The form goes before the database.
class TPgDatabaseFixture : public testing::Test {
 protected:
  void SetUp() override {
    static int Made = 0;
    Database = "zorv_test_" + std::to_string(++Made);
    Admin().ExecuteScript("CREATE DATABASE " + QuoteIdentifier(Database));
    ConnectionString = Server().ConnectionString(Database);
    RegisterDatabaseAlias("TESTDB", ConnectionString);
  }

  void TearDown() override {
    Form.reset();
    UnregisterDatabaseAlias("TESTDB");
    Admin().ExecuteScript("DROP DATABASE " + QuoteIdentifier(Database) + " WITH (FORCE)");
  }

  static TPgTestServer& Server() { return SharedPgTestServer(); }
  static TPgConnection Admin() {
    return TPgConnection(Server().ConnectionString("postgres"), DefaultLockTimeout());
  }

  // Runs SQL on the test database through a connection of its own, as another program would.
  void Execute(const std::string& Sql) const { Connect().ExecuteScript(Sql); }
  TPgConnection Connect() const { return TPgConnection(ConnectionString, DefaultLockTimeout()); }

  // The value of one SQL expression, read through a connection of its own.
  std::string Query(const std::string& Sql) const {
    const TPgResult Result = Connect().Execute(Sql);
    return Result.GetRowCount() > 0 ? Result.GetText(0, 0) : "(no row)";
  }

  // The test countries, keyed by name, in a table name that needs quoting; added out of order,
  // so that only the key orders them.
  void CreateCountries() const {
    Execute(R"sql(
      CREATE TABLE "country.db" (Name VARCHAR(24) PRIMARY KEY, Capital VARCHAR(24),
                                 Continent VARCHAR(24), Area REAL, Population INTEGER);
      INSERT INTO "country.db" VALUES
        ('Chile', 'Santiago', 'South America', 756102, 17574003),
        ('Argentina', 'Buenos Aires', 'South America', 2780400, 46044703),
        ('Canada', 'Ottawa', 'North America', 9984670, 36991981),
        ('Bolivia', 'Sucre', 'South America', 1098581, 10059856);
    )sql");
  }

  // A closed table of the test database, owned by the form.
  TTable* NewTable(const std::string& TableName = "country.db",
                   const std::string& Alias = "TESTDB") const {
    auto* Table = new TTable(Form.get());
    Table->SetDatabaseName(Alias);
    Table->SetTableName(TableName);
    return Table;
  }

  // How errors name the test database and its server.
  std::string Described() const {
    return "the database '" + Database + "' on the server at '" + Server().GetSocketFolder() + "'";
  }

  std::string Database;
  std::string ConnectionString;
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>(nullptr);
};

}  // namespace tests
