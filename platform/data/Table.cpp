#include "platform/data/Table.h"

#include "platform/controls/Application.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/private/ConstraintFailure.h"
#include "platform/data/private/TableConnection.h"

namespace zorv {

const TClassInfo& TTable::StaticClassInfo() {
  using P = TTable;
  static const TClassInfo Info{
      .Name = "TTable",
      .Parent = &TDataSet::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TTable(static_cast<TComponent*>(Owner));
      },
      .Properties = {StringProp<P>("DatabaseName", &P::GetDatabaseName, &P::SetDatabaseName),
                     StringProp<P>("TableName", &P::GetTableName, &P::SetTableName),
                     IntegerProp<P, int32_t>("LockTimeout", &P::GetLockTimeout, &P::SetLockTimeout,
                                             DefaultTableLockTimeout),
                     IntegerProp<P, int32_t>("CommandTimeout", &P::GetCommandTimeout,
                                             &P::SetCommandTimeout, DefaultTableCommandTimeout),
                     BoolProp<P>("Active", &P::GetActive, &P::SetActive, false)}};
  return Info;
}

TTable::TTable(TComponent* AOwner) : TDataSet(AOwner), FLockTimeout(DefaultLockTimeout()) {}

TTable::~TTable() {
  Destroying();
  Close();
}

void TTable::SetDatabaseName(const std::string& Value) {
  if (Value == FDatabaseName)
    return;
  CheckInactive();
  FDatabaseName = Value;
}

void TTable::SetTableName(const std::string& Value) {
  if (Value == FTableName)
    return;
  CheckInactive();
  FTableName = Value;
}

void TTable::SetLockTimeout(int32_t Value) {
  FLockTimeout = Value;
  if (FConnection)
    FConnection->SetLockTimeout(Value);
}

void TTable::SetCommandTimeout(int32_t Value) {
  if (Value < 0)
    throw EDatabaseError(
        Format("%d is not a valid command timeout: it counts seconds, 0 for none", {Value}));
  FCommandTimeout = Value;
  if (FConnection)
    FConnection->SetCommandTimeout(Value);
}

bool TTable::GetCanModify() const {
  return GetActive() && !FConnection->IsReadOnly();
}

int TTable::GetRecNo() const {
  const int Count = GetRecordCount();
  if (GetState() == dsInsert && (GetAppending() || Count == 0))
    return Count + 1;
  return Count == 0 ? 0 : static_cast<int>(FConnection->GetIndex()) + 1;
}

int TTable::GetRecordCount() const {
  CheckActive();
  return static_cast<int>(FConnection->GetRecordCount());
}

namespace {

// Runs Work on the database that DatabaseName stands for; when it fails, raises EDatabaseError
// "Cannot <verb> table '<table>' of database '<alias>' (<database>)<after>: <reason>".
template <class F>
void OnTableOf(const std::string& DatabaseName, const std::string& TableName, const char* Verb,
               const char* After, F&& Work) {
  std::string Target;
  try {
    Target = DatabaseAliasFile(DatabaseName);
  } catch (const EDatabaseError& E) {
    throw EDatabaseError(Format("Cannot %s table '%s' of database '%s'%s: %s",
                                {Verb, TableName, DatabaseName, After, E.Message()}));
  }
  try {
    Work(Target);
  } catch (const EDatabaseError& E) {
    throw EDatabaseError(
        Format("Cannot %s table '%s' of database '%s' (%s)%s: %s",
               {Verb, TableName, DatabaseName, DescribeDatabase(Target), After, E.Message()}));
  }
}

}  // namespace

void MakeTableFollowable(const std::string& DatabaseName, const std::string& TableName) {
  OnTableOf(DatabaseName, TableName, "make", " followable",
            [&](const std::string& Target) { MakeFollowable(Target, TableName); });
}

std::vector<TFieldDef> TTable::InternalOpen() {
  OnTableOf(FDatabaseName, FTableName, "open", "", [&](const std::string& Target) {
    FConnection = OpenTableConnection(Target, FTableName, FLockTimeout, FCommandTimeout);
    FConnection->FollowChanges([this] { FollowChange(); });
  });
  return FConnection->GetColumns();
}

void TTable::FollowChange() noexcept {
  // Runs from the event loop, where a failure to read the records has no caller to go to: the
  // application reports it as it does one of a message handler.
  try {
    DataChangedElsewhere();
  } catch (...) {
    Application->HandleException(this);
  }
}

void TTable::InternalClose() {
  FConnection.reset();
}

bool TTable::InternalIsEmpty() const {
  return FConnection->GetRecordCount() == 0;
}

int TTable::InternalMoveBy(int Distance) {
  return static_cast<int>(FConnection->MoveBy(Distance));
}

void TTable::InternalLoadRecord() {
  std::vector<TFieldType> Kinds;
  for (const TFieldDef& Column : FConnection->GetColumns())
    Kinds.push_back(Column.DataType);
  for (int I = 0; I < GetFieldCount(); ++I)
    Kinds[static_cast<size_t>(GetFields(I)->GetFieldNo() - 1)] = GetFields(I)->GetDataType();
  FLoaded = FConnection->ReadRecord(Kinds);
  for (int I = 0; I < GetFieldCount(); ++I) {
    TField& Field = *GetFields(I);
    SetFieldData(Field, FLoaded[static_cast<size_t>(Field.GetFieldNo() - 1)]);
  }
}

void TTable::InternalPost(bool Inserting) {
  // An edit stores the fields whose values changed, so that a column no field changed keeps
  // its exact value; a new record stores the fields that hold one, so that the others take
  // their columns' defaults.
  std::vector<TColumnValue> Values;
  for (int I = 0; I < GetFieldCount(); ++I) {
    const TField& Field = *GetFields(I);
    const int Column = Field.GetFieldNo() - 1;
    if (Inserting ? !Field.GetIsNull() : Field.GetData() != FLoaded[static_cast<size_t>(Column)])
      Values.push_back({Column, Field.GetData()});
  }
  if (!Inserting && Values.empty())
    return;
  try {
    FConnection->Post(Values, Inserting);
  } catch (const EConstraintFailure& E) {
    throw EDatabaseError(ConstraintSentence(E));
  }
}

void TTable::InternalDelete() {
  FConnection->Delete();
}

void TTable::InternalCancel() {
  FConnection->Cancel();
}

std::string TTable::ConstraintSentence(const EConstraintFailure& Failure) const {
  std::string Labels;
  for (const std::string& Column : Failure.Columns()) {
    const TField* Field = FindField(Column);
    Labels += (Labels.empty() ? "" : " and ") + (Field ? Field->GetDisplayLabel() : Column);
  }
  if (Failure.Kind() == EConstraintFailure::NotNull)
    return Format("Field '%s' must have a value", {Labels});
  return Format("A record with this %s already exists", {Labels});
}

TChangeReach TTable::InternalTakeChanges() {
  return FConnection->TakeChanges();
}

void TTable::InternalRefresh() {
  FConnection->Refresh();
}

}  // namespace zorv
