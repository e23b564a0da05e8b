#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/data/DatabaseError.h"
#include "platform/data/private/SameText.h"
#include "platform/data/private/SqlText.h"
#include "platform/data/private/SqliteConnection.h"
#include "platform/data/private/SqliteTable.h"

namespace zorv {

namespace {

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

// The table's columns; raises "no such table" when it has none.
std::vector<TFieldDef> ReadColumns(const TSqliteConnection& Connection,
                                   const std::string& TableName) {
  TSqliteStatement Info(Connection, "SELECT name, type FROM pragma_table_info(?1)");
  Info.BindText(1, TableName);
  std::vector<TFieldDef> Columns;
  while (Info.Step())
    Columns.push_back(FieldDefOf(Info.GetText(0), Info.GetText(1)));
  if (Columns.empty())
    throw EDatabaseError("no such table");
  return Columns;
}

// The first name of a row id that no column took.
std::string FreeRowIdName(const std::vector<TFieldDef>& Columns) {
  const auto Free = std::ranges::find_if(RowIdNames, [&](std::string_view Name) {
    return std::ranges::none_of(Columns,
                                [&](const TFieldDef& C) { return SameText(C.Name, Name); });
  });
  if (Free == std::end(RowIdNames))
    throw EDatabaseError("its columns hide the row id");
  return std::string(*Free);
}

// Runs Work in one transaction of Connection, begun by Begin, rolled back when Work raises.
template <class F>
void InTransaction(TSqliteConnection& Connection, const char* Begin, F&& Work) {
  Connection.Execute(Begin);
  try {
    Work();
    Connection.Execute("COMMIT");
  } catch (...) {
    // A failed COMMIT leaves the transaction open; a statement's own failure may have ended it
    // already, which the ROLLBACK's own error would only repeat.
    try {
      Connection.Execute("ROLLBACK");
    } catch (const EDatabaseError&) {
    }
    throw;
  }
}

// More changes than this at once are taken by merging them into the row ids in one pass, fewer
// one by one in place.
constexpr size_t ChangesTakenOneByOne = 64;

// Rewinds a statement when the scope ends, so that no read lock outlives a record's reading.
class TResetOnExit {
 public:
  explicit TResetOnExit(TSqliteStatement& Statement) : FStatement(Statement) {}
  ~TResetOnExit() { FStatement.Reset(); }

