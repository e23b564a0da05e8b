#include "platform/data/Table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/controls/Application.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SameText.h"
#include "platform/data/private/SqliteChangeWatch.h"
#include "platform/data/private/SqliteConnection.h"

namespace zorv {

namespace {

constexpr const char* RecordDeleted = "The record was deleted by another user";
constexpr const char* RecordChanged = "The record was changed by another user";

// The names SQLite answers to with a row's id; a column may have taken one or two of them.
constexpr std::string_view RowIdNames[] = {"rowid", "_rowid_", "oid"};

// The field for a column, after SQLite's rules of column affinity: INT anywhere makes a
// number, CHAR, CLOB, TEXT or BLOB (or no type at all) a text, anything else a number.
TFieldDef FieldDefOf(std::string Name, std::string_view DeclaredType) {
  std::string Type(DeclaredType);
  std::ranges::transform(Type, Type.begin(), [](unsigned char C) { return std::toupper(C); });
  const auto Has = [&](std::string_view Part) { return Type.find(Part) != std::string::npos; };
  TFieldDef Def{.Name = std::move(Name)};
  const bool Text =
      !Has("INT") && (Has("CHAR") || Has("CLOB") || Has("TEXT") || Has("BLOB") || Type.empty());
  Def.DataType = Text ? ftString : ftFloat;
  // A declared width, as in VARCHAR(24), is the width editors offer.
  if (const size_t Open = Type.find('('); Text && Open != std::string::npos)
    std::from_chars(Type.data() + Open + 1, Type.data() + Type.size(), Def.Size);
  return Def;
}

void BindData(TSqliteStatement& Statement, int Index, const TFieldData& Data) {
  if (const auto* Text = std::get_if<std::string>(&Data)) {
    Statement.BindText(Index, *Text);
  } else if (const auto* Number = std::get_if<double>(&Data)) {
    // Whole numbers go in as integers, so that integer columns and keys keep them exactly.
    if (std::trunc(*Number) == *Number && std::fabs(*Number) < 9.2e18)
      Statement.BindInteger(Index, static_cast<int64_t>(*Number));
    else
      Statement.BindDouble(Index, *Number);
  } else {
    Statement.BindNull(Index);
  }
}

// Rewinds a statement when the scope ends, so that no read lock outlives a record's reading.
class TResetOnExit {
 public:
  explicit TResetOnExit(TSqliteStatement& Statement) : FStatement(Statement) {}
  ~TResetOnExit() { FStatement.Reset(); }

 private:
  TSqliteStatement& FStatement;
};

}  // namespace

// What an open table holds: its connection, its columns, and the row ids of its records in
// ascending order with the cursor's place among them.
struct TTableCursor {
  TTableCursor(const std::string& Path, const std::string& TableName, int LockTimeout);
  void ReadRowIds();
  // The condition that the current record still holds the values it was read with, on
  // parameters from First on (the row id, then one per column).
  std::string SameRecord(int First) const;
  void BindSameRecord(TSqliteStatement& Statement, int First) const;
  // Raises the error for a current record that no longer holds the values it was read with.
  [[noreturn]] void RaiseConflict();
  // Keeps the cursor on a record after records went away.
  void ClampIndex() { Index = std::min(Index, RowIds.empty() ? 0 : RowIds.size() - 1); }
  int64_t CurrentRowId() const { return RowIds[Index]; }

