#pragma once

// The Qt face of datasets, for Qt programs: one of the library's two public headers that show
// Qt types (with StatusBarHost.h).

#include <memory>

#include "platform/data/DataSet.h"
#include "qthost/ZorvStatusbarQtExport.h"

class QAbstractItemModel;
class QItemSelectionModel;
class QModelIndex;

namespace zorv {

struct TSourceRow;

// A dataset over a Qt item model: each row is a record and each column a field, named by the
// model's horizontal header. A column whose first value is a number makes a TFloatField, any
// other a TStringField; values are read and written in the model's edit role.
//
// With a selection model, the view's current row is the current record, both ways: moving the
// dataset moves the view's current index, and clicking a row in the view moves the dataset.
// Resets, rows inserted, removed or moved and changed values reach the data sources as they
// happen; while a record is being edited or inserted the edit is kept, and the data sources
// hear of the model once it is posted or cancelled. Moving costs the same on a model of a
// million rows as on a small one.
//
// Post writes the record with setData (after insertRows for a new one) and then asks the model
// to submit. The values go to the model under the proxies of Model (QAbstractProxyModel, such
// as a QSortFilterProxyModel), where the row stays while a filter drops it or a sort moves it
// as its first values are written, so a post stores every value or none: a model that refuses
// one, or the submit, gets the values written before put back, raises EDatabaseError naming
// what it refused, and the dataset keeps the edit. After a post the record stays current where
// the model still shows it; where it no longer does, the record that took its place is. Delete
// removes the row with removeRows. A lazily filled model counts the rows it has fetched so far
// and fetches more as the dataset moves past them.
class ZORV_STATUSBARQT_EXPORT TItemModelDataSet : public TDataSet {
  DECLARE_CLASS_INFO()

 public:
  explicit TItemModelDataSet(TComponent* AOwner);
  ~TItemModelDataSet() override;

  // The model, not owned. Changing it closes the dataset; a model that is destroyed closes it
  // too. Open raises EDatabaseError without one.
  QAbstractItemModel* GetModel() const;
  void SetModel(QAbstractItemModel* Value);
  // The selection model of a view of Model, not owned, or none.
  QItemSelectionModel* GetSelectionModel() const;
  void SetSelectionModel(QItemSelectionModel* Value);

  // RecNo is 0 without records; while a record is inserted it is that record's place. Both
  // raise EDatabaseError on a closed dataset.
  int GetRecNo() const override;
  int GetRecordCount() const override;

 protected:
  std::vector<TFieldDef> InternalOpen() override;
  void InternalClose() override;
  bool InternalIsEmpty() const override;
  int InternalMoveBy(int Distance) override;
  void InternalLoadRecord() override;
  void InternalPost(bool Inserting) override;
  void InternalDelete() override;
  void InternalRefresh() override;

 private:
  struct TPrivate;

  int CurrentRow() const;
  // Puts the cursor on Row, brought inside the rows there are.
  void PlaceCursor(int Row);
  void ConnectModel();
  void ConnectSelection();
  // The model's rows changed under the dataset: a browsing dataset shows them now.
  void ModelChanged();
  // The model's columns may have changed: the fields are made anew when they did.
  void ModelReset();
  // The view's current row moved to Current: the dataset follows.
  void SelectionMoved(const QModelIndex& Current);
  // Shows the current record as the view's current row.
  void MoveSelection();
  // Puts the cursor on the row of the model that shows SourceCell of the model under its
  // proxies, or on row Otherwise where none shows it.
  void PlaceCursorOn(const QModelIndex& SourceCell, int Otherwise);
  // Writes the fields' values into Target, the record's row Row, and asks the model to submit
  // them: every value is stored, or none, the values written before a refusal being put back.
  void WriteRecord(const TSourceRow& Target, int Row);
  // Runs a reaction to a signal of the model or view; what it raises goes to the application.
  template <class F>
  void Reacting(F Reaction);

  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
