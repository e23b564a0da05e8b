// A record-count panel following the 18-row sample table and a table of a million rows: the
// cost of one data change, scrolling and the table becoming active for the panel.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/BenchWorld.h"
#include "bench/MinMax.h"
#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/data/private/SqliteConnection.h"

namespace bench {

using namespace zorv;

namespace {

constexpr int SampleRows = 18;
constexpr int BigRows = 1'000'000;

// A table of BigRows rows in the run's scratch folder, under the alias "BENCHDB".
void CreateBigTable() {
  const std::string File = ScratchFolder() + "/big.sqlite";
  TSqliteConnection(File, true)
      .Execute(
          "BEGIN; CREATE TABLE big (Value INTEGER);"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)"
          "INSERT INTO big SELECT i FROM n; COMMIT;");
  RegisterDatabaseAlias("BENCHDB", File);
}

struct TFollowedTable {
  TTable* Table;
  TDataSource* Source;
};

// A bar whose only panel counts the records of the table, open in the middle.
TFollowedTable MakeFollowedTable(int Rows) {
  auto* Form = new TForm(&WorldOwner());
  Form->SetBounds(0, 0, 200, 20);
  auto* Table = new TTable(Form);
  if (Rows == SampleRows) {
    Table->SetDatabaseName(std::string(SampleDatabaseAlias));
    Table->SetTableName("country.db");
  } else {
    CreateBigTable();
    Table->SetDatabaseName("BENCHDB");
    Table->SetTableName("big");
  }
  auto* Source = new TDataSource(Form);
  Source->SetDataSet(Table);
  auto* Bar = new TStatusbarZorv(Form);
  Bar->SetParent(Form);
  Bar->GetPanels()->Add()->SetStyle(psRecCount);
  Bar->SetDataSource(Source);
  Form->Show();
  Table->Open();
  Table->MoveBy(Rows / 2);
  return {Table, Source};
}

TFollowedTable FollowedTable(int Rows) {
  static std::map<int, TFollowedTable> Tables;
  auto Found = Tables.find(Rows);
  if (Found == Tables.end())
    Found = Tables.emplace(Rows, MakeFollowedTable(Rows)).first;
  return Found->second;
}

// One step forward or back per iteration, each a data change the panel follows.
void BM_RecCount_Scroll(benchmark::State& State) {
  TTable* Table = FollowedTable(static_cast<int>(State.range(0))).Table;
  int Step = 1;
  for (auto _ : State) {
    Table->MoveBy(Step);
    Step = -Step;
  }
}

// The data source switched off and on again: the panel follows the table becoming inactive and
// active, as it does when the table is closed and opened, without the table's own work.
void BM_RecCount_Activate(benchmark::State& State) {
  TDataSource* Source = FollowedTable(static_cast<int>(State.range(0))).Source;
  for (auto _ : State) {
    Source->SetEnabled(false);
    Source->SetEnabled(true);
  }
}

}  // namespace

BENCHMARK(BM_RecCount_Scroll)->Arg(SampleRows)->Arg(BigRows)->Apply(WithMinMax);
BENCHMARK(BM_RecCount_Activate)->Arg(SampleRows)->Arg(BigRows)->Apply(WithMinMax);

}  // namespace bench
