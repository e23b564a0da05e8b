// A table following another process's commits: how long a commit there takes to reach the
// record-count panel of a bar here, and what the following costs while nothing changes.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QProcess>
#include <chrono>
#include <memory>
#include <string>

#include "bench/BenchWorld.h"
#include "bench/MinMax.h"
#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/data/private/SqliteConnection.h"
#include "platform/windows/WindowSystem.h"

namespace bench {

using namespace zorv;

namespace {

using Clock = std::chrono::steady_clock;

int64_t Nanoseconds(Clock::time_point Moment) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Moment.time_since_epoch()).count();
}

// The benchmark's other program (CommitWriter.cpp) on one database.
class TCommitWriter {
 public:
  explicit TCommitWriter(const std::string& Database) {
    FProcess.start(COMMIT_WRITER, {QString::fromStdString(Database)});
    FProcess.waitForStarted();
  }
  ~TCommitWriter() {
    FProcess.closeWriteChannel();
    FProcess.waitForFinished();
  }
  TCommitWriter(const TCommitWriter&) = delete;
  TCommitWriter& operator=(const TCommitWriter&) = delete;

  // Has Sql committed there; returns when the commit returned, or 0 when it failed.
  int64_t Commit(const std::string& Sql) {
    FProcess.write(QByteArray::fromStdString(Sql + "\n"));
    while (!FProcess.canReadLine())
      if (!FProcess.waitForReadyRead(5000))
        return 0;
    return FProcess.readLine().trimmed().toLongLong();
  }

 private:
  QProcess FProcess;
};

// A shown bar whose only panel counts the records of a table of Rows rows in the run's scratch
// folder, followed live, and the writer on the same file.
struct TLiveSqlite {
  TLiveSqlite() {
    const std::string File = ScratchFolder() + "/live.sqlite";
    TSqliteConnection(File, true)
        .Execute(
            "CREATE TABLE live (Name TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 18)"
            "INSERT INTO live SELECT 'r' || i FROM n;");
    RegisterDatabaseAlias("LIVEDB", File);
    auto* Form = new TForm(&WorldOwner());
    Form->SetBounds(0, 0, 200, 20);
    Table = new TTable(Form);
    Table->SetDatabaseName("LIVEDB");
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
    Writer = std::make_unique<TCommitWriter>(File);
  }

  TTable* Table = nullptr;
  TPanelItem* Count = nullptr;
  std::unique_ptr<TCommitWriter> Writer;
};

TLiveSqlite& LiveSqlite() {
  static TLiveSqlite Live;
  return Live;
}

// Each iteration commits an insert or a delete in the other process and handles events until
// the panel's text changed; its time runs from the commit's return to the new text.
void BM_LiveFollow_CommitToPanel_Sqlite(benchmark::State& State) {
  TLiveSqlite& Live = LiveSqlite();
  bool Insert = true;
  for (auto _ : State) {
    const std::string Before = Live.Count->GetText();
    const int64_t Committed = Live.Writer->Commit(
        Insert ? "INSERT INTO live VALUES ('x')"
               : "DELETE FROM live WHERE rowid = (SELECT max(rowid) FROM live)");
    Insert = !Insert;
    const auto Deadline = Clock::now() + std::chrono::seconds(5);
    while (Live.Count->GetText() == Before && Clock::now() < Deadline)
      Application->ProcessMessages();
    const int64_t Shown = Nanoseconds(Clock::now());
    if (Committed == 0 || Live.Count->GetText() == Before) {
      State.SkipWithError("the commit did not reach the panel within 5 s");
      break;
    }
    State.SetIterationTime(static_cast<double>(Shown - Committed) / 1e9);
  }
}

// The process's processor time and wake-ups (voluntary context switches of any of its
// threads) while its event loop waits for a second with nothing changing.
void IdleSecond(benchmark::State& State) {
  TOneShotTimer Quit([] { QuitMessageLoop(); });
  for (auto _ : State) {
    rusage Before{}, After{};
    getrusage(RUSAGE_SELF, &Before);
    Quit.Start(1000);
    RunMessageLoop();
    getrusage(RUSAGE_SELF, &After);
    const auto Micro = [](const timeval& T) { return T.tv_sec * 1'000'000.0 + T.tv_usec; };
    State.counters["cpu_us"] = Micro(After.ru_utime) + Micro(After.ru_stime) -
                               Micro(Before.ru_utime) - Micro(Before.ru_stime);
    // The quitting timer itself is one wake-up.
    State.counters["wakeups"] = static_cast<double>(After.ru_nvcsw - Before.ru_nvcsw);
  }
}

// A second of idling with the followed table open...
void BM_LiveFollow_IdleSecond_Sqlite(benchmark::State& State) {
  LiveSqlite();
  IdleSecond(State);
}

// ... and with it closed, the event loop's own cost.
void BM_LiveFollow_IdleSecond_Closed(benchmark::State& State) {
  TTable* Table = LiveSqlite().Table;
  Table->Close();
  IdleSecond(State);
  Table->Open();
}

}  // namespace

BENCHMARK(BM_LiveFollow_CommitToPanel_Sqlite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(WithMinMax);
BENCHMARK(BM_LiveFollow_IdleSecond_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFollow_IdleSecond_Closed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
