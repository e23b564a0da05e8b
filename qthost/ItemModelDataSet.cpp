#include "qthost/ItemModelDataSet.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/core/private/FlagScope.h"
#include "platform/data/DatabaseError.h"
#include "qthost/private/ModelFields.h"
#include "qthost/private/SourceRow.h"

namespace zorv {

namespace {

bool SameColumns(const std::vector<TFieldDef>& A, const std::vector<TFieldDef>& B) {
  return std::ranges::equal(A, B, [](const TFieldDef& X, const TFieldDef& Y) {
    return X.Name == Y.Name && X.DataType == Y.DataType;
  });
}

// Where the values of Field, one of Fields, are in the model.
TModelPlace PlaceOf(const TModelFields& Fields, const TField& Field) {
  return Fields.Places[static_cast<size_t>(Field.GetFieldNo() - 1)];
}

}  // namespace

struct TItemModelDataSet::TPrivate {
  QAbstractItemModel* Model = nullptr;
  QPointer<QItemSelectionModel> Selection;
  // The receivers of the signals: the model's and the view's for the dataset's life, the
  // model's changes while the dataset is open.
  QObject Watcher;
  std::unique_ptr<QObject> Follower;
  // The current record; the model keeps it on its row as rows come and go or are sorted.
  QPersistentModelIndex Current;
  // The fields as the dataset opened with them, and where their values are.
  TModelFields Fields;
  int RowBeforeReset = 0;
  // Set while the dataset writes to the model, whose signals then only move the cursor.
  bool Writing = false;
  // Set while the dataset follows the view, which then needs no moving itself.
  bool FollowingSelection = false;
};

const TClassInfo& TItemModelDataSet::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TItemModelDataSet", .Parent = &TDataSet::StaticClassInfo()};
  return Info;
}

TItemModelDataSet::TItemModelDataSet(TComponent* AOwner)
    : TDataSet(AOwner), d(std::make_unique<TPrivate>()) {}

TItemModelDataSet::~TItemModelDataSet() {
  Destroying();
  Close();
}

QAbstractItemModel* TItemModelDataSet::GetModel() const {
  return d->Model;
}

void TItemModelDataSet::SetModel(QAbstractItemModel* Value) {
  if (Value == d->Model)
    return;
  Close();
  if (d->Model)
    QObject::disconnect(d->Model, nullptr, &d->Watcher, nullptr);
  d->Model = Value;
  if (!Value)
    return;
  QObject::connect(Value, &QObject::destroyed, &d->Watcher, [this] {
    d->Model = nullptr;
    // Edits have nowhere to go once the model is gone.
    Reacting([this] {
      Cancel();
      Close();
    });
  });
}

QItemSelectionModel* TItemModelDataSet::GetSelectionModel() const {
  return d->Selection;
}

void TItemModelDataSet::SetSelectionModel(QItemSelectionModel* Value) {
  if (Value == d->Selection)
    return;
  if (d->Selection)
    QObject::disconnect(d->Selection, nullptr, &d->Watcher, nullptr);
  d->Selection = Value;
  if (!Value)
    return;
  QObject::connect(
      Value, &QItemSelectionModel::currentRowChanged, &d->Watcher,
      [this](const QModelIndex& Current) { Reacting([&] { SelectionMoved(Current); }); });
  if (GetActive())
    MoveSelection();
}

int TItemModelDataSet::GetRecNo() const {
  const int Count = GetRecordCount();
  if (GetState() == dsInsert && (GetAppending() || Count == 0))
    return Count + 1;
  return Count == 0 ? 0 : CurrentRow() + 1;
}

int TItemModelDataSet::GetRecordCount() const {
  CheckActive();
  return d->Model ? d->Model->rowCount() : 0;
}

std::vector<TFieldDef> TItemModelDataSet::InternalOpen() {
  if (!d->Model)
    throw EDatabaseError(Format("Dataset '%s' has no item model to open", {GetName()}));
  d->Fields = FieldsOf(*d->Model);
  ConnectModel();
  PlaceCursor(0);
  return d->Fields.Defs;
}

void TItemModelDataSet::InternalClose() {
  d->Follower.reset();
  d->Current = QPersistentModelIndex();
}

bool TItemModelDataSet::InternalIsEmpty() const {
  return !d->Model || d->Model->rowCount() == 0;
}

