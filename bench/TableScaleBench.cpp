// A table's moves and position on 18 rows and on a million, on both engines: an SQLite file and
// a PostgreSQL server of the run's own (started the way the tests start theirs). Each benchmark
// is named BM_<engine>Table_<operation>/<rows>; its cost should not grow with the rows. Part of
// zorv_bench, and on its own in zorv_table_bench, which needs no windows.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/BenchPgServer.h"
#include "bench/MinMax.h"
#include "bench/TableFolder.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/SqliteConnection.h"
#include "tests/platform/data/PgTestServer.h"

namespace bench {

using namespace zorv;

namespace {

constexpr int SampleRows = 18;
constexpr int BigRows = 1'000'000;

enum TEngine { Sqlite, Postgres };

// The alias of a table "numbers" of Rows rows keyed 1 to Rows, made on first use.
std::string NumbersAlias(TEngine Engine, int Rows) {
  const std::string Alias =
      (Engine == Sqlite ? "BENCH_SQLITE_" : "BENCH_PG_") + std::to_string(Rows);
  const std::string Count = std::to_string(Rows);
  if (Engine == Sqlite) {
    const std::string File = TableFolder() + "/numbers" + Count + ".sqlite";
    TSqliteConnection(File, true)
        .Execute(
            "BEGIN; CREATE TABLE numbers (Value INTEGER PRIMARY KEY);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            Count + ") INSERT INTO numbers SELECT i FROM n; COMMIT;");
    RegisterDatabaseAlias(Alias, File);
  } else {
    const std::string Database = "numbers" + Count;
    TPgConnection(BenchPgServer().ConnectionString("postgres"), DefaultLockTimeout())
        .ExecuteScript("CREATE DATABASE " + Database);
    RegisterDatabaseAlias(Alias, BenchPgServer().ConnectionString(Database));
    TPgConnection Connection(BenchPgServer().ConnectionString(Database), DefaultLockTimeout());
    Connection.ExecuteScript(
        "CREATE TABLE numbers (Value integer PRIMARY KEY);"
        "INSERT INTO numbers SELECT generate_series(1, " +
        Count + ")");
    Connection.ExecuteScript("VACUUM ANALYZE numbers");
  }
  return Alias;
}

// An open table of Rows numbers on Engine, kept for the run, on its middle record.
TTable& Numbers(TEngine Engine, int Rows) {
  static std::map<std::pair<TEngine, int>, std::unique_ptr<TTable>> Tables;
  std::unique_ptr<TTable>& Table = Tables[{Engine, Rows}];
  if (!Table) {
    Table = std::make_unique<TTable>(nullptr);
    Table->SetDatabaseName(NumbersAlias(Engine, Rows));
    Table->SetTableName("numbers");
    Table->Open();
  }
  Table->First();
  Table->MoveBy(Rows / 2);
  return *Table;
}

// What one iteration does to the table, on its middle record.
enum TOperation {
  // Close and Open: counting once, reading the first record.
  Reopen,
  // First and Last, one after the other: two moves from end to end.
  FirstLast,
  // Next and Prior, one after the other.
  NextPrior,
  // MoveBy(1000) and MoveBy(-1000), one after the other (on 18 rows each goes to an end).
  MoveBy1000,
  // What a record-count panel reads after every move.
  RecNoCount
};

template <TEngine Engine, TOperation Operation>
void BM_Table(benchmark::State& State) {
  TTable* Opened = nullptr;
  // A table that cannot be made fails this benchmark alone; the run goes on and stops the
  // server at its end.
  try {
    Opened = &Numbers(Engine, static_cast<int>(State.range(0)));
  } catch (const std::exception& E) {
    State.SkipWithError(E.what());
    return;
  }
  TTable& Table = *Opened;
  for (auto _ : State) {
    switch (Operation) {
      case Reopen:
        Table.Close();
        Table.Open();
        break;
      case FirstLast:
        Table.First();
        Table.Last();
        break;
      case NextPrior:
        Table.Next();
        Table.Prior();
        break;
      case MoveBy1000:
        Table.MoveBy(1000);
        Table.MoveBy(-1000);
        break;
      case RecNoCount:
        benchmark::DoNotOptimize(Table.GetRecNo());
        benchmark::DoNotOptimize(Table.GetRecordCount());
        break;
    }
  }
}

template <TEngine Engine>
void Register(const std::string& Prefix) {
  const auto Add = [&](const std::string& Name, void (*Function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(("BM_" + Prefix + "Table_" + Name).c_str(), Function)
        ->Arg(SampleRows)
        ->Arg(BigRows)
        ->Apply(WithMinMax);
  };
  Add("Open", BM_Table<Engine, Reopen>);
  Add("FirstLast", BM_Table<Engine, FirstLast>);
  Add("NextPrior", BM_Table<Engine, NextPrior>);
  Add("MoveBy1000", BM_Table<Engine, MoveBy1000>);
  Add("RecNoCount", BM_Table<Engine, RecNoCount>);
}

[[maybe_unused]] const bool Registered =
    (Register<Sqlite>("Sqlite"), Register<Postgres>("Pg"), true);

}  // namespace

}  // namespace bench
