/*
 * Runs the life of a dataset: opening, moving, editing and closing, with the storage left to the
 * Internal methods of a derived class. The fields hold the values of the current record, and
 * Resync or MoveCursor reloads them when the cursor or the records change. Moves, inserts and
 * refreshes first pass CheckBrowseMode, which posts or cancels an edit under way. Post, Cancel and
 * Delete end in ReturnToBrowse. Data sources hear of each step through DataEvent, after the
 * dataset's own state has been set.
 */
#include "platform/data/DataSet.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/private/FieldPrivate.h"
#include "platform/data/private/NotifyEach.h"
#include "platform/data/private/SameText.h"

namespace zorv {

const TClassInfo& TDataSet::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TDataSet", .Parent = &TComponent::StaticClassInfo()};
  return Info;
}

struct TDataSet::TPrivate {
  TDataSetState FState = dsInactive;
  bool FStreamedActive = false;
  bool FBof = true;
  bool FEof = true;
  bool FHasRecord = false;
  // Set by a field write; decides in CheckBrowseMode between Post and Cancel.
  bool FModified = false;
  bool FAppending = false;
  // True when BindFields made the fields itself, in which case ReleaseFields frees them.
  bool FDefaultFields = false;
  // Another connection changed the records while one was edited or inserted.
  bool FChangedElsewhere = false;
  std::vector<TField*> FFields;
  std::vector<TDataSource*> FDataSources;
};

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<TPrivate>()) {}

TDataSet::~TDataSet() {
  Destroying();
  // A concrete dataset closes itself; what is left here is telling the links and freeing the
  // fields made from the columns.
  SetState(dsInactive);
  ReleaseFields();
}

TDataSetState TDataSet::GetState() const {
  return d->FState;
}

bool TDataSet::GetActive() const {
  return d->FState != dsInactive && d->FState != dsOpening;
}

// While a form is loading, the other properties may not be set yet, so the wish to open is kept
// for Loaded.
void TDataSet::SetActive(bool Value) {
  if (GetComponentState().Contains(csLoading))
    d->FStreamedActive = Value;
  else if (Value)
    Open();
  else
    Close();
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (d->FStreamedActive) {
    d->FStreamedActive = false;
    Open();
  }
}

void TDataSet::Open() {
  if (d->FState != dsInactive)
    return;
  // The opening state is not announced: links first hear of the dataset once it is open.
  d->FState = dsOpening;
  try {
    // Binding comes first, as Resync loads the record into the fields. If either fails, everything
    // is released and the dataset is closed again.
    BindFields(InternalOpen());
    Resync();
  } catch (...) {
    ReleaseRecords();
    d->FState = dsInactive;
    throw;
  }
  // Resync leaves Bof false when there are records, but a freshly opened dataset stands at its
  // start. With three records Bof is true and Eof false; with none both are true.
  d->FBof = true;
  SetState(dsBrowse);
  DataEvent(deDataSetChange);
}

void TDataSet::Close() {
  if (!GetActive())
    return;
  // An edit under way is posted or cancelled first; if that throws, the dataset stays open. During
  // destruction this is skipped.
  if (!GetComponentState().Contains(csDestroying))
    CheckBrowseMode();
  d->FModified = false;
  // The links hear of the closing while the fields still exist, so that they can let go of
  // them; the records are released whatever the links do.
  try {
    SetState(dsInactive);
  } catch (...) {
    ReleaseRecords();
    throw;
  }
  ReleaseRecords();
}

void TDataSet::ReleaseRecords() {
  InternalClose();
  ReleaseFields();
  d->FChangedElsewhere = false;
  d->FHasRecord = false;
  d->FBof = d->FEof = true;
}

void TDataSet::First() {
  CheckBrowseMode();
  // A distance beyond any record count: the move ends at the first record and returns how far it
  // really went.
  const int Moved = d->FHasRecord ? MoveCursor(-INT_MAX) : 0;
  d->FBof = true;
  d->FEof = !d->FHasRecord;
  if (Moved != 0)
    DataEvent(deDataSetScroll, {.Distance = Moved});
}

void TDataSet::Last() {
  CheckBrowseMode();
  const int Moved = d->FHasRecord ? MoveCursor(INT_MAX) : 0;
  d->FEof = true;
  d->FBof = !d->FHasRecord;
  if (Moved != 0)
    DataEvent(deDataSetScroll, {.Distance = Moved});
}

int TDataSet::MoveBy(int Distance) {
  CheckBrowseMode();
  if (Distance == 0 || (Distance > 0 && d->FEof) || (Distance < 0 && d->FBof))
    return 0;
  const int Moved = MoveCursor(Distance);
  d->FBof = d->FEof = false;
  // Falling short of the distance is what sets Eof or Bof. From record 4 of 5, MoveBy(3) moves 1
  // and sets Eof. MoveBy(1) reaches record 5 with Eof still false; only a further MoveBy(1), which
  // moves 0, sets it.
  if (Moved != Distance)
    (Distance > 0 ? d->FEof : d->FBof) = true;
  if (Moved != 0)
    DataEvent(deDataSetScroll, {.Distance = Moved});
  return Moved;
}

