// A table following another process's commits: how long a commit there takes to reach the
// record-count panel of a bar here, and what the following costs while nothing changes.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchPgServer.h"
#include "bench/BenchWorld.h"
#include "bench/CommitWriterProcess.h"
#include "bench/MinMax.h"
#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/data/DataSource.h"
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

using Clock = std::chrono::steady_clock;

enum TEngine { Sqlite, Postgres };

// The database of a table "live" of 18 records, keyed by a number, under the alias LIVEDB<n>;
// on the server with the trigger that notifies its changes.
std::string LiveDatabase(TEngine Engine) {
  constexpr const char* Rows =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 18)"
      " INSERT INTO live (Name) SELECT 'r' || i FROM n";
  if (Engine == Sqlite) {
    const std::string File = ScratchFolder() + "/live.sqlite";
    TSqliteConnection(File, true)
        .Execute(std::string("CREATE TABLE live (Id INTEGER PRIMARY KEY, Name TEXT);") + Rows);
    return File;
  }
  TPgConnection(BenchPgServer().ConnectionString("postgres"), DefaultLockTimeout())
      .ExecuteScript("CREATE DATABASE live");
  const std::string Server = BenchPgServer().ConnectionString("live");
  TPgConnection(Server, DefaultLockTimeout())
      .ExecuteScript(std::string("CREATE TABLE live (Id serial PRIMARY KEY, Name text);") + Rows +
                     ";" + ChangeNoticeSql("live"));
  return Server;
}

// A shown bar whose only panel counts the records of the live table of an engine, followed
// live, and the writer on the same database.
struct TLive {
  explicit TLive(TEngine Engine) {
    const std::string Database = LiveDatabase(Engine);
    const std::string Alias = "LIVEDB" + std::to_string(Engine);
    RegisterDatabaseAlias(Alias, Database);
    auto* Form = new TForm(&WorldOwner());
    Form->SetBounds(0, 0, 200, 20);
    Table = new TTable(Form);
    Table->SetDatabaseName(Alias);
    Table->SetTableName("live");
    auto* Source = new TDataSource(Form);
    Source->SetDataSet(Table);
    auto* Bar = new TStatusbarZorv(Form);
    Bar->SetParent(Form);
    Count = Bar->GetPanels()->Add();
    Count->SetStyle(psRecCount);
    Bar->SetDataSource(Source);
    Form->Show();
    Table->Open();
    Writer = std::make_unique<TCommitWriter>(Database);
  }

  TTable* Table = nullptr;
  TPanelItem* Count = nullptr;
  std::unique_ptr<TCommitWriter> Writer;
};

TLive& Live(TEngine Engine) {
  static std::map<TEngine, std::unique_ptr<TLive>> Made;
  auto& Found = Made[Engine];
  if (!Found)
    Found = std::make_unique<TLive>(Engine);
  return *Found;
}

// Each iteration commits an insert or a delete in the other process and handles events until
// the panel's text changed; its time runs from the commit's return to the new text.
void BM_LiveFollow_CommitToPanel(benchmark::State& State) {
  TLive& Followed = Live(static_cast<TEngine>(State.range(0)));
  bool Insert = true;
  for (auto _ : State) {
    const std::string Before = Followed.Count->GetText();
    const int64_t Committed =
        Followed.Writer->Commit(Insert ? "INSERT INTO live (Name) VALUES ('x')"
                                       : "DELETE FROM live WHERE Id = (SELECT max(Id) FROM live)");
    Insert = !Insert;
    const auto Deadline = Clock::now() + std::chrono::seconds(5);
    while (Followed.Count->GetText() == Before && Clock::now() < Deadline)
      Application->ProcessMessages();
    const int64_t Shown = CommitWriterClockNow();
    if (Committed == 0 || Followed.Count->GetText() == Before) {
      State.SkipWithError("the commit did not reach the panel within 5 s");
      break;
    }
    State.SetIterationTime(static_cast<double>(Shown - Committed) / 1e9);
  }
}

// The process's processor time and wake-ups (voluntary context switches of any of its
// threads) while its event loop waits for a second with nothing changing.
void IdleSecond(benchmark::State& State) {
  for (auto _ : State) {
    rusage Before{}, After{};
    getrusage(RUSAGE_SELF, &Before);
    QEventLoop Loop;
    QTimer::singleShot(1000, &Loop, &QEventLoop::quit);
    Loop.exec();
    getrusage(RUSAGE_SELF, &After);
    const auto Micro = [](const timeval& T) { return T.tv_sec * 1'000'000.0 + T.tv_usec; };
    State.counters["cpu_us"] = Micro(After.ru_utime) + Micro(After.ru_stime) -
                               Micro(Before.ru_utime) - Micro(Before.ru_stime);
    // The quitting timer itself is one wake-up.
    State.counters["wakeups"] = static_cast<double>(After.ru_nvcsw - Before.ru_nvcsw);
  }
}

// A second of idling with the followed table of an engine open...
void BM_LiveFollow_IdleSecond(benchmark::State& State) {
  Live(static_cast<TEngine>(State.range(0)));
  IdleSecond(State);
}

// ... and with both closed, the event loop's own cost.
void BM_LiveFollow_IdleSecond_Closed(benchmark::State& State) {
  Live(Sqlite).Table->Close();
  Live(Postgres).Table->Close();
  IdleSecond(State);
  Live(Sqlite).Table->Open();
  Live(Postgres).Table->Open();
}

}  // namespace

BENCHMARK(BM_LiveFollow_CommitToPanel)
    ->ArgName("engine")
    ->Arg(Sqlite)
    ->Arg(Postgres)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(WithMinMax);
BENCHMARK(BM_LiveFollow_IdleSecond)
    ->ArgName("engine")
    ->Arg(Sqlite)
    ->Arg(Postgres)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFollow_IdleSecond_Closed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
