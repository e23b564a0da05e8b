#include "platform/data/private/SampleDatabase.h"

#include <unistd.h>

#include <filesystem>

#include "platform/core/SysUtils.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/PgTable.h"
#include "platform/data/private/SqlText.h"
#include "platform/data/private/SqliteChangeLog.h"
#include "platform/data/private/SqliteConnection.h"
#include "platform/data/private/TableConnection.h"

namespace zorv {

namespace {

// The sample data: the 18 largest countries of the Americas by area. Central American and
// Caribbean countries count as North America. Areas are in square kilometres; populations are
// the counts of each country's most recent national census at the time of writing.
struct TSampleCountry {
  const char* Name;
  const char* Capital;
  const char* Continent;
  int64_t Area;
  int64_t Population;
};

constexpr TSampleCountry SampleCountries[] = {
    {"Argentina", "Buenos Aires", "South America", 2780400, 46044703},
    {"Bolivia", "Sucre", "South America", 1098581, 10059856},
    {"Brazil", "Brasília", "South America", 8515767, 203062512},
    {"Canada", "Ottawa", "North America", 9984670, 36991981},
    {"Chile", "Santiago", "South America", 756102, 17574003},
    {"Colombia", "Bogotá", "South America", 1141748, 48258494},
    {"Cuba", "Havana", "North America", 109884, 11167325},
    {"Ecuador", "Quito", "South America", 283561, 16938986},
    {"Guyana", "Georgetown", "South America", 214969, 747884},
    {"Honduras", "Tegucigalpa", "North America", 112492, 8303771},
    {"Mexico", "Mexico City", "North America", 1964375, 126014024},
    {"Nicaragua", "Managua", "North America", 130373, 5142098},
    {"Paraguay", "Asunción", "South America", 406752, 6109903},
    {"Peru", "Lima", "South America", 1285216, 31237385},
    {"Suriname", "Paramaribo", "South America", 163820, 541638},
    {"United States", "Washington, D.C.", "North America", 9833520, 331449281},
    {"Uruguay", "Montevideo", "South America", 176215, 3286314},
    {"Venezuela", "Caracas", "South America", 916445, 27227930},
};

constexpr const char* SampleTable = "country.db";

// The same statements make the table on both engines.
std::string CreateTableSql() {
  return "CREATE TABLE " + QuoteIdentifier(SampleTable) +
         " (Name VARCHAR(24) NOT NULL PRIMARY KEY, Capital VARCHAR(24), Continent VARCHAR(24),"
         " Area INTEGER, Population INTEGER)";
}

// Marker is the engine's parameter sign: SQLite's "?" or PostgreSQL's "$", numbered from 1.
std::string InsertSql(char Marker) {
  std::string Sql = "INSERT INTO " + QuoteIdentifier(SampleTable) +
                    " (Name, Capital, Continent, Area, Population) VALUES (";
  for (int Number = 1; Number <= 5; ++Number)
    Sql += (Number > 1 ? ", " : "") + std::string(1, Marker) + std::to_string(Number);
  return Sql + ")";
}

void FillSqlite(TSqliteConnection& Database) {
  Database.Execute("BEGIN");
  Database.Execute(CreateTableSql());
  TSqliteStatement Insert(Database, InsertSql('?'));
  for (const TSampleCountry& Country : SampleCountries) {
    Insert.Reset();
    Insert.BindText(1, Country.Name);
    Insert.BindText(2, Country.Capital);
    Insert.BindText(3, Country.Continent);
    Insert.BindInteger(4, Country.Area);
    Insert.BindInteger(5, Country.Population);
    Insert.Step();
  }
  Database.Execute(SqliteChangeLogSql(SampleTable, "rowid"));
  Database.Execute("COMMIT");
}

// Makes the table with its live-follow trigger in one transaction unless it is there, under an
// advisory lock of the transaction, so that programs opening the sample at once wait for the
// first to commit and then find the table whole.
void FillServer(TPgConnection& Server) {
  Server.ExecuteScript("BEGIN");
  Server.Execute("SELECT pg_advisory_xact_lock(hashtext($1))", {SampleLockName});
  const std::string Table = QuoteIdentifier(SampleTable);
  if (Server.Execute("SELECT to_regclass($1) IS NULL", {Table}).GetText(0, 0) == "t") {
    Server.ExecuteScript(CreateTableSql());
    const std::string Insert = InsertSql('$');
    for (const TSampleCountry& Country : SampleCountries)
      Server.Execute(Insert, {Country.Name, Country.Capital, Country.Continent,
                              std::to_string(Country.Area), std::to_string(Country.Population)});
    Server.ExecuteScript(ChangeNoticeSql(Table));
  }
  Server.ExecuteScript("COMMIT");
}

}  // namespace

void CreateSampleDatabase(const std::string& Path) {
  namespace fs = std::filesystem;
  // The database is written under a name of this process's own and then renamed into place,
  // so an interrupted creation never leaves a half-filled sample behind.
  const fs::path Target(Path);
  const fs::path Partial = Target.string() + ".part" + std::to_string(getpid());
  std::error_code Ignored;
  try {
    if (Target.has_parent_path())
      fs::create_directories(Target.parent_path());
    fs::remove(Partial, Ignored);
    {
      TSqliteConnection Database(Partial.string(), true);
      FillSqlite(Database);
    }
    fs::rename(Partial, Target);
  } catch (const std::exception& E) {
    fs::remove(Partial, Ignored);
    throw EDatabaseError(
        Format("Cannot create the sample database '%s': %s", {Path, std::string(E.what())}));
  }
}

void CreateSampleServerTable(const std::string& ConnectionString) {
  try {
    TPgConnection Server(ConnectionString, DefaultLockTimeout());
    try {
      FillServer(Server);
    } catch (...) {
      // A connection that broke rolled back by itself; one that is alive ends the transaction.
      try {
        Server.ExecuteScript("ROLLBACK");
      } catch (const EDatabaseError&) {
      }
      throw;
    }
  } catch (const std::exception& E) {
    throw EDatabaseError(Format("Cannot create the sample table on %s: %s",
                                {DescribeServerDatabase(ConnectionString), std::string(E.what())}));
  }
}

}  // namespace zorv