 private:
  TSqliteStatement& FStatement;
};

}  // namespace

TSqliteTable::TSqliteTable(const std::string& Path, const std::string& TableName, int LockTimeout)
    : FConnection(Path, false),
      FPath(Path),
      FTableName(TableName),
      FTable(QuoteIdentifier(TableName)),
      FChangeLog(FConnection, TableName) {
  FConnection.SetBusyTimeout(LockTimeout);
  FColumns = ReadColumns(FConnection, TableName);
  FRowId = FreeRowIdName(FColumns);
  ReadRowIds();
  std::string Select;
  for (const TFieldDef& Column : FColumns)
    Select += (Select.empty() ? "SELECT " : ", ") + QuoteIdentifier(Column.Name);
  FFetch.emplace(FConnection, Select + " FROM " + FTable + " WHERE " + FRowId + " = ?1");
}

TSqliteTable::~TSqliteTable() = default;

void TSqliteTable::FollowChanges(std::function<void()> OnChange) {
  FChangeWatch.emplace(FConnection, FPath, std::move(OnChange));
}

void TSqliteTable::MakeFollowable(const std::string& Path, const std::string& TableName) {
  TSqliteConnection Database(Path, false);
  Database.CheckWritable();
  InTransaction(Database, "BEGIN IMMEDIATE", [&] {
    Database.Execute(
        SqliteChangeLogSql(TableName, FreeRowIdName(ReadColumns(Database, TableName))));
  });
}

void TSqliteTable::ReadRowIds() {
  // Read whole before they replace the ones the cursor stands on: a read that fails half-way
  // leaves the cursor where it was. The change log's place is taken in the same snapshot, so
  // that the changes read from it later are exactly those the row ids miss.
  std::vector<int64_t> Read;
  bool Logged = false;
  InTransaction(FConnection, "BEGIN", [&] {
    Logged = FChangeLog.Restart();
    TSqliteStatement Ids(FConnection,
                         "SELECT " + FRowId + " FROM " + FTable + " ORDER BY " + FRowId);
    while (Ids.Step())
      Read.push_back(Ids.GetInteger(0));
  });
  FRowIds = std::move(Read);
  FLogged = Logged;
}

TChangeReach TSqliteTable::TakeChanges() {
  const std::optional<std::vector<TRowChange>> Changes =
      FLogged ? FChangeLog.TakeChanges() : std::nullopt;
  if (!Changes) {
    Refresh();
    return chCurrentRecord;
  }
  const std::optional<int64_t> Current = CurrentRowIdIfAny();
  const bool CurrentTouched = !Current || std::ranges::any_of(*Changes, [&](const TRowChange& C) {
    return C.RowId == *Current;
  });
  const bool Moved = ApplyChanges(*Changes);
  PlaceOn(Current);
  if (CurrentTouched) {
    FCurrentGone = false;
    return chCurrentRecord;
  }
  return Moved ? chPlaces : chNone;
}

bool TSqliteTable::ApplyChanges(const std::vector<TRowChange>& Changes) {
  // The last change of a row decides whether it is there, whatever the list held before: the
  // table's own writes, which the list holds already and the log holds too, are not counted
  // twice.
  std::map<int64_t, bool> Present;
  for (const TRowChange& Change : Changes)
    if (Change.Operation != TRowChange::Update)
      Present[Change.RowId] = Change.Operation == TRowChange::Insert;
  if (Present.size() <= ChangesTakenOneByOne) {
    for (const auto& [RowId, There] : Present) {
      const auto Place = std::ranges::lower_bound(FRowIds, RowId);
      const bool Listed = Place != FRowIds.end() && *Place == RowId;
      if (There && !Listed)
        FRowIds.insert(Place, RowId);
      else if (!There && Listed)
        FRowIds.erase(Place);
    }
    return !Present.empty();
  }
  std::vector<int64_t> Merged;
  Merged.reserve(FRowIds.size() + Present.size());
  auto Next = Present.begin();
  for (const int64_t RowId : FRowIds) {
    for (; Next != Present.end() && Next->first < RowId; ++Next)
      if (Next->second)
        Merged.push_back(Next->first);
    const bool Changed = Next != Present.end() && Next->first == RowId;
    if (!Changed || Next->second)
      Merged.push_back(RowId);
    if (Changed)
      ++Next;
  }
  for (; Next != Present.end(); ++Next)
    if (Next->second)
      Merged.push_back(Next->first);
  FRowIds = std::move(Merged);
  return true;
}

std::string TSqliteTable::SameRecord(int First) const {
  std::string Condition = FRowId + " = ?" + std::to_string(First);
  for (size_t I = 0; I < FColumns.size(); ++I)
    Condition += " AND " + QuoteIdentifier(FColumns[I].Name) + " IS ?" +
                 std::to_string(First + 1 + static_cast<int>(I));
  return Condition;
}

void TSqliteTable::BindSameRecord(TSqliteStatement& Statement, int First) const {
  Statement.BindInteger(First, CurrentRowId());
  for (size_t I = 0; I < FOriginal.size(); ++I)
    Statement.BindValue(First + 1 + static_cast<int>(I), FOriginal[I]);
}

void TSqliteTable::RaiseConflict() {
  TSqliteStatement Exists(FConnection, "SELECT 1 FROM " + FTable + " WHERE " + FRowId + " = ?1");
  Exists.BindInteger(1, CurrentRowId());
  if (Exists.Step())
    throw EDatabaseError(RecordChangedMessage);
  FCurrentGone = true;
  throw EDatabaseError(RecordDeletedMessage);
}

void TSqliteTable::ClampIndex() {
  FIndex = std::min(FIndex, FRowIds.empty() ? 0 : FRowIds.size() - 1);
}

std::optional<int64_t> TSqliteTable::CurrentRowIdIfAny() const {
  return FRowIds.empty() ? std::nullopt : std::optional(CurrentRowId());
}

void TSqliteTable::PlaceOn(std::optional<int64_t> RowId) {
  FIndex =
      RowId ? static_cast<size_t>(std::ranges::lower_bound(FRowIds, *RowId) - FRowIds.begin()) : 0;
  ClampIndex();
}

const std::vector<TFieldDef>& TSqliteTable::GetColumns() const {
  return FColumns;
}

bool TSqliteTable::IsReadOnly() const {
  return FConnection.IsReadOnly();
}

void TSqliteTable::SetLockTimeout(int Milliseconds) {
  FConnection.SetBusyTimeout(Milliseconds);
}

int64_t TSqliteTable::GetRecordCount() const {
  return static_cast<int64_t>(FRowIds.size());
}

int64_t TSqliteTable::GetIndex() const {
  return static_cast<int64_t>(FIndex);
}

int64_t TSqliteTable::MoveBy(int64_t Distance) {
  const auto Current = static_cast<int64_t>(FIndex);
  const int64_t Target = std::clamp(Current + Distance, int64_t{0}, GetRecordCount() - 1);
  FIndex = static_cast<size_t>(Target);
  return Target - Current;
}

std::vector<TFieldData> TSqliteTable::ReadRecord(const std::vector<TFieldType>& Kinds) {
  TSqliteStatement& Fetch = *FFetch;
  const TResetOnExit Reset(Fetch);
  Fetch.BindInteger(1, CurrentRowId());
  if (!Fetch.Step())
    throw EDatabaseError(RecordDeletedMessage);
  FOriginal.clear();
  std::vector<TFieldData> Values;
  for (int Column = 0; Column < static_cast<int>(FColumns.size()); ++Column) {
    FOriginal.push_back(Fetch.GetValue(Column));
    if (Fetch.IsNull(Column))
      Values.emplace_back(std::monostate());
    else if (Kinds[static_cast<size_t>(Column)] == ftFloat)
      Values.emplace_back(Fetch.GetDouble(Column));
    else
      Values.emplace_back(Fetch.GetText(Column));
  }
  return Values;
}

void TSqliteTable::Post(const std::vector<TColumnValue>& Values, bool Inserting) {
  FConnection.CheckWritable();
  std::string Columns, Parameters, Assignments;
  for (size_t I = 0; I < Values.size(); ++I) {
    const std::string Column =
        QuoteIdentifier(FColumns[static_cast<size_t>(Values[I].Column)].Name);
    const std::string Parameter = "?" + std::to_string(I + 1);
    const char* Separator = I == 0 ? "" : ", ";
    Columns += Separator + Column;
    Parameters += Separator + Parameter;
    Assignments += Separator + Column + " = " + Parameter;
  }
  const int AfterValues = static_cast<int>(Values.size()) + 1;
  // An edit is stored only while the record still holds the values it was read with, so that
  // no change another connection made in the meantime is overwritten.
  const std::string Sql =
      (Inserting
           ? "INSERT INTO " + FTable +
                 (Values.empty() ? " DEFAULT VALUES"
                                 : " (" + Columns + ") VALUES (" + Parameters + ")")
           : "UPDATE " + FTable + " SET " + Assignments + " WHERE " + SameRecord(AfterValues)) +
      " RETURNING " + FRowId;
  TSqliteStatement Statement(FConnection, Sql);
  for (size_t I = 0; I < Values.size(); ++I)
    BindData(Statement, static_cast<int>(I) + 1, Values[I].Data);
  if (!Inserting)
    BindSameRecord(Statement, AfterValues);
  const int64_t RowId = RunReturningRowId(Statement);
  // The record takes its place by row id, which an update of an integer key may have changed.
  if (!Inserting)
    FRowIds.erase(FRowIds.begin() + static_cast<ptrdiff_t>(FIndex));
  const auto Place = std::ranges::lower_bound(FRowIds, RowId);
  FIndex = static_cast<size_t>(Place - FRowIds.begin());
  FRowIds.insert(Place, RowId);
}

void TSqliteTable::Delete() {
  FConnection.CheckWritable();
  TSqliteStatement Statement(
      FConnection, "DELETE FROM " + FTable + " WHERE " + SameRecord(1) + " RETURNING " + FRowId);
  BindSameRecord(Statement, 1);
  RunReturningRowId(Statement);
  FRowIds.erase(FRowIds.begin() + static_cast<ptrdiff_t>(FIndex));
  ClampIndex();
}

void TSqliteTable::Cancel() {
  if (FCurrentGone)
    Refresh();
}

int64_t TSqliteTable::RunReturningRowId(TSqliteStatement& Statement) {
  try {
    if (!Statement.Step())
      RaiseConflict();
    const int64_t RowId = Statement.GetInteger(0);
    // Running the statement to its end commits the change and reports a failure to commit.
    while (Statement.Step()) {
    }
    return RowId;
  } catch (const EConstraintFailure& E) {
    // SQLite names each column as "table.column"; the table's callers know the columns alone.
    std::vector<std::string> Columns;
    for (const std::string& Named : E.Columns())
      Columns.push_back(Named.starts_with(FTableName + ".") ? Named.substr(FTableName.size() + 1)
                                                            : Named);
    throw EConstraintFailure(E.Message(), E.Kind(), std::move(Columns));
  }
}

void TSqliteTable::Refresh() {
  FCurrentGone = false;
  const std::optional<int64_t> Current = CurrentRowIdIfAny();
  ReadRowIds();
  PlaceOn(Current);
}

}  // namespace zorv
