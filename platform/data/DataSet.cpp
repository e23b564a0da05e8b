#include "platform/data/DataSet.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/private/NotifyEach.h"
#include "platform/data/private/SameText.h"

namespace zorv {

const TClassInfo& TDataSet::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TDataSet", .Parent = &TComponent::StaticClassInfo()};
  return Info;
}

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
  Destroying();
  // A concrete dataset closes itself; what is left here is telling the links and freeing the
  // fields made from the columns.
  SetState(dsInactive);
  ReleaseFields();
}

void TDataSet::SetActive(bool Value) {
  if (GetComponentState().Contains(csLoading))
    FStreamedActive = Value;
  else if (Value)
    Open();
  else
    Close();
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (FStreamedActive) {
    FStreamedActive = false;
    Open();
  }
}

void TDataSet::Open() {
  if (FState != dsInactive)
    return;
  // The opening state is not announced: links first hear of the dataset once it is open.
  FState = dsOpening;
  try {
    BindFields(InternalOpen());
    Resync();
  } catch (...) {
    ReleaseRecords();
    FState = dsInactive;
    throw;
  }
  FBof = true;
  SetState(dsBrowse);
  DataEvent(deDataSetChange);
}

void TDataSet::Close() {
  if (!GetActive())
    return;
  if (!GetComponentState().Contains(csDestroying))
    CheckBrowseMode();
  FModified = false;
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
  FChangedElsewhere = false;
  FHasRecord = false;
  FBof = FEof = true;
}

void TDataSet::First() {
  CheckBrowseMode();
  const int Moved = FHasRecord ? MoveCursor(-INT_MAX) : 0;
  FBof = true;
  FEof = !FHasRecord;
  if (Moved != 0)
    DataEvent(deDataSetScroll, {.Distance = Moved});
}

void TDataSet::Last() {
  CheckBrowseMode();
  const int Moved = FHasRecord ? MoveCursor(INT_MAX) : 0;
  FEof = true;
  FBof = !FHasRecord;
  if (Moved != 0)
    DataEvent(deDataSetScroll, {.Distance = Moved});
}