  TSqliteConnection Connection;
  const std::string Table;
  std::vector<TFieldDef> Columns;
  std::string RowId;
  std::vector<int64_t> RowIds;
  size_t Index = 0;
  std::optional<TSqliteStatement> Fetch;
  // The values of the current record's columns as they were read.
  std::vector<TSqlValue> Original;
  // Set when a write found the current record deleted by another connection.
  bool CurrentGone = false;
  // Made once the records were read; goes before the connection it reads.
  std::optional<TSqliteChangeWatch> ChangeWatch;
};

TTableCursor::TTableCursor(const std::string& Path, const std::string& TableName, int LockTimeout)
    : Connection(Path, false), Table(QuoteIdentifier(TableName)) {
  Connection.SetBusyTimeout(LockTimeout);
  TSqliteStatement Info(Connection, "SELECT name, type FROM pragma_table_info(?1)");
  Info.BindText(1, TableName);
  while (Info.Step())
    Columns.push_back(FieldDefOf(Info.GetText(0), Info.GetText(1)));
  if (Columns.empty())
    throw EDatabaseError("no such table");
  const auto Free = std::ranges::find_if(RowIdNames, [&](std::string_view Name) {
    return std::ranges::none_of(Columns,
                                [&](const TFieldDef& C) { return SameText(C.Name, Name); });
  });
  if (Free == std::end(RowIdNames))
    throw EDatabaseError("its columns hide the row id");
  RowId = *Free;
  ReadRowIds();
  std::string Select;
  for (const TFieldDef& Column : Columns)
    Select += (Select.empty() ? "SELECT " : ", ") + QuoteIdentifier(Column.Name);
  Fetch.emplace(Connection, Select + " FROM " + Table + " WHERE " + RowId + " = ?1");
}

void TTableCursor::ReadRowIds() {
  TSqliteStatement Ids(Connection, "SELECT " + RowId + " FROM " + Table + " ORDER BY " + RowId);
  // Read whole before they replace the ones the cursor stands on: a read that fails half-way
  // leaves the cursor where it was.
  std::vector<int64_t> Read;
  while (Ids.Step())
    Read.push_back(Ids.GetInteger(0));
  RowIds = std::move(Read);
}

std::string TTableCursor::SameRecord(int First) const {
  std::string Condition = RowId + " = ?" + std::to_string(First);
  for (size_t I = 0; I < Columns.size(); ++I)
    Condition += " AND " + QuoteIdentifier(Columns[I].Name) + " IS ?" +
                 std::to_string(First + 1 + static_cast<int>(I));
  return Condition;
}

void TTableCursor::BindSameRecord(TSqliteStatement& Statement, int First) const {
  Statement.BindInteger(First, CurrentRowId());
  for (size_t I = 0; I < Original.size(); ++I)
    Statement.BindValue(First + 1 + static_cast<int>(I), Original[I]);
}

void TTableCursor::RaiseConflict() {
  TSqliteStatement Exists(Connection, "SELECT 1 FROM " + Table + " WHERE " + RowId + " = ?1");
  Exists.BindInteger(1, CurrentRowId());
  if (Exists.Step())
    throw EDatabaseError(RecordChanged);
  CurrentGone = true;
  throw EDatabaseError(RecordDeleted);
}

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
                     BoolProp<P>("Active", &P::GetActive, &P::SetActive, false)}};
  return Info;
}
REGISTER_CLASS(TTable);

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
  if (FCursor)
    FCursor->Connection.SetBusyTimeout(Value);
}

bool TTable::GetCanModify() const {
  return GetActive() && !FCursor->Connection.IsReadOnly();
}

int TTable::GetRecNo() const {
  const int Count = GetRecordCount();
  if (GetState() == dsInsert && (GetAppending() || Count == 0))
    return Count + 1;
  return Count == 0 ? 0 : static_cast<int>(FCursor->Index) + 1;
}

int TTable::GetRecordCount() const {
  CheckActive();
  return static_cast<int>(FCursor->RowIds.size());
}

std::vector<TFieldDef> TTable::InternalOpen() {
  std::string Path;
  try {
    Path = DatabaseAliasFile(FDatabaseName);
  } catch (const EDatabaseError& E) {
    throw EDatabaseError(Format("Cannot open table '%s' of database '%s': %s",
                                {FTableName, FDatabaseName, E.Message()}));
  }
  try {
    FCursor = std::make_unique<TTableCursor>(Path, FTableName, FLockTimeout);
    FCursor->ChangeWatch.emplace(FCursor->Connection, Path, [this] { FollowChange(); });
  } catch (const EDatabaseError& E) {
    throw EDatabaseError(Format("Cannot open table '%s' of database '%s' (%s): %s",
                                {FTableName, FDatabaseName, Path, E.Message()}));
  }
  return FCursor->Columns;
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
  FCursor.reset();
}

bool TTable::InternalIsEmpty() const {
  return FCursor->RowIds.empty();
}

int TTable::InternalMoveBy(int Distance) {
  const auto Current = static_cast<int64_t>(FCursor->Index);
  const auto Last = static_cast<int64_t>(FCursor->RowIds.size()) - 1;
  const int64_t Target = std::clamp(Current + Distance, int64_t{0}, Last);
  FCursor->Index = static_cast<size_t>(Target);
  return static_cast<int>(Target - Current);
}

void TTable::InternalLoadRecord() {
  TSqliteStatement& Fetch = *FCursor->Fetch;
  const TResetOnExit Reset(Fetch);
  Fetch.BindInteger(1, FCursor->CurrentRowId());
  if (!Fetch.Step())
    throw EDatabaseError(RecordDeleted);
  FCursor->Original.clear();
  for (int Column = 0; Column < static_cast<int>(FCursor->Columns.size()); ++Column)
    FCursor->Original.push_back(Fetch.GetValue(Column));
  for (int I = 0; I < GetFieldCount(); ++I) {
    TField& Field = *GetFields(I);
    const int Column = Field.GetFieldNo() - 1;
    if (Fetch.IsNull(Column))
      SetFieldData(Field, std::monostate());
    else if (Field.GetDataType() == ftFloat)
      SetFieldData(Field, Fetch.GetDouble(Column));
    else
      SetFieldData(Field, Fetch.GetText(Column));
  }
}