int TItemModelDataSet::InternalMoveBy(int Distance) {
  const int From = CurrentRow();
  const int64_t Target = int64_t{From} + Distance;
  // A lazily filled model fetches the rows the cursor moves onto, and only those.
  while (Target >= d->Model->rowCount() && d->Model->canFetchMore({}))
    d->Model->fetchMore({});
  PlaceCursor(static_cast<int>(std::clamp<int64_t>(Target, 0, d->Model->rowCount() - 1)));
  return CurrentRow() - From;
}

void TItemModelDataSet::InternalLoadRecord() {
  const int Row = CurrentRow();
  for (int I = 0; I < GetFieldCount(); ++I) {
    TField& Field = *GetFields(I);
    const TModelPlace Place = PlaceOf(d->Fields, Field);
    const QModelIndex Index = d->Model->index(Row, Place.Column);
    SetFieldData(Field, FieldDataOf(d->Model->data(Index, Place.Role), Field.GetDataType()));
  }
  MoveSelection();
}

void TItemModelDataSet::InternalPost(bool Inserting) {
  if (!d->Model)
    throw EDatabaseError(Format("Dataset '%s' has no item model to store into", {GetName()}));
  const TFlagScope Writing(d->Writing);
  const int Current = CurrentRow();
  // The record the cursor is on before anything is written, as the model under the proxies
  // holds it: the cursor comes back to it when the post fails.
  const QPersistentModelIndex Before(InternalIsEmpty() ? QModelIndex()
                                                       : SourceRowOf(*d->Model, Current).First());
  int Row = Current;
  if (Inserting && (GetAppending() || InternalIsEmpty()))
    Row = d->Model->rowCount();
  const std::optional<TSourceRow> Target =
      Inserting ? InsertSourceRow(*d->Model, Row) : SourceRowOf(*d->Model, Row);
  if (!Target)
    throw EDatabaseError(Format("The model refused a new record at %d", {int64_t{Row} + 1}));
  try {
    WriteRecord(*Target, Row);
  } catch (...) {
    // A new record that could not be stored leaves no row behind, so that posting it again
    // does not add a second one.
    if (Inserting)
      Target->Model->removeRows(Target->Row(), 1);
    PlaceCursorOn(Before, Current);
    throw;
  }
  // The record stays current where the view still shows it; where it left the view (a filter
  // no longer matches it) the record that took its place is.
  PlaceCursorOn(Target->First(), Row);
}

void TItemModelDataSet::WriteRecord(const TSourceRow& Target, int Row) {
  // The values the model held before, to put back when it refuses one after them.
  struct TWritten {
    QPersistentModelIndex Cell;
    int Role;
    QVariant Old;
  };
  std::vector<TWritten> Written;
  const auto Refused = [&](const std::string& What) {
    bool Restored = true;
    for (auto Value = Written.rbegin(); Value != Written.rend(); ++Value)
      Restored = Target.Model->setData(Value->Cell, Value->Old, Value->Role) && Restored;
    return EDatabaseError(What + (Restored ? ""
                                           : "; the values written before it could not all "
                                             "be put back"));
  };
  for (int I = 0; I < GetFieldCount(); ++I) {
    const TField& Field = *GetFields(I);
    const TModelPlace Place = PlaceOf(d->Fields, Field);
    const QPersistentModelIndex& Cell = Target.Cells[static_cast<size_t>(Place.Column)];
    const QVariant Value = VariantOf(Field.GetData());
    const QVariant Old = Cell.data(Place.Role);
    if (Old == Value)
      continue;
    if (!Target.Model->setData(Cell, Value, Place.Role))
      throw Refused(Format("The model refused the value of field '%s' in record %d",
                           {Field.GetFieldName(), int64_t{Row} + 1}));
    Written.push_back({Cell, Place.Role, Old});
  }
  if (!d->Model->submit())
    throw Refused(Format("The model did not store record %d", {int64_t{Row} + 1}));
}

void TItemModelDataSet::InternalDelete() {
  const int Row = CurrentRow();
  {
    const TFlagScope Writing(d->Writing);
    if (!d->Model->removeRows(Row, 1))
      throw EDatabaseError(Format("The model refused to remove record %d", {int64_t{Row} + 1}));
    d->Model->submit();
  }
  PlaceCursor(Row);
}

void TItemModelDataSet::InternalRefresh() {
  PlaceCursor(CurrentRow());
}

int TItemModelDataSet::CurrentRow() const {
  return d->Current.isValid() ? d->Current.row() : 0;
}

void TItemModelDataSet::PlaceCursorOn(const QModelIndex& SourceCell, int Otherwise) {
  const int Shown = SourceCell.isValid() ? ProxyRowOf(*d->Model, SourceCell) : -1;
  PlaceCursor(Shown >= 0 ? Shown : Otherwise);
}

