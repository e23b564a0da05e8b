#include "platform/data/private/PgTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/data/DatabaseError.h"
#include "platform/data/private/SqlText.h"

namespace zorv {

namespace {

// Numbers become float fields; every other type (texts, booleans, dates and times, ...) is
// shown as its text.
bool IsNumber(unsigned Type) {
  switch (Type) {
    case pgInt2:
    case pgInt4:
    case pgInt8:
    case pgOid:
    case pgFloat4:
    case pgFloat8:
    case pgNumeric:
      return true;
    default:
      return false;
  }
}

// Types whose modifier is a declared width plus 4, as varchar(n) and char(n).
constexpr unsigned BpChar = 1042, VarChar = 1043;
constexpr unsigned Name = 19, Uuid = 2950;

// How the server orders a key column of the type Type and the collation Collation (as the
// catalogue names it, or the database's collation for the default one).
TKeyColumnOrder KeyColumnOrder(unsigned Type, const std::string& Collation) {
  switch (Type) {
    case pgInt2:
    case pgInt4:
    case pgInt8:
    case pgOid:
      return koInteger;
    case pgFloat4:
    case pgFloat8:
    case pgNumeric:
      return koNumber;
    case Uuid:
      // Its text is of fixed width in lower-case hexadecimal digits, ordered as its bytes.
      return koBytes;
    case pgText:
    case VarChar:
    case Name:
      return Collation == "C" || Collation == "POSIX" || Collation == "ucs_basic" ? koBytes
                                                                                  : koUnknown;
    default:
      return koUnknown;
  }
}

TPgValue TextOf(const TFieldData& Data) {
  if (const auto* Text = std::get_if<std::string>(&Data))
    return *Text;
  const auto* Number = std::get_if<double>(&Data);
  if (!Number)
    return std::nullopt;
  // Whole numbers go as integers, which integer columns take.
  if (std::trunc(*Number) == *Number && std::fabs(*Number) < 9.2e18)
    return std::to_string(static_cast<long long>(*Number));
  char Buffer[32];
  const auto End = std::to_chars(Buffer, Buffer + sizeof(Buffer), *Number).ptr;
  return std::string(Buffer, End);
}

// A text read into a float field: its leading number, 0 for none.
double NumberOf(const std::string& Text) {
  double Value = 0;
  std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  return Value;
}

std::string Parameter(size_t Number) {
  return "$" + std::to_string(Number);
}

}  // namespace

void TPgTable::MakeFollowable(const std::string& ConnectionString, const std::string& TableName) {
  TPgConnection(ConnectionString, DefaultLockTimeout())
      .ExecuteScript("BEGIN; " + ChangeNoticeSql(QuoteIdentifier(TableName)) + " COMMIT");
}

TChangeReach TPgTable::TakeChanges() {
  const std::vector<std::string> Notices = FConnection.TakeNotices();
  bool Listed = FKeyOrderKnown && !FMustCountAnew;
  std::vector<TKeyChanges> Changes;
  for (const std::string& Notice : Notices) {
    std::optional<TKeyChanges> Keys = ReadKeyNotice(Notice);
    Listed = Listed && Keys.has_value();
    if (Keys)
      Changes.push_back(std::move(*Keys));
  }
  if (Notices.empty() && !FMustCountAnew)
    return chNone;
  if (!Listed) {
    Refresh();
    return chCurrentRecord;
  }
  return ApplyKeyChanges(Changes);
}

TChangeReach TPgTable::ApplyKeyChanges(const std::vector<TKeyChanges>& Notices) {
  const bool HadRecord = FCount > 0;
  const TKey Current = HadRecord ? CurrentKey() : TKey();
  TKeyText CurrentText;
  for (const TPgValue& Column : Current)
    CurrentText.push_back(Column.value_or(""));
  // The place is the number of keys before the current one, whether its record is still there
  // or not.
  const auto Before = [&](const TKeyText& Key) {
    return CompareKeys(Key, CurrentText, FKeyOrders);
  };
  bool Moved = false, CurrentGone = false, CurrentChanged = false;
  for (const TKeyChanges& Notice : Notices) {
    for (const TKeyText& Key : Notice.Deleted) {
      --FCount;
      Moved = true;
      if (HadRecord) {
        const int Order = Before(Key);
        FIndex -= Order < 0;
        CurrentGone |= Order == 0;
      }
    }
    for (const TKeyText& Key : Notice.Inserted) {
      ++FCount;
      Moved = true;
      if (HadRecord) {
        const int Order = Before(Key);
        FIndex += Order < 0;
        // The key came back: its record is there again, with other values perhaps.
        CurrentChanged |= Order == 0;
        CurrentGone &= Order != 0;
      }
    }
    for (const TKeyText& Key : Notice.Updated)
      CurrentChanged |= HadRecord && Before(Key) == 0;
  }
  if (FCount <= 0) {
    FCount = FIndex = 0;
    return chCurrentRecord;
  }
  if (!HadRecord) {
    FIndex = 0;
    if (!Fetch("", {}, false, 0))
      Refresh();
    return chCurrentRecord;
  }
  if (CurrentGone) {
    // The next record takes the place; after the last, the new last one.
    if (!Fetch(KeyOf("s") + " > " + KeyParameters(1), Current, false, 0)) {
      if (Fetch("", {}, true, 0))
        FIndex = FCount - 1;
      else
        Refresh();
    }
    return chCurrentRecord;
  }
  FIndex = std::clamp(FIndex, int64_t{0}, FCount - 1);
  if (CurrentChanged) {
    // Read now rather than when the record is shown: a commit whose notice has not come yet
    // may have deleted it since, and then the table counts and places anew.
    if (!Fetch(KeyOf("s") + " = " + KeyParameters(1), Current, false, 0))
      Refresh();
    return chCurrentRecord;
  }
  return Moved ? chPlaces : chNone;
}

void TPgTable::DistrustPendingNotices() {
  FMustCountAnew = FMustCountAnew || FConnection.HasNotices();
}

void TPgTable::FollowChanges(std::function<void()> OnChange) {
  FConnection.Listen("zorv_table_" + FTableId, std::move(OnChange));
}

TPgTable::TPgTable(const std::string& ConnectionString, const std::string& TableName,
                   int LockTimeout, int CommandTimeout)
    : FConnection(ConnectionString, LockTimeout, CommandTimeout),
      FTable(QuoteIdentifier(TableName)) {
  const TPgResult Table =
      FConnection.Execute("SELECT to_regclass(quote_ident($1))::oid", {TableName});
  FTableId = Table.GetText(0, 0);
  const std::string& TableId = FTableId;
  if (TableId.empty())
    throw EDatabaseError("no such table");
  ReadColumns(TableId);
  ReadKey(TableId);
  const TPgResult State = FConnection.Execute(
      "SELECT (SELECT count(*) FROM " + FTable +
          "), has_table_privilege($1::oid, 'UPDATE') AND NOT pg_is_in_recovery()"
          " AND current_setting('transaction_read_only') = 'off'",
      {TableId});
  FCount = std::atoll(State.GetText(0, 0).c_str());
  FReadOnly = State.GetText(0, 1) != "t";
  if (FCount > 0)
    Fetch("", {}, false, 0);
}

void TPgTable::ReadColumns(const std::string& TableId) {
  // A domain is shown as the type it is based on.
  const TPgResult Columns = FConnection.Execute(
      "SELECT a.attname, a.atttypid,"
      " CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE a.atttypid END,"
      " CASE WHEN t.typtype = 'd' THEN t.typtypmod ELSE a.atttypmod END"
      " FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid"
      " WHERE a.attrelid = $1::oid AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
      {TableId});
  for (int Row = 0; Row < Columns.GetRowCount(); ++Row) {
    const auto Base = static_cast<unsigned>(std::atol(Columns.GetText(Row, 2).c_str()));
    const int Modifier = std::atoi(Columns.GetText(Row, 3).c_str());
    TFieldDef Def{.Name = Columns.GetText(Row, 0), .DataType = IsNumber(Base) ? ftFloat : ftString};
    if ((Base == VarChar || Base == BpChar) && Modifier > 4)
      Def.Size = Modifier - 4;
    FColumns.push_back(std::move(Def));
    FTypes.push_back(static_cast<unsigned>(std::atol(Columns.GetText(Row, 1).c_str())));
  }
}

void TPgTable::ReadKey(const std::string& TableId) {
  // The collation of each key column: its own, or the database's for the default one; an ICU
  // collation by its name, which is not "C".
  const TPgResult Key = FConnection.Execute(
      "SELECT a.attnum, CASE WHEN c.collname = 'default' THEN (SELECT CASE WHEN d.datlocprovider"
      " = 'c' THEN d.datcollate END FROM pg_database d WHERE d.datname = current_database())"
      " WHEN c.collprovider = 'c' THEN coalesce(c.collcollate, c.collname) ELSE c.collname END"
      " FROM pg_index i CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, place)"
      " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum"
      " LEFT JOIN pg_collation c ON c.oid = a.attcollation"
      " WHERE i.indrelid = $1::oid AND i.indisprimary ORDER BY k.place",
      {TableId});
  if (Key.GetRowCount() == 0)
    throw EDatabaseError("it has no primary key, which orders its records");
  // Column numbers count the dropped columns too; the place among the kept ones is wanted.
  const TPgResult Numbers = FConnection.Execute(
      "SELECT attnum FROM pg_attribute WHERE attrelid = $1::oid AND attnum > 0"
      " AND NOT attisdropped ORDER BY attnum",
      {TableId});
  for (int Row = 0; Row < Key.GetRowCount(); ++Row)
    for (int Column = 0; Column < Numbers.GetRowCount(); ++Column)
      if (Numbers.GetText(Column, 0) == Key.GetText(Row, 0)) {
        FKeyColumns.push_back(static_cast<size_t>(Column));
        const TKeyColumnOrder Order =
            KeyColumnOrder(FTypes[static_cast<size_t>(Column)], Key.GetText(Row, 1));
        FKeyOrders.push_back(Order);
        FKeyOrderKnown = FKeyOrderKnown && Order != koUnknown;
      }
}

std::string TPgTable::SelectRow(const std::string& Alias, const std::string& Extra) const {
  std::string Select;
  for (size_t I = 0; I < FColumns.size(); ++I) {
    Select += (I == 0 ? "SELECT " : ", ") + Alias + "." + QuoteIdentifier(FColumns[I].Name);
    // A boolean reads as "true" or "false" rather than the server's "t" or "f".
    if (FTypes[I] == pgBool)
      Select += "::text";
  }
  return Select + ", " + Alias + ".xmin::text" + Extra;
}

std::string TPgTable::KeyColumns(const std::string& Alias) const {
  std::string Key;
  for (size_t Column : FKeyColumns)
    Key += (Key.empty() ? "" : ", ") + Alias + "." + QuoteIdentifier(FColumns[Column].Name);
  return Key;
}

std::string TPgTable::KeyOf(const std::string& Alias) const {
  return "(" + KeyColumns(Alias) + ")";
}

std::string TPgTable::KeyParameters(int First) const {
  std::string Key;
  for (size_t I = 0; I < FKeyColumns.size(); ++I)
    Key += (I == 0 ? "(" : ", ") + Parameter(static_cast<size_t>(First) + I);
  return Key + ")";
}

std::string TPgTable::KeyOrder(const std::string& Alias, bool Descending) const {
  std::string Order;
  for (size_t Column : FKeyColumns)
    Order += (Order.empty() ? "" : ", ") + Alias + "." + QuoteIdentifier(FColumns[Column].Name) +
             (Descending ? " DESC" : "");
  return Order;
}

std::vector<unsigned> TPgTable::KeyTypes() const {
  std::vector<unsigned> Types;
  for (size_t Column : FKeyColumns)
    Types.push_back(FTypes[Column]);
  return Types;
}

TPgTable::TKey TPgTable::CurrentKey() const {
  TKey Key;
  for (size_t Column : FKeyColumns)
    Key.push_back(FRow[Column]);
  return Key;
}

bool TPgTable::Fetch(const std::string& Condition, const TKey& Key, bool Descending, int64_t Skip) {
  const std::string Found = " FROM " + FTable + " s" +
                            (Condition.empty() ? "" : " WHERE " + Condition) + " ORDER BY " +
                            KeyOrder("s", Descending) + " LIMIT 1";
  std::string Sql = SelectRow("s") + Found;
  TKey Parameters = Key;
  std::vector<unsigned> Types = KeyTypes();
  Types.resize(Key.size());
  if (Skip > 0) {
    // Records skipped are walked in the key's index alone, and only the one reached is read.
    // The distance is a parameter, so that every distance runs the same prepared statement.
    Parameters.push_back(std::to_string(Skip));
    Types.push_back(pgInt8);
    Sql = SelectRow("r") + " FROM " + FTable + " r WHERE " + KeyOf("r") + " = (SELECT " +
          KeyColumns("s") + Found + " OFFSET " + Parameter(Parameters.size()) + ")";
  }
  const TPgResult Read = FConnection.Execute(Sql, Parameters, Types);
  // The record reached may already show commits whose notices are not taken in yet.
  DistrustPendingNotices();
  return Read.GetRowCount() > 0 && (TakeRow(Read, 0), true);
}

void TPgTable::TakeRow(const TPgResult& Result, int Row) {
  FRow.clear();
  for (int Column = 0; Column < static_cast<int>(FColumns.size()); ++Column)
    FRow.push_back(Result.GetValue(Row, Column));
  FVersion = Result.GetText(Row, static_cast<int>(FColumns.size()));
  FRowFresh = true;
}

void TPgTable::SetLockTimeout(int Milliseconds) {
  FConnection.SetLockTimeout(Milliseconds);
}

int64_t TPgTable::MoveBy(int64_t Distance) {
  const int64_t Target = std::clamp(FIndex + Distance, int64_t{0}, FCount - 1);
  const int64_t FromCurrent = std::abs(Target - FIndex);
  const int64_t FromLast = FCount - 1 - Target;
  if (FromCurrent == 0)
    return 0;
  const bool Forward = Target > FIndex;
  // The record is reached from the nearest of the first, the current and the last record, so
  // that no move walks further than it goes, and First and Last walk nowhere.
  bool Found;
  if (Target <= FromCurrent && Target <= FromLast)
    Found = Fetch("", {}, false, Target);
  else if (FromLast <= FromCurrent)
    Found = Fetch("", {}, true, FromLast);
  else
    Found = Fetch(KeyOf("s") + (Forward ? " > " : " < ") + KeyParameters(1), CurrentKey(), !Forward,
                  FromCurrent - 1);
  // Other connections deleted records since they were counted: the move stops at the end.
  if (!Found && !Fetch("", {}, Forward, 0))
    throw EDatabaseError(RecordDeletedMessage);
  const int64_t Moved = Target - FIndex;
  FIndex = Target;
  return Moved;
}

std::vector<TFieldData> TPgTable::ReadRecord(const std::vector<TFieldType>& Kinds) {
  if (!FRowFresh && !Fetch(KeyOf("s") + " = " + KeyParameters(1), CurrentKey(), false, 0))
    throw EDatabaseError(RecordDeletedMessage);
  FRowFresh = false;
  std::vector<TFieldData> Values;
  for (size_t Column = 0; Column < FColumns.size(); ++Column) {
    if (!FRow[Column])
      Values.emplace_back(std::monostate());
    else if (Kinds[Column] == ftFloat)
      Values.emplace_back(NumberOf(*FRow[Column]));
    else
      Values.emplace_back(*FRow[Column]);
  }
  return Values;
}

void TPgTable::Post(const std::vector<TColumnValue>& Values, bool Inserting) {
  std::vector<TPgValue> Parameters;
  std::vector<unsigned> Types;
  std::string Columns, Placeholders, Assignments;
  for (const TColumnValue& Value : Values) {
    const auto Column = static_cast<size_t>(Value.Column);
    Parameters.push_back(TextOf(Value.Data));
    Types.push_back(FTypes[Column]);
    const std::string Name = QuoteIdentifier(FColumns[Column].Name);
    const std::string Separator = Columns.empty() ? "" : ", ";
    Columns += Separator + Name;
    Placeholders += Separator + Parameter(Parameters.size());
    Assignments += Separator + Name + " = " + Parameter(Parameters.size());
  }
  // The write and the new place of its record, in one statement: the count sees the table as
  // it was before the write, without the record's old version.
  std::string Write, Before = KeyOf("t") + " < " + KeyOf("r");
  if (Inserting) {
    Write =
        "INSERT INTO " + FTable +
        (Columns.empty() ? " DEFAULT VALUES" : " (" + Columns + ") VALUES (" + Placeholders + ")");
  } else {
    // Stored only while the row is the version that was read.
    const int KeyFirst = static_cast<int>(Parameters.size()) + 1;
    const TKey Key = CurrentKey();
    Parameters.insert(Parameters.end(), Key.begin(), Key.end());
    const std::vector<unsigned> Keys = KeyTypes();
    Types.insert(Types.end(), Keys.begin(), Keys.end());
    Parameters.push_back(FVersion);
    Types.push_back(pgXid);
    Write = "UPDATE " + FTable + " AS t SET " + Assignments + " WHERE " + KeyOf("t") + " = " +
            KeyParameters(KeyFirst) + " AND t.xmin = " + Parameter(Parameters.size());
    Before += " AND " + KeyOf("t") + " <> " + KeyParameters(KeyFirst);
  }
  const TPgResult Written = FConnection.Execute(
      "WITH r AS (" + Write + " RETURNING *, xmin) " +
          SelectRow("r", ", (SELECT count(*) FROM " + FTable + " t WHERE " + Before + ")") +
          " FROM r",
      Parameters, Types);
  DistrustPendingNotices();
  if (Written.GetRowCount() == 0)
    RaiseConflict();
  TakeRow(Written, 0);
  FIndex = std::atoll(Written.GetText(0, static_cast<int>(FColumns.size()) + 1).c_str());
  if (Inserting)
    ++FCount;
}

void TPgTable::RaiseConflict() {
  const TPgResult Exists = FConnection.Execute(
      "SELECT 1 FROM " + FTable + " r WHERE " + KeyOf("r") + " = " + KeyParameters(1), CurrentKey(),
      KeyTypes());
  if (Exists.GetRowCount() > 0)
    throw EDatabaseError(RecordChangedMessage);
  FCurrentGone = true;
  throw EDatabaseError(RecordDeletedMessage);
}

void TPgTable::Delete() {
  TKey Parameters = CurrentKey();
  const size_t KeySize = Parameters.size();
  std::vector<unsigned> Types = KeyTypes();
  Parameters.push_back(FVersion);
  Types.push_back(pgXid);
  const TPgResult Deleted = FConnection.Execute(
      "DELETE FROM " + FTable + " AS t WHERE " + KeyOf("t") + " = " + KeyParameters(1) +
          " AND t.xmin = " + Parameter(KeySize + 1) + " RETURNING 1",
      Parameters, Types);
  DistrustPendingNotices();
  if (Deleted.GetRowCount() == 0)
    RaiseConflict();
  --FCount;
  Parameters.pop_back();
  // The next record takes the place; after the last, the new last one.
  if (FCount > 0 && !Fetch(KeyOf("s") + " > " + KeyParameters(1), Parameters, false, 0)) {
    Fetch("", {}, true, 0);
    FIndex = FCount - 1;
  }
  FIndex = std::clamp(FIndex, int64_t{0}, std::max<int64_t>(FCount - 1, 0));
}

void TPgTable::Cancel() {
  if (FCurrentGone)
    Refresh();
}

void TPgTable::Refresh() {
  // What the notices waiting tell of is counted now; those that come with the counting may be
  // counted in it too. A counting that failed leaves the next notice to count anew.
  FConnection.TakeNotices();
  try {
    CountAnew();
  } catch (...) {
    FMustCountAnew = true;
    throw;
  }
  FMustCountAnew = FConnection.HasNotices();
}

void TPgTable::CountAnew() {
  FCurrentGone = false;
  const std::string Count = ", (SELECT count(*) FROM " + FTable + ")";
  // The current record, or the next one when it is gone, with its place and the count. A table
  // that had no records starts on the first.
  const bool HadRecord = FCount > 0 && !FRow.empty();
  if (HadRecord) {
    const TPgResult Found = FConnection.Execute(
        SelectRow("r", Count + ", (SELECT count(*) FROM " + FTable + " t WHERE " + KeyOf("t") +
                           " < " + KeyOf("r") + ")") +
            " FROM " + FTable + " r WHERE " + KeyOf("r") + " >= " + KeyParameters(1) +
            " ORDER BY " + KeyOrder("r", false) + " LIMIT 1",
        CurrentKey(), KeyTypes());
    if (Found.GetRowCount() > 0) {
      TakeRow(Found, 0);
      const int Extra = static_cast<int>(FColumns.size()) + 1;
      FCount = std::atoll(Found.GetText(0, Extra).c_str());
      FIndex = std::atoll(Found.GetText(0, Extra + 1).c_str());
      return;
    }
  }
  // No record at or after the current one: the last one, if any; on a table that had no
  // records, the first.
  const bool Descending = HadRecord;
  FCount = std::atoll(FConnection.Execute("SELECT count(*) FROM " + FTable).GetText(0, 0).c_str());
  FIndex = Descending ? std::max<int64_t>(FCount - 1, 0) : 0;
  if (FCount > 0 && !Fetch("", {}, Descending, 0))
    FCount = 0;
}

}  // namespace zorv