void TTable::InternalPost(bool Inserting) {
  TTableCursor& Cursor = *FCursor;
  Cursor.Connection.CheckWritable();
  std::string Columns, Parameters, Assignments;
  for (int I = 0; I < GetFieldCount(); ++I) {
    const std::string Column = QuoteIdentifier(Cursor.Columns[GetFields(I)->GetFieldNo() - 1].Name);
    const std::string Parameter = "?" + std::to_string(I + 1);
    const char* Separator = I == 0 ? "" : ", ";
    Columns += Separator + Column;
    Parameters += Separator + Parameter;
    Assignments += Separator + Column + " = " + Parameter;
  }
  // An edit is stored only while the record still holds the values it was read with, so that
  // no change another connection made in the meantime is overwritten.
  const std::string Sql =
      (Inserting ? "INSERT INTO " + Cursor.Table + " (" + Columns + ") VALUES (" + Parameters + ")"
                 : "UPDATE " + Cursor.Table + " SET " + Assignments + " WHERE " +
                       Cursor.SameRecord(GetFieldCount() + 1)) +
      " RETURNING " + Cursor.RowId;
  TSqliteStatement Statement(Cursor.Connection, Sql);
  for (int I = 0; I < GetFieldCount(); ++I)
    BindData(Statement, I + 1, GetFields(I)->GetData());
  if (!Inserting)
    Cursor.BindSameRecord(Statement, GetFieldCount() + 1);
  const int64_t RowId = RunReturningRowId(Statement);
  // The record takes its place by row id, which an update of an integer key may have changed.
  if (!Inserting)
    Cursor.RowIds.erase(Cursor.RowIds.begin() + static_cast<ptrdiff_t>(Cursor.Index));
  const auto Place = std::ranges::lower_bound(Cursor.RowIds, RowId);
  Cursor.Index = static_cast<size_t>(Place - Cursor.RowIds.begin());
  Cursor.RowIds.insert(Place, RowId);
}

void TTable::InternalDelete() {
  TTableCursor& Cursor = *FCursor;
  Cursor.Connection.CheckWritable();
  TSqliteStatement Statement(Cursor.Connection, "DELETE FROM " + Cursor.Table + " WHERE " +
                                                    Cursor.SameRecord(1) + " RETURNING " +
                                                    Cursor.RowId);
  Cursor.BindSameRecord(Statement, 1);
  RunReturningRowId(Statement);
  Cursor.RowIds.erase(Cursor.RowIds.begin() + static_cast<ptrdiff_t>(Cursor.Index));
  Cursor.ClampIndex();
}

void TTable::InternalCancel() {
  if (FCursor->CurrentGone)
    InternalRefresh();
}

int64_t TTable::RunReturningRowId(TSqliteStatement& Statement) {
  try {
    if (!Statement.Step())
      FCursor->RaiseConflict();
    const int64_t RowId = Statement.GetInteger(0);
    // Running the statement to its end commits the change and reports a failure to commit.
    while (Statement.Step()) {
    }
    return RowId;
  } catch (const EConstraintFailure& E) {
    throw EDatabaseError(ConstraintSentence(E));
  }
}

std::string TTable::ConstraintSentence(const EConstraintFailure& Failure) const {
  // SQLite names each column as "table.column".
  const std::string Prefix = FTableName + ".";
  std::string Labels;
  for (const std::string& Named : Failure.Columns()) {
    const std::string Column = Named.starts_with(Prefix) ? Named.substr(Prefix.size()) : Named;
    const TField* Field = FindField(Column);
    Labels += (Labels.empty() ? "" : " and ") + (Field ? Field->GetDisplayLabel() : Column);
  }
  if (Failure.Kind() == EConstraintFailure::NotNull)
    return Format("Field '%s' must have a value", {Labels});
  return Format("A record with this %s already exists", {Labels});
}

void TTable::InternalRefresh() {
  TTableCursor& Cursor = *FCursor;
  Cursor.CurrentGone = false;
  const std::optional<int64_t> Current =
      Cursor.RowIds.empty() ? std::nullopt : std::optional(Cursor.CurrentRowId());
  Cursor.ReadRowIds();
  Cursor.Index = Current ? static_cast<size_t>(std::ranges::lower_bound(Cursor.RowIds, *Current) -
                                               Cursor.RowIds.begin())
                         : 0;
  Cursor.ClampIndex();
}

}  // namespace zorv
