/*
 * Builds the SQL that makes SQLite log a table's row changes through triggers, and reads that log
 * back a piece at a time. One log table serves all the followed tables, and each of them gets
 * three triggers. A reader calls Restart to take its place in the log and then TakeChanges for
 * what was added since. FSequence joins the two: it is the last entry read, and the next one must
 * follow it directly.
 */
#include "platform/data/private/SqliteChangeLog.h"

#include "platform/data/private/SameText.h"
#include "platform/data/private/SqlText.h"
#include "platform/data/private/SqliteConnection.h"

namespace zorv {

namespace {

constexpr const char* LogTable = "zorv_change_log";

constexpr const char* TriggerEvents[] = {"insert", "delete", "update"};

// The name of the table's trigger for Event, one of TriggerEvents.
std::string TriggerName(const char* Event, const std::string& TableName) {
  return std::string("zorv_log_") + Event + ":" + TableName;
}

}  // namespace

// An update that moves a row from id 5 to 9 logs 'D' 5 and then 'I' 9; one that keeps id 5 logs a
// single 'U' 5. The trim trigger deletes entry 1 when entry 10001 arrives.
std::string SqliteChangeLogSql(const std::string& TableName, const std::string& RowIdName) {
  const std::string Table = QuoteIdentifier(TableName);
  const std::string Name = QuoteLiteral(TableName);
  const std::string Old = "OLD." + RowIdName, New = "NEW." + RowIdName;
  const std::string Log =
      std::string("INSERT INTO ") + LogTable + " (TableName, Operation, RowId) ";
  // Dropping the trigger first lets the script run again on a table that has it already.
  const auto Trigger = [&](const char* Event, const char* Statement, const std::string& Body) {
    const std::string Trigger = QuoteIdentifier(TriggerName(Event, TableName));
    return "DROP TRIGGER IF EXISTS " + Trigger + "; CREATE TRIGGER " + Trigger + " AFTER " +
           Statement + " ON " + Table + " BEGIN " + Body + " END;";
  };
  // The sequence never goes back (AUTOINCREMENT), so a reader that finds a gap after the last
  // change it read knows that the log was trimmed past it.
  return std::string("CREATE TABLE IF NOT EXISTS ") + LogTable +
         " (Seq INTEGER PRIMARY KEY AUTOINCREMENT, TableName TEXT NOT NULL, Operation TEXT NOT "
         "NULL, RowId INTEGER NOT NULL); CREATE TRIGGER IF NOT EXISTS zorv_change_log_trim AFTER "
         "INSERT ON " +
         LogTable + " BEGIN DELETE FROM " + LogTable + " WHERE Seq <= NEW.Seq - 10000; END; " +
         Trigger("insert", "INSERT", Log + "VALUES (" + Name + ", 'I', " + New + ");") +
         Trigger("delete", "DELETE", Log + "VALUES (" + Name + ", 'D', " + Old + ");") +
         Trigger("update", "UPDATE",
                 Log + "SELECT " + Name + ", 'D', " + Old + " WHERE " + Old + " <> " + New + "; " +
                     Log + "VALUES (" + Name + ", CASE WHEN " + Old + " = " + New +
                     " THEN 'U' ELSE 'I' END, " + New + ");");
}

TSqliteChangeLog::TSqliteChangeLog(const TSqliteConnection& Connection, std::string TableName)
    : FConnection(Connection), FTableName(std::move(TableName)) {}

bool TSqliteChangeLog::Restart() {
  TSqliteStatement Triggers(FConnection,
                            "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                            "(?1, ?2, ?3) AND tbl_name = ?4 COLLATE NOCASE");
  int Parameter = 0;
  for (const char* Event : TriggerEvents)
    Triggers.BindText(++Parameter, TriggerName(Event, FTableName));
  Triggers.BindText(4, FTableName);
  // All three triggers must be there, one for each of TriggerEvents. Returning here also keeps the
  // next statement from naming a log table that may not exist.
  if (!Triggers.Step() || Triggers.GetInteger(0) != 3)
    return false;
  TSqliteStatement Newest(FConnection, std::string("SELECT ifnull(max(Seq), 0) FROM ") + LogTable);
  // An empty log gives 0, so that the first entry expected is 1.
  FSequence = Newest.Step() ? Newest.GetInteger(0) : 0;
  return true;
}

std::optional<std::vector<TRowChange>> TSqliteChangeLog::TakeChanges() {
  // Every table's changes are read, so that the first one shows whether the log still holds
  // all that came after the last reading.
  TSqliteStatement Read(FConnection, std::string("SELECT Seq, TableName, Operation, RowId FROM ") +
                                         LogTable + " WHERE Seq > ?1 ORDER BY Seq");
  Read.BindInteger(1, FSequence);
  std::vector<TRowChange> Changes;
  while (Read.Step()) {
    const int64_t Sequence = Read.GetInteger(0);
    // After entry 41 only 42 may follow; finding 45 means that entries are lost, and the caller
    // has to read the rows anew.
    if (Sequence != FSequence + 1)
      return std::nullopt;
    FSequence = Sequence;
    // Entries of other tables move FSequence on but are not returned.
    if (SameText(Read.GetText(1), FTableName))
      Changes.push_back(
          {static_cast<TRowChange::TOperation>(Read.GetText(2).at(0)), Read.GetInteger(3)});
  }
  return Changes;
}

}  // namespace zorv
