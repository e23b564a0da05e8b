#include "qthost/private/SourceRow.h"

#include <QAbstractProxyModel>

namespace zorv {

namespace {

// The proxies from Model down to the model that holds the data, the outermost first.
std::vector<const QAbstractProxyModel*> ProxiesOf(const QAbstractItemModel& Model) {
  std::vector<const QAbstractProxyModel*> Proxies;
  for (auto* Proxy = qobject_cast<const QAbstractProxyModel*>(&Model);
       Proxy && Proxy->sourceModel();
       Proxy = qobject_cast<const QAbstractProxyModel*>(Proxy->sourceModel()))
    Proxies.push_back(Proxy);
  return Proxies;
}

QAbstractItemModel* HolderOf(QAbstractItemModel& Model) {
  const auto Proxies = ProxiesOf(Model);
  return Proxies.empty() ? &Model : Proxies.back()->sourceModel();
}

// Column Column of Proxy in its source model, read from a row it shows; a proxy without rows
// is taken to keep the columns as they are.
int SourceColumnOf(const QAbstractProxyModel& Proxy, int Column) {
  if (Proxy.rowCount() == 0)
    return Column;
  return Proxy.mapToSource(Proxy.index(0, Column)).column();
}

}  // namespace

TSourceRow SourceRowOf(QAbstractItemModel& Model, int Row) {
  const auto Proxies = ProxiesOf(Model);
  TSourceRow Result{.Model = HolderOf(Model), .Cells = {}};
  for (int Column = 0; Column < Model.columnCount(); ++Column) {
    QModelIndex Cell = Model.index(Row, Column);
    for (const QAbstractProxyModel* Proxy : Proxies)
      Cell = Proxy->mapToSource(Cell);
    Result.Cells.emplace_back(Cell);
  }
  return Result;
}

std::optional<TSourceRow> InsertSourceRow(QAbstractItemModel& Model, int Row) {
  // The place and the columns are worked out level by level before anything changes.
  std::vector<int> Columns(static_cast<size_t>(Model.columnCount()));
  for (size_t Column = 0; Column < Columns.size(); ++Column)
    Columns[Column] = static_cast<int>(Column);
  for (const QAbstractProxyModel* Proxy : ProxiesOf(Model)) {
    Row = Row < Proxy->rowCount() ? Proxy->mapToSource(Proxy->index(Row, 0)).row()
                                  : Proxy->sourceModel()->rowCount();
    for (int& Column : Columns)
      Column = SourceColumnOf(*Proxy, Column);
  }
  QAbstractItemModel* Holder = HolderOf(Model);
  if (!Holder->insertRows(Row, 1))
    return std::nullopt;
  TSourceRow Result{.Model = Holder, .Cells = {}};
  for (const int Column : Columns)
    Result.Cells.emplace_back(Holder->index(Row, Column));
  return Result;
}

int ProxyRowOf(const QAbstractItemModel& Model, const QModelIndex& Cell) {
  const auto Proxies = ProxiesOf(Model);
  QModelIndex Shown = Cell;
  for (auto Proxy = Proxies.rbegin(); Proxy != Proxies.rend() && Shown.isValid(); ++Proxy)
    Shown = (*Proxy)->mapFromSource(Shown);
  return Shown.isValid() ? Shown.row() : -1;
}

}  // namespace zorv
