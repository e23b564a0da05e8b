// Many tables following one table of a million rows while another process commits single-row
// inserts and deletes at 10 per second: what each commit costs the followers (this process's
// processor time), the server (its processes' processor time, by whom they serve, beside what
// the server spends with the same sessions open and no commits, and the statements they ran),
// and how long until every follower shows it. Each engine is measured as tables followed before
// the change log and the notices that list keys (read anew on every commit) and as they are now.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchPgServer.h"
#include "bench/CommitWriterProcess.h"
#include "bench/ServerTimes.h"
#include "bench/TableFolder.h"
#include "platform/core/Component.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/PgTable.h"
#include "platform/data/private/SqliteConnection.h"
#include "platform/data/private/TableConnection.h"
#include "tests/platform/data/PgTestServer.h"

namespace bench {

using namespace zorv;

namespace {

enum TEngine { Sqlite, Postgres };
// How the followed table tells what changed: not at all (each commit is read anew) or row by
// row (the change log on SQLite, the notices' keys on PostgreSQL).
enum TTelling { ReadAnew, RowByRow };

constexpr auto CommitSpacing = std::chrono::milliseconds(100);

// The notice trigger tables had before the notices listed keys: "something changed".
constexpr const char* KeylessNoticeSql =
    "CREATE OR REPLACE FUNCTION zorv_keyless_notify() RETURNS trigger LANGUAGE plpgsql AS "
    "$$ BEGIN PERFORM pg_notify('zorv_table_' || TG_RELID::text, TG_OP); RETURN NULL; END $$;"
    "CREATE TRIGGER zorv_notify_change AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON live "
    "FOR EACH STATEMENT EXECUTE FUNCTION zorv_keyless_notify();";

// The name of the database (or file) of a table "live" of Rows rows told as Telling says.
std::string LiveDatabaseName(int Rows, TTelling Telling) {
  return "live_" + std::to_string(Rows) + (Telling == RowByRow ? "_rows" : "_anew");
}

// The database of a table "live" of Rows rows keyed 1 to Rows, told as Telling says; made once.
std::string LiveDatabase(TEngine Engine, int Rows, TTelling Telling) {
  const std::string Name = LiveDatabaseName(Rows, Telling);
  const std::string Fill =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(Rows) + ") INSERT INTO live SELECT i, 'r' || i FROM n";
  if (Engine == Sqlite) {
    const std::string File = TableFolder() + "/" + Name + ".sqlite";
    if (std::ifstream(File))
      return File;
    TSqliteConnection(File, true)
        .Execute("BEGIN; CREATE TABLE live (Id INTEGER PRIMARY KEY, Name TEXT);" + Fill +
                 "; COMMIT");
    if (Telling == RowByRow)
      MakeFollowable(File, "live");
    return File;
  }
  const std::string Server = BenchPgServer().ConnectionString(Name);
  TPgConnection Admin(BenchPgServer().ConnectionString("postgres"), DefaultLockTimeout());
  if (Admin.Execute("SELECT 1 FROM pg_database WHERE datname = $1", {Name}).GetRowCount() > 0)
    return Server;
  Admin.ExecuteScript("CREATE DATABASE " + Name);
  TPgConnection Database(Server, DefaultLockTimeout());
  Database.ExecuteScript(
      "CREATE EXTENSION IF NOT EXISTS pg_stat_statements;"
      "CREATE TABLE live (Id integer PRIMARY KEY, Name text);" +
      Fill);
  // VACUUM runs on its own, outside the script's transaction.
  Database.ExecuteScript("VACUUM ANALYZE live");
  if (Telling == RowByRow)
    MakeFollowable(Server, "live");
  else
    Database.ExecuteScript(KeylessNoticeSql);
  // The fill's pages are written out now, so that the server's background processes do not
  // write them while the commits are measured.
  Database.ExecuteScript("CHECKPOINT");
  return Server;
}

double ProcessorSeconds(const rusage& Usage) {
  const auto Seconds = [](const timeval& T) { return T.tv_sec + T.tv_usec / 1e6; };
  return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

double OwnProcessorSeconds() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return ProcessorSeconds(Usage);
}

// What the server does in the followed database: the statements it ran there
// (pg_stat_statements) and its processes' processor time. It counts through a connection of its
// own, made before the first count, so that setting it up is not counted; the counting
// statement itself is left out by its text.
class TServerMeter {
 public:
  TServerMeter(const std::string& Server, std::string Database, int Writer)
      : FConnection(Server, DefaultLockTimeout()),
        FDatabase(std::move(Database)),
        FWriter(Writer),
        FCounter(std::atoi(FConnection.Execute("SELECT pg_backend_pid()").GetText(0, 0).c_str())) {}

