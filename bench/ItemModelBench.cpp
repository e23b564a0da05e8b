// The data panels following a dataset over a Qt item model of 18 rows and of a million rows,
// with a view's selection model in step: the cost of one move of the current record.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <map>

#include "bench/BenchWorld.h"
#include "bench/MinMax.h"
#include "component/StatusBar.h"
#include "platform/core/Component.h"
#include "platform/data/DataSource.h"
#include "qthost/ItemModelDataSet.h"
#include "qthost/StatusBarHost.h"

namespace bench {

using namespace zorv;

namespace {

constexpr int SampleRows = 18;
constexpr int BigRows = 1'000'000;

// Rows that cost nothing to keep: row N holds the number N in its one column.
class TCountingModel final : public QAbstractTableModel {
 public:
  explicit TCountingModel(int Rows) : FRows(Rows) {}
  int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : FRows; }
  int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& Index, int Role) const override {
    return Role == Qt::DisplayRole || Role == Qt::EditRole ? QVariant(Index.row()) : QVariant();
  }
  QVariant headerData(int, Qt::Orientation, int Role) const override {
    return Role == Qt::DisplayRole ? QVariant(QStringLiteral("Value")) : QVariant();
  }

 private:
  const int FRows;
};

// A host whose bar shows the state, the position and the value of the dataset, open in the
// middle of the model. The run's owner frees it, with the dataset and its source, while the
// application still lives.
struct TFollowedModel final : TComponent {
  explicit TFollowedModel(int Rows) : TComponent(&WorldOwner()), Model(Rows), Selection(&Model) {
    auto* Source = new TDataSource(this);
    DataSet = new TItemModelDataSet(this);
    DataSet->SetModel(&Model);
    DataSet->SetSelectionModel(&Selection);
    Source->SetDataSet(DataSet);
    TStatusbarZorv* Bar = Host.GetStatusBar();
    Bar->GetPanels()->Add()->SetStyle(psDataState);
    Bar->GetPanels()->Add()->SetStyle(psRecCount);
    TPanelItem* Value = Bar->GetPanels()->Add();
    Value->SetStyle(psFieldValue);
    Value->SetFieldName("Value");
    Bar->SetDataSource(Source);
    Host.resize(400, Host.height());
    Host.show();
    DataSet->Open();
    DataSet->MoveBy(Rows / 2);
  }

  TCountingModel Model;
  QItemSelectionModel Selection;
  TStatusBarHost Host;
  TItemModelDataSet* DataSet = nullptr;
};

TItemModelDataSet* FollowedDataSet(int Rows) {
  static std::map<int, TFollowedModel*> Models;
  TFollowedModel*& Found = Models[Rows];
  if (!Found)
    Found = new TFollowedModel(Rows);
  return Found->DataSet;
}

// One step forward or back per iteration: the view's current row and the panels follow.
void BM_ItemModel_Scroll(benchmark::State& State) {
  TItemModelDataSet* DataSet = FollowedDataSet(static_cast<int>(State.range(0)));
  int Step = 1;
  for (auto _ : State) {
    DataSet->MoveBy(Step);
    Step = -Step;
  }
}

}  // namespace

BENCHMARK(BM_ItemModel_Scroll)->Arg(SampleRows)->Arg(BigRows)->Apply(WithMinMax);

}  // namespace bench