void TItemModelDataSet::PlaceCursor(int Row) {
  const int Rows = d->Model ? d->Model->rowCount() : 0;
  d->Current = Rows > 0 ? QPersistentModelIndex(d->Model->index(std::clamp(Row, 0, Rows - 1), 0))
                        : QPersistentModelIndex();
}

void TItemModelDataSet::ConnectModel() {
  d->Follower = std::make_unique<QObject>();
  const auto Follow = [this](auto Signal, auto Reaction) {
    QObject::connect(d->Model, Signal, d->Follower.get(), Reaction);
  };
  const auto TopLevelRowsChanged = [this](const QModelIndex& Parent) {
    if (!Parent.isValid())
      Reacting([this] { ModelChanged(); });
  };
  Follow(&QAbstractItemModel::rowsInserted, TopLevelRowsChanged);
  Follow(&QAbstractItemModel::rowsMoved, TopLevelRowsChanged);
  Follow(&QAbstractItemModel::rowsRemoved, [this](const QModelIndex& Parent, int First) {
    // The current record was among the rows removed: the one after them takes its place.
    if (!Parent.isValid() && !d->Current.isValid())
      PlaceCursor(First);
    Reacting([this] { ModelChanged(); });
  });
  Follow(&QAbstractItemModel::layoutChanged, [this] { Reacting([this] { ModelChanged(); }); });
  Follow(&QAbstractItemModel::dataChanged,
         [this](const QModelIndex& TopLeft, const QModelIndex& BottomRight) {
           const int Row = CurrentRow();
           if (!TopLeft.parent().isValid() && TopLeft.row() <= Row && Row <= BottomRight.row())
             Reacting([this] { ModelChanged(); });
         });
  Follow(&QAbstractItemModel::modelAboutToBeReset, [this] { d->RowBeforeReset = CurrentRow(); });
  Follow(&QAbstractItemModel::modelReset, [this] { Reacting([this] { ModelReset(); }); });
  for (auto Signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
    Follow(Signal, [this] { Reacting([this] { ModelReset(); }); });
  Follow(&QAbstractItemModel::headerDataChanged, [this](Qt::Orientation Orientation) {
    if (Orientation == Qt::Horizontal)
      Reacting([this] { ModelReset(); });
  });
}

void TItemModelDataSet::ModelChanged() {
  if (d->Writing || GetState() != dsBrowse)
    return;
  Refresh();
}

void TItemModelDataSet::ModelReset() {
  if (!d->Current.isValid())
    PlaceCursor(d->RowBeforeReset);
  if (d->Writing || GetState() != dsBrowse)
    return;
  if (SameColumns(FieldsOf(*d->Model).Defs, d->Fields.Defs)) {
    Refresh();
    return;
  }
  // New columns make new fields: the data sources see the dataset close and open again, back
  // on the row it was on.
  const int Row = CurrentRow();
  Close();
  Open();
  MoveBy(Row);
}

void TItemModelDataSet::SelectionMoved(const QModelIndex& Current) {
  // The view's current row also moves when the dataset's own writes make its row leave the
  // view; the dataset puts the view back on its record once the post is done.
  if (!GetActive() || !Current.isValid() || d->FollowingSelection || d->Writing)
    return;
  const QPersistentModelIndex Target(Current);
  const TFlagScope Following(d->FollowingSelection);
  try {
    // Finishing an edit may change the rows, so the distance is taken after it.
    CheckBrowseMode();
    if (Target.isValid())
      MoveBy(Target.row() - CurrentRow());
  } catch (...) {
    d->FollowingSelection = false;
    // The view goes back to the record the dataset stays on.
    MoveSelection();
    throw;
  }
}

void TItemModelDataSet::MoveSelection() {
  QItemSelectionModel* Selection = d->Selection;
  if (!Selection || d->FollowingSelection || Selection->model() != d->Model ||
      !d->Current.isValid())
    return;
  const int Row = CurrentRow();
  const QModelIndex Now = Selection->currentIndex();
  if (Now.isValid() && Now.row() == Row)
    return;
  const int Column = Now.isValid() ? Now.column() : 0;
  Selection->setCurrentIndex(d->Model->index(Row, Column),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

template <class F>
void TItemModelDataSet::Reacting(F Reaction) {
  try {
    Reaction();
  } catch (...) {
    Application->HandleException(this);
  }
}

}  // namespace zorv
