#pragma once

// Private to the framework's tables: the change log through which connections to an SQLite
// file learn which rows other connections' commits touched, without reading the tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

class TSqliteConnection;

// The statements that make the table TableName (as the database knows it) write every row a
// statement inserts, deletes or updates to the file's change log, in the writer's own
// transaction, so that the log holds exactly the committed changes in commit order. RowIdName
// is a name the table's row ids answer to. They make the log when it is missing, and the log
// keeps its newest 10,000 changes. Running them again changes nothing.
std::string SqliteChangeLogSql(const std::string& TableName, const std::string& RowIdName);

// One logged change of a row: inserted, deleted, or updated in place. An update that changes
// the row id is logged as a delete of the old one and an insert of the new.
struct TRowChange {
  enum TOperation : char { Insert = 'I', Delete = 'D', Update = 'U' };
  TOperation Operation;
  int64_t RowId;
};

// The changes of one table read from the change log, each once, from where the last reading
// stopped.
class TSqliteChangeLog {
 public:
  TSqliteChangeLog(const TSqliteConnection& Connection, std::string TableName);

  // True when the table has the triggers that write its changes to the log. Called in the read
  // transaction that reads the table's rows, it starts the reading after the newest change
  // logged then.
  bool Restart();
  // The table's changes committed since the last reading, in commit order; none when the log no
  // longer holds all of them because the oldest were trimmed, and then the table must be read
  // anew.
  std::optional<std::vector<TRowChange>> TakeChanges();

 private:
  const TSqliteConnection& FConnection;
  const std::string FTableName;
  // The number of the last change read.
  int64_t FSequence = 0;
};

}  // namespace zorv