int TDataSet::MoveCursor(int Distance) {
  const int Moved = InternalMoveBy(Distance);
  if (Moved == 0)
    return 0;
  try {
    InternalLoadRecord();
  } catch (...) {
    // The fields still hold the record the cursor left: it goes back there, so that an edit
    // never stores one record's values into another.
    InternalMoveBy(-Moved);
    throw;
  }
  return Moved;
}

bool TDataSet::GetBof() const {
  return d->FBof;
}

bool TDataSet::GetEof() const {
  return d->FEof;
}

bool TDataSet::IsEmpty() const {
  return !d->FHasRecord;
}

void TDataSet::Edit() {
  // A second Edit must not clear FModified, or the values already written would be cancelled
  // instead of posted.
  if (IsWriting())
    return;
  CheckActive();
  CheckCanModify();
  if (!d->FHasRecord) {
    Insert();
    return;
  }
  d->FModified = false;
  SetState(dsEdit);
}

void TDataSet::StartRecord(bool Appending) {
  CheckBrowseMode();
  CheckCanModify();
  // The defaults are worked out before anything changes, so a faulty expression leaves the
  // current record as it was.
  std::vector<TFieldData> Defaults;
  for (const TField* Field : d->FFields)
    Defaults.push_back(Field->DefaultData());
  // SetFieldData does not count as a field write, so FModified stays false and a new record nobody
  // touched is cancelled, not stored, when the dataset moves on.
  for (size_t I = 0; I < d->FFields.size(); ++I)
    SetFieldData(*d->FFields[I], std::move(Defaults[I]));
  d->FAppending = Appending;
  d->FModified = false;
  SetState(dsInsert);
  DataEvent(deDataSetChange);
}

// Pending edits of the controls are collected first, so the constraints judge the final values. If
// a control, a constraint or InternalPost throws, the state stays as it was and the values can be
// corrected.
void TDataSet::Post() {
  CheckActive();
  if (!IsWriting())
    return;
  UpdateRecord();
  for (const TField* Field : d->FFields)
    Field->CheckConstraint();
  InternalPost(d->FState == dsInsert);
  ReturnToBrowse();
}

void TDataSet::Cancel() {
  if (!IsWriting())
    return;
  InternalCancel();
  // The Resync in it loads the stored record again, which replaces what was written to the fields.
  ReturnToBrowse();
}

void TDataSet::ReturnToBrowse() {
  d->FModified = false;
  Resync();
  SetState(dsBrowse);
  // The records another connection changed meanwhile are read once the dataset is browsing, so
  // that a failure to read them leaves no record half-posted.
  if (std::exchange(d->FChangedElsewhere, false))
    TakeChangesElsewhere();
  DataEvent(deDataSetChange);
}

void TDataSet::Delete() {
  CheckActive();
  // An inserted record is not stored yet, so dropping it is all there is to do. An edit under way
  // is not posted first, since its record is about to go.
  if (d->FState == dsInsert) {
    Cancel();
    return;
  }
  CheckCanModify();
  if (!d->FHasRecord)
    throw EDatabaseError("Cannot perform this operation on an empty dataset");
  InternalDelete();
  ReturnToBrowse();
}

void TDataSet::Refresh() {
  CheckBrowseMode();
  ReadRecordsAnew();
  DataEvent(deDataSetChange);
}

void TDataSet::DataChangedElsewhere() {
  // Loading records now would overwrite the values being edited; ReturnToBrowse takes the changes
  // later.
  if (IsWriting()) {
    d->FChangedElsewhere = true;
  } else if (d->FState == dsBrowse && TakeChangesElsewhere()) {
    DataEvent(deDataSetChange);
  }
}

bool TDataSet::TakeChangesElsewhere() {
  const TChangeReach Reach = InternalTakeChanges();
  if (Reach == chCurrentRecord)
    Resync();
  else if (Reach == chPlaces)
    d->FBof = d->FEof = false;
  return Reach != chNone;
}

void TDataSet::ReadRecordsAnew() {
  // Reading everything covers any change noted earlier.
  d->FChangedElsewhere = false;
  InternalRefresh();
  Resync();
}

// Bof and Eof are both true only for an empty dataset; callers that know the cursor is at an end
// set the flag afterwards.
void TDataSet::Resync() {
  d->FHasRecord = !InternalIsEmpty();
  d->FBof = d->FEof = !d->FHasRecord;
  if (d->FHasRecord) {
    InternalLoadRecord();
  } else {
    for (TField* Field : d->FFields)
      SetFieldData(*Field, std::monostate());
  }
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  DataEvent(deCheckBrowseMode);
  if (!IsWriting())
    return;
  // A control may hold text it has not written yet. Writing it sets FModified through
  // FieldChanged, so the choice below can be made only after this. Post asks the controls again,
  // but what they have written is no longer pending.
  UpdateRecord();
  if (d->FModified)
    Post();
  else
    Cancel();
}