  double Statements() {
    return std::atof(
        FConnection
            .Execute("SELECT coalesce(sum(calls), 0) FROM pg_stat_statements s JOIN "
                     "pg_database d ON d.oid = s.dbid WHERE d.datname = current_database()"
                     " AND s.query NOT LIKE '%pg_stat_statements%'")
            .GetText(0, 0)
            .c_str());
  }
  TServerTimes Times() const { return ServerTimesNow(FDatabase, FWriter, FCounter); }

 private:
  TPgConnection FConnection;
  const std::string FDatabase;
  const int FWriter;
  const int FCounter;
};

// Followers tables open on the live table, each on its own connection, on the first record.
struct TCrowd {
  TCrowd(const std::string& Database, int Followers)
      : Owner(std::make_unique<TComponent>(nullptr)) {
    const std::string Alias = "CROWD";
    UnregisterDatabaseAlias(Alias);
    RegisterDatabaseAlias(Alias, Database);
    for (int I = 0; I < Followers; ++I) {
      auto* Table = new TTable(Owner.get());
      Table->SetDatabaseName(Alias);
      Table->SetTableName("live");
      Table->Open();
      Tables.push_back(Table);
    }
  }
  bool AllShow(int Count) const {
    return std::ranges::all_of(Tables,
                               [&](const TTable* T) { return T->GetRecordCount() == Count; });
  }

