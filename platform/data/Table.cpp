/*
 * Implements a dataset over one database table by handing its record operations to a
 * TTableConnection held from InternalOpen to InternalClose. Opening resolves the alias, connects
 * with the stored timeouts and subscribes to changes. InternalLoadRecord fills the fields and
 * keeps the same values in FLoaded, which InternalPost compares against, so a load has to come
 * before an edit is posted. The record methods use the connection without a null check and rely on
 * the table being open.
 */
#include "platform/data/Table.h"

#include <memory>
#include <string>
#include <vector>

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
        // The downcast is unchecked, so whoever creates a table through its class info must pass a
        // TComponent, or null, as Owner.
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

struct TTable::TPrivate {
  std::string FDatabaseName;
  std::string FTableName;
  // Read once at construction, so a later change of the program-wide default does not reach tables
  // that already exist.
  int32_t FLockTimeout = DefaultLockTimeout();
  int32_t FCommandTimeout = DefaultTableCommandTimeout;
  std::unique_ptr<TTableConnection> FConnection;
  // The current record's values, one per column, as they were read.
  std::vector<TFieldData> FLoaded;
};

TTable::TTable(TComponent* AOwner) : TDataSet(AOwner), d(std::make_unique<TPrivate>()) {}

TTable::~TTable() {
  Destroying();
  // Close has to run in this destructor: in the base destructor virtual calls no longer reach this
  // class's overrides, and d is gone.
  Close();
}

const std::string& TTable::GetDatabaseName() const {
  return d->FDatabaseName;
}

void TTable::SetDatabaseName(const std::string& Value) {
  // An equal name returns before CheckInactive, so assigning the current name to an open table
  // raises nothing.
  if (Value == d->FDatabaseName)
    return;
  CheckInactive();
  d->FDatabaseName = Value;
}

const std::string& TTable::GetTableName() const {
  return d->FTableName;
}

void TTable::SetTableName(const std::string& Value) {
  if (Value == d->FTableName)
    return;
  CheckInactive();
  d->FTableName = Value;
}

int32_t TTable::GetLockTimeout() const {
  return d->FLockTimeout;
}

void TTable::SetLockTimeout(int32_t Value) {
  d->FLockTimeout = Value;
  if (d->FConnection)
    d->FConnection->SetLockTimeout(Value);
}

int32_t TTable::GetCommandTimeout() const {
  return d->FCommandTimeout;
}

void TTable::SetCommandTimeout(int32_t Value) {
  // Checked before anything is stored, so a refused value leaves the property and an open
  // connection as they were.
  if (Value < 0)
    throw EDatabaseError(
        Format("%d is not a valid command timeout: it counts seconds, 0 for none", {Value}));
  d->FCommandTimeout = Value;
  if (d->FConnection)
    d->FConnection->SetCommandTimeout(Value);
}

bool TTable::GetCanModify() const {
  // GetActive comes first because a closed table has no connection to ask.
  return GetActive() && !d->FConnection->IsReadOnly();
}

int TTable::GetRecNo() const {
  const int Count = GetRecordCount();
  // With 5 records an appended one is number 6, and an insert into an empty table is number 1.
  // Another insert falls through to the current record's place, where index 4 gives 5.
  if (GetState() == dsInsert && (GetAppending() || Count == 0))
    return Count + 1;
  return Count == 0 ? 0 : static_cast<int>(d->FConnection->GetIndex()) + 1;
}

int TTable::GetRecordCount() const {
  CheckActive();
  return static_cast<int>(d->FConnection->GetRecordCount());
}

namespace {

// Runs Work on the database that DatabaseName stands for; when it fails, raises EDatabaseError
// "Cannot <verb> table '<table>' of database '<alias>' (<database>)<after>: <reason>".
template <class F>
void OnTableOf(const std::string& DatabaseName, const std::string& TableName, const char* Verb,
               const char* After, F&& Work) {
  std::string Target;
  try {
    // Resolved in a try of its own because on failure there is no target to describe, so that
    // message leaves out the database in parentheses.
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
  OnTableOf(d->FDatabaseName, d->FTableName, "open", "", [&](const std::string& Target) {
    d->FConnection =
        OpenTableConnection(Target, d->FTableName, d->FLockTimeout, d->FCommandTimeout);
    d->FConnection->FollowChanges([this] { FollowChange(); });
  });
  return d->FConnection->GetColumns();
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
  d->FConnection.reset();
}

bool TTable::InternalIsEmpty() const {
  return d->FConnection->GetRecordCount() == 0;
}

int TTable::InternalMoveBy(int Distance) {
  return static_cast<int>(d->FConnection->MoveBy(Distance));
}

void TTable::InternalLoadRecord() {
  // Holds one entry per column: the column's own type, replaced by the field's type where a field
  // is bound to it, so ReadRecord is asked for what the field holds. Field numbers count from 1,
  // so field number 3 sets Kinds[2].
  std::vector<TFieldType> Kinds;
  for (const TFieldDef& Column : d->FConnection->GetColumns())
    Kinds.push_back(Column.DataType);
  for (int I = 0; I < GetFieldCount(); ++I)
    Kinds[static_cast<size_t>(GetFields(I)->GetFieldNo() - 1)] = GetFields(I)->GetDataType();
  d->FLoaded = d->FConnection->ReadRecord(Kinds);
  for (int I = 0; I < GetFieldCount(); ++I) {
    TField& Field = *GetFields(I);
    SetFieldData(Field, d->FLoaded[static_cast<size_t>(Field.GetFieldNo() - 1)]);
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
    if (Inserting ? !Field.GetIsNull() : Field.GetData() != d->FLoaded[static_cast<size_t>(Column)])
      Values.push_back({Column, Field.GetData()});
  }
  // An edit that changed nothing ends here without reaching the database, while an insert goes on
  // even when no field holds a value.
  if (!Inserting && Values.empty())
    return;
  // Constraint failures alone are reworded for the user; other errors from Post pass through
  // unchanged.
  try {
    d->FConnection->Post(Values, Inserting);
  } catch (const EConstraintFailure& E) {
    throw EDatabaseError(ConstraintSentence(E));
  }
}

void TTable::InternalDelete() {
  d->FConnection->Delete();
}

void TTable::InternalCancel() {
  d->FConnection->Cancel();
}

// Columns appear by their field's display label, or by their own name when no field matches. A
// unique failure on two columns labelled Name and City reads "A record with this Name and City
// already exists".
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
  return d->FConnection->TakeChanges();
}

void TTable::InternalRefresh() {
  d->FConnection->Refresh();
}

}  // namespace zorv