bool TDataSet::GetModified() const {
  return d->FModified;
}

void TDataSet::UpdateRecord() {
  if (!IsWriting())
    throw EDatabaseError("Dataset not in edit or insert mode");
  DataEvent(deUpdateRecord);
}

int TDataSet::GetFieldCount() const {
  return static_cast<int>(d->FFields.size());
}

TField* TDataSet::GetFields(int Index) const {
  if (Index < 0 || Index >= GetFieldCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return d->FFields[static_cast<size_t>(Index)];
}

TField* TDataSet::FindField(std::string_view FieldName) const {
  const auto Found = std::ranges::find_if(
      d->FFields, [&](const TField* Field) { return SameText(Field->GetFieldName(), FieldName); });
  return Found == d->FFields.end() ? nullptr : *Found;
}

TField* TDataSet::FieldByName(std::string_view FieldName) const {
  TField* Field = FindField(FieldName);
  if (!Field)
    throw EDatabaseError(Format("Field '%s' not found", {std::string(FieldName)}));
  return Field;
}

bool TDataSet::GetAppending() const {
  return d->FAppending;
}

// Sets the value without FieldChanged: no notice goes out and FModified stays as it is.
void TDataSet::SetFieldData(TField& Field, TFieldData Data) {
  Field.d->FData = std::move(Data);
}

// Narrower than IsEditMode, which includes dsSetKey: in that state Post and Cancel do nothing.
bool TDataSet::IsWriting() const {
  return d->FState == dsEdit || d->FState == dsInsert;
}

void TDataSet::CheckActive() const {
  if (!GetActive())
    throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckInactive() const {
  if (GetActive())
    throw EDatabaseError("Cannot perform this operation on an open dataset");
}

void TDataSet::CheckCanModify() const {
  if (!GetCanModify())
    throw EDatabaseError("Cannot modify a read-only dataset");
}

void TDataSet::SetState(TDataSetState Value) {
  if (Value == d->FState)
    return;
  // Stored before the notice, because the links read the state afresh when it arrives.
  d->FState = Value;
  DataEvent(deUpdateState);
}

void TDataSet::DataEvent(TDataEvent Event, const TDataEventInfo& Info) {
  NotifyEach(d->FDataSources, [&](TDataSource* Source) { Source->DataEvent(Event, Info); });
}

void TDataSet::AddField(TField* Field) {
  // Keeps FFields sorted by creation index whatever the order of joining: 2 goes between 1 and 3,
  // and an equal index goes after those present.
  const auto Place = std::ranges::upper_bound(d->FFields, Field->d->FCreationIndex, std::less<>(),
                                              [](const TField* F) { return F->d->FCreationIndex; });
  d->FFields.insert(Place, Field);
}

void TDataSet::RemoveField(TField* Field) {
  std::erase(d->FFields, Field);
}

void TDataSet::FieldChanged(TField* Field) {
  d->FModified = true;
  DataEvent(deFieldChange, {.Field = Field});
}

void TDataSet::AddDataSource(TDataSource* Source) {
  d->FDataSources.push_back(Source);
}

void TDataSet::RemoveDataSource(TDataSource* Source) {
  std::erase(d->FDataSources, Source);
}

// Fields that exist already are kept and only matched by name; without any, one is made for each
// column. A field without a column makes the opening fail.
void TDataSet::BindFields(const std::vector<TFieldDef>& Defs) {
  if (d->FFields.empty()) {
    // Set before the first field is made, so that a failure halfway still has the finished ones
    // freed.
    d->FDefaultFields = true;
    for (const TFieldDef& Def : Defs) {
      TField* Field = nullptr;
      if (Def.DataType == ftFloat) {
        Field = new TFloatField(this);
      } else {
        auto* Text = new TStringField(this);
        Text->SetSize(Def.Size);
        Field = Text;
      }
      Field->d->FFieldName = Def.Name;
      Field->SetDataSet(this);
    }
  }
  for (TField* Field : d->FFields) {
    const auto Def = std::ranges::find_if(
        Defs, [&](const TFieldDef& D) { return SameText(D.Name, Field->GetFieldName()); });
    if (Def == Defs.end())
      throw EDatabaseError(Format("Field '%s' not found", {Field->GetFieldName()}));
    // Counted from 1, so the third column gets 3; ReleaseFields puts back 0 for a field bound to
    // no column.
    Field->d->FFieldNo = static_cast<int>(Def - Defs.begin()) + 1;
  }
}

void TDataSet::ReleaseFields() {
  if (d->FDefaultFields) {
    d->FDefaultFields = false;
    // Ends only because a deleted field takes itself out of FFields through RemoveField. Going
    // from the back moves no other entries.
    while (!d->FFields.empty())
      delete d->FFields.back();
    return;
  }
  for (TField* Field : d->FFields) {
    Field->d->FFieldNo = 0;
    SetFieldData(*Field, std::monostate());
  }
}

}  // namespace zorv