  std::unique_ptr<TComponent> Owner;
  std::vector<TTable*> Tables;
};

// Handles events, sleeping while there are none, until Done holds or Timeout passed; says
// whether Done holds. Nothing spins, so this process's processor time is the followers' own.
bool ServeUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout) {
  bool Expired = false;
  QTimer Deadline;
  Deadline.setSingleShot(true);
  QObject::connect(&Deadline, &QTimer::timeout, [&] { Expired = true; });
  Deadline.start(Timeout);
  while (!Done() && !Expired)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return Done();
}

double Median(std::vector<double> Values) {
  std::ranges::sort(Values);
  return Values.empty() ? 0 : Values[Values.size() / 2];
}

// Waits until the followed database's sessions are quiet, for at most 30 s: the server writes
// a session's statistics up to 10 s after its last transaction, so the sessions that just opened
// the followers' tables still work for a while when nothing happens.
void SettleServer(const TServerMeter& Server) {
  for (int Second = 0; Second < 30; ++Second) {
    const TServerTimes Before = Server.Times();
    ServeUntil([] { return false; }, std::chrono::seconds(1));
    if ((Server.Times() - Before).Followers == 0)
      return;
  }
}

// The server's processor time per second while the followers and the writer are connected and
// nothing is committed, over as long as Commits commits take at the writer's pace.
double ServerSecondsPerSecondAtRest(const TServerMeter& Server, int64_t Commits) {
  const TServerTimes Before = Server.Times();
  const auto Start = std::chrono::steady_clock::now();
  ServeUntil([] { return false; }, CommitSpacing * Commits);
  const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
  return (Server.Times() - Before).Total() / Elapsed.count();
}

// Each iteration is one commit of the writer, an insert after the last row or a delete of it in
// turn, 100 ms after the one before; its time runs from the commit's return until every follower
// counts the rows it left. The server is measured first at rest, once it settled, as long as
// the commits will take, with the same sessions open.
void BM_FollowerCrowd(benchmark::State& State) {
  const auto Engine = static_cast<TEngine>(State.range(0));
  const auto Telling = static_cast<TTelling>(State.range(1));
  const int Rows = static_cast<int>(State.range(2));
  const int Followers = static_cast<int>(State.range(3));
  const std::string Database = LiveDatabase(Engine, Rows, Telling);
  TCrowd Crowd(Database, Followers);
  TCommitWriter Writer(Database);
  std::optional<TServerMeter> Server;
  if (Engine == Postgres)
    Server.emplace(Database, LiveDatabaseName(Rows, Telling), Writer.ServerProcess());
  if (Server)
    SettleServer(*Server);
  const double AtRest = Server ? ServerSecondsPerSecondAtRest(*Server, State.max_iterations) : 0;
  std::vector<double> Latencies;
  const auto Start = std::chrono::steady_clock::now();
  const double OwnBefore = OwnProcessorSeconds();
  const TServerTimes ServerBefore = Server ? Server->Times() : TServerTimes();
  const double StatementsBefore = Server ? Server->Statements() : 0;
  int Count = Rows;
  for (auto _ : State) {
    const bool Insert = Count == Rows;
    const int64_t Committed =
        Writer.Commit(Insert ? "INSERT INTO live VALUES (" + std::to_string(Rows + 1) + ", 'x')"
                             : "DELETE FROM live WHERE Id = " + std::to_string(Rows + 1));
    Count += Insert ? 1 : -1;
    const bool Shown = ServeUntil([&] { return Crowd.AllShow(Count); }, std::chrono::seconds(60));
    const int64_t Current = CommitWriterClockNow();
    if (Committed == 0 || !Shown) {
      State.SkipWithError("a commit did not reach every follower within 60 s");
      break;
    }
    const std::chrono::nanoseconds Taken(Current - Committed);
    Latencies.push_back(static_cast<double>(Taken.count()) / 1e9);
    State.SetIterationTime(Latencies.back());
    if (Taken < CommitSpacing)
      ServeUntil([] { return false; },
                 std::chrono::duration_cast<std::chrono::milliseconds>(CommitSpacing - Taken));
  }
  const double Commits = static_cast<double>(Latencies.size());
  if (Commits == 0)
    return;
  const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
  State.counters["current_median_ms"] = Median(Latencies) * 1e3;
  State.counters["current_worst_ms"] = *std::ranges::max_element(Latencies) * 1e3;
  State.counters["follower_cpu_us_per_commit"] =
      (OwnProcessorSeconds() - OwnBefore) * 1e6 / Commits / Followers;
  if (Server) {
    const TServerTimes Spent = Server->Times() - ServerBefore;
    // The counting query itself is left out by its text.
    State.counters["statements_per_commit"] = (Server->Statements() - StatementsBefore) / Commits;
    State.counters["server_cpu_ms_per_commit"] = Spent.Total() * 1e3 / Commits;
    State.counters["server_writer_ms_per_commit"] = Spent.Writer * 1e3 / Commits;
    State.counters["server_followers_ms_per_commit"] = Spent.Followers * 1e3 / Commits;
    State.counters["server_rest_ms_per_commit"] = Spent.Rest * 1e3 / Commits;
    State.counters["server_at_rest_ms_per_s"] = AtRest * 1e3;
    State.counters["server_beyond_rest_ms_per_commit"] =
        (Spent.Total() - AtRest * Elapsed.count()) * 1e3 / Commits;
  }
}

// Read anew, a commit costs seconds at 100 followers: 20 of them show it. Told the rows, 100
// commits keep the few milliseconds per commit clear of the machine's noise.
void CrowdArguments(benchmark::internal::Benchmark* Benchmark, TTelling Telling) {
  Benchmark->ArgNames({"engine", "telling", "rows", "followers"});
  for (const int Followers : {1, 10})
    Benchmark->Args({Sqlite, Telling, 1'000'000, Followers});
  Benchmark->Args({Sqlite, Telling, 18, 10});
  for (const int Followers : {1, 10, 100})
    Benchmark->Args({Postgres, Telling, 1'000'000, Followers});
}

}  // namespace

BENCHMARK(BM_FollowerCrowd)->Apply([](auto* Benchmark) {
                             CrowdArguments(Benchmark, ReadAnew);
                           }) -> Iterations(20) -> UseManualTime() -> Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowerCrowd)
    ->Apply([](auto* Benchmark) { CrowdArguments(Benchmark, RowByRow); }) -> Iterations(100)
        -> UseManualTime() -> Unit(benchmark::kMillisecond);

}  // namespace bench
