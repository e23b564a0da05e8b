#pragma once

// Private to the Qt host: a row of an item model as the model under its proxies holds it.

#include <QPersistentModelIndex>
#include <optional>
#include <vector>

class QAbstractItemModel;

namespace zorv {

// The cells of one row of a model, found through its proxies (QAbstractProxyModel, however
// many) in the model that holds the data. A value written there stays on its row while a
// proxy's filter drops the row or its sort moves it, where the row's place in the proxy would
// be lost with the first value that no longer matches.
struct TSourceRow {
  QAbstractItemModel* Model = nullptr;
  // One cell per column of the model the row was asked of, in its column order.
  std::vector<QPersistentModelIndex> Cells;

  // The row's first cell, which stands for the row; none for a model without columns.
  QModelIndex First() const { return Cells.empty() ? QModelIndex() : QModelIndex(Cells.front()); }
  int Row() const { return First().row(); }
};

// Row Row of Model, which has that row.
TSourceRow SourceRowOf(QAbstractItemModel& Model, int Row);
// Inserts an empty row into the model under Model's proxies, before the row that holds Model's
// row Row (after the last when Row is Model's row count); none when the model refuses.
std::optional<TSourceRow> InsertSourceRow(QAbstractItemModel& Model, int Row);
// Where Cell of the model under Model's proxies shows in Model: its row, or -1 when a proxy
// does not show it.
int ProxyRowOf(const QAbstractItemModel& Model, const QModelIndex& Cell);

}  // namespace zorv