int TDataSet::MoveBy(int Distance) {
  CheckBrowseMode();
  if (Distance == 0 || (Distance > 0 && FEof) || (Distance < 0 && FBof))
    return 0;
  const int Moved = MoveCursor(Distance);
  FBof = FEof = false;
  if (Moved != Distance)
    (Distance > 0 ? FEof : FBof) = true;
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

void TDataSet::Edit() {
  if (IsWriting())
    return;
  CheckActive();
  CheckCanModify();
  if (!FHasRecord) {
    Insert();
    return;
  }
  FModified = false;
  SetState(dsEdit);
}

void TDataSet::StartRecord(bool Appending) {
  CheckBrowseMode();
  CheckCanModify();
  // The defaults are worked out before anything changes, so a faulty expression leaves the
  // current record as it was.
  std::vector<TFieldData> Defaults;
  for (const TField* Field : FFields)
    Defaults.push_back(Field->DefaultData());
  for (size_t I = 0; I < FFields.size(); ++I)
    SetFieldData(*FFields[I], std::move(Defaults[I]));
  FAppending = Appending;
  FModified = false;
  SetState(dsInsert);
  DataEvent(deDataSetChange);
}

void TDataSet::Post() {
  CheckActive();
  if (!IsWriting())
    return;
  UpdateRecord();
  for (const TField* Field : FFields)
    Field->CheckConstraint();
  InternalPost(FState == dsInsert);
  ReturnToBrowse();
}

void TDataSet::Cancel() {
  if (!IsWriting())
    return;
  InternalCancel();
  ReturnToBrowse();
}

void TDataSet::ReturnToBrowse() {
  FModified = false;
  Resync();
  SetState(dsBrowse);
  // The records another connection changed meanwhile are read once the dataset is browsing, so
  // that a failure to read them leaves no record half-posted.
  if (std::exchange(FChangedElsewhere, false))
    TakeChangesElsewhere();
  DataEvent(deDataSetChange);
}

void TDataSet::Delete() {
  CheckActive();
  if (FState == dsInsert) {
    Cancel();
    return;
  }
  CheckCanModify();
  if (!FHasRecord)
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
  if (IsWriting()) {
    FChangedElsewhere = true;
  } else if (FState == dsBrowse && TakeChangesElsewhere()) {
    DataEvent(deDataSetChange);
  }
}

bool TDataSet::TakeChangesElsewhere() {
  const TChangeReach Reach = InternalTakeChanges();
  if (Reach == chCurrentRecord)
    Resync();
  else if (Reach == chPlaces)
    FBof = FEof = false;
  return Reach != chNone;
}

void TDataSet::ReadRecordsAnew() {
  FChangedElsewhere = false;
  InternalRefresh();
  Resync();
}

void TDataSet::Resync() {
  FHasRecord = !InternalIsEmpty();
  FBof = FEof = !FHasRecord;
  if (FHasRecord) {
    InternalLoadRecord();
  } else {
    for (TField* Field : FFields)
      SetFieldData(*Field, std::monostate());
  }
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  DataEvent(deCheckBrowseMode);
  if (!IsWriting())
    return;
  UpdateRecord();
  if (FModified)
    Post();
  else
    Cancel();
}

void TDataSet::UpdateRecord() {
  if (!IsWriting())
    throw EDatabaseError("Dataset not in edit or insert mode");
  DataEvent(deUpdateRecord);
}

TField* TDataSet::GetFields(int Index) const {
  if (Index < 0 || Index >= GetFieldCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return FFields[static_cast<size_t>(Index)];
}

TField* TDataSet::FindField(std::string_view FieldName) const {
  const auto Found = std::ranges::find_if(
      FFields, [&](const TField* Field) { return SameText(Field->GetFieldName(), FieldName); });
  return Found == FFields.end() ? nullptr : *Found;
}

TField* TDataSet::FieldByName(std::string_view FieldName) const {
  TField* Field = FindField(FieldName);
  if (!Field)
    throw EDatabaseError(Format("Field '%s' not found", {std::string(FieldName)}));
  return Field;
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
  if (Value == FState)
    return;
  FState = Value;
  DataEvent(deUpdateState);
}

void TDataSet::DataEvent(TDataEvent Event, const TDataEventInfo& Info) {
  NotifyEach(FDataSources, [&](TDataSource* Source) { Source->DataEvent(Event, Info); });
}

void TDataSet::AddField(TField* Field) {
  const auto Place = std::ranges::upper_bound(FFields, Field->FCreationIndex, std::less<>(),
                                              [](const TField* F) { return F->FCreationIndex; });
  FFields.insert(Place, Field);
}

void TDataSet::RemoveField(TField* Field) {
  std::erase(FFields, Field);
}

void TDataSet::FieldChanged(TField* Field) {
  FModified = true;
  DataEvent(deFieldChange, {.Field = Field});
}

void TDataSet::AddDataSource(TDataSource* Source) {
  FDataSources.push_back(Source);
}

void TDataSet::RemoveDataSource(TDataSource* Source) {
  std::erase(FDataSources, Source);
}

void TDataSet::BindFields(const std::vector<TFieldDef>& Defs) {
  if (FFields.empty()) {
    FDefaultFields = true;
    for (const TFieldDef& Def : Defs) {
      TField* Field = nullptr;
      if (Def.DataType == ftFloat) {
        Field = new TFloatField(this);
      } else {
        auto* Text = new TStringField(this);
        Text->SetSize(Def.Size);
        Field = Text;
      }
      Field->FFieldName = Def.Name;
      Field->SetDataSet(this);
    }
  }
  for (TField* Field : FFields) {
    const auto Def = std::ranges::find_if(
        Defs, [&](const TFieldDef& D) { return SameText(D.Name, Field->GetFieldName()); });
    if (Def == Defs.end())
      throw EDatabaseError(Format("Field '%s' not found", {Field->GetFieldName()}));
    Field->FFieldNo = static_cast<int>(Def - Defs.begin()) + 1;
  }
}

void TDataSet::ReleaseFields() {
  if (FDefaultFields) {
    FDefaultFields = false;
    while (!FFields.empty())
      delete FFields.back();
    return;
  }
  for (TField* Field : FFields) {
    Field->FFieldNo = 0;
    SetFieldData(*Field, std::monostate());
  }
}

}  // namespace zorv
