#pragma once

// Private to the framework's tables: what a table needs of a database engine, whichever it is.
// TTable keeps the dataset's states and fields; an engine keeps the connection, the table's
// columns and the place of the current record among the records in key order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/ZorvDataExport.h"

namespace zorv {

inline constexpr const char* RecordDeletedMessage = "The record was deleted by another user";
inline constexpr const char* RecordChangedMessage = "The record was changed by another user";

// The value to store in one column: Column counts from 0 in the order of GetColumns.
struct ZORV_DATA_EXPORT TColumnValue {
  int Column = 0;
  TFieldData Data;
};

// An open table of one database, with one current record among its records in key order.
// Every operation raises EDatabaseError with a reason that names the database (never a
// password); constraint failures raise EConstraintFailure naming the columns.
class ZORV_DATA_EXPORT TTableConnection {
 public:
  virtual ~TTableConnection() = default;

  // The table's columns, in the order ReadRecord gives their values.
  virtual const std::vector<TFieldDef>& GetColumns() const = 0;
  // True when the data cannot be written through this connection.
  virtual bool IsReadOnly() const = 0;
  // How long a write waits for another connection's lock before it fails as busy.
  virtual void SetLockTimeout(int Milliseconds) = 0;
  // How long a statement may wait for a server's answer, in seconds (0: no end).
  virtual void SetCommandTimeout(int Seconds) = 0;

  // The number of records, as counted at open and kept by this connection's own writes, and
  // the current record's place among them (from 0).
  virtual int64_t GetRecordCount() const = 0;
  virtual int64_t GetIndex() const = 0;
  // Moves up to Distance records, stopping at the first or the last; returns how far it moved.
  // Called only when there are records.
  virtual int64_t MoveBy(int64_t Distance) = 0;
  // The current record's values, one per column, each as the kind of field that shows it asks
  // (Kinds holds one per column); raises RecordDeletedMessage when another connection removed
  // the record.
  virtual std::vector<TFieldData> ReadRecord(const std::vector<TFieldType>& Kinds) = 0;
  // Stores the values into the current record, or adds a record holding them that becomes
  // current. An edit is stored only while the record still holds what it was read with;
  // otherwise raises RecordChangedMessage or RecordDeletedMessage.
  virtual void Post(const std::vector<TColumnValue>& Values, bool Inserting) = 0;
  // Removes the current record under the same rule; the next one (or else the new last one)
  // becomes current.
  virtual void Delete() = 0;
  // Counts and places anew, staying on the current record while it exists.
  virtual void Refresh() = 0;
  // Takes in what other connections committed since the records were last read, staying on the
  // current record (on the next one when it went away); says how far the changes reached.
  virtual TChangeReach TakeChanges() = 0;
  // Leaves an edit that was not stored: re-reads the records when the edited one turned out
  // deleted by another connection.
  virtual void Cancel() = 0;
  // From now on calls OnChange from the event loop after another connection committed a change
  // to the table (then TakeChanges takes it in), without reading anything while nothing changes.
  // Silent in a program that runs no event loop (see EventWatches.h).
  virtual void FollowChanges(std::function<void()> OnChange) = 0;
};

// How long a new connection of either engine waits for another connection's lock before it fails:
// 2000 ms unless set. Connections opened from then on wait Milliseconds; returns the wait it
// replaces.
ZORV_DATA_EXPORT int SetLockTimeout(int Milliseconds);
ZORV_DATA_EXPORT int DefaultLockTimeout();

// Opens Table of the database that Target stands for: a PostgreSQL connection string (see
// IsServerConnectionString) opens it on that server, anything else is an SQLite file's path.
// LockTimeout is how long writes wait for other connections' locks, in milliseconds;
// CommandTimeout how long a server's statement may take, in seconds (0: no end).
ZORV_DATA_EXPORT std::unique_ptr<TTableConnection> OpenTableConnection(const std::string& Target,
                                                                       const std::string& Table,
                                                                       int LockTimeout,
                                                                       int CommandTimeout);

// Makes Table of the database that Target stands for tell its followers what each commit
// changed: the notice trigger on a server, the change log and its triggers on an SQLite file.
// Running it again changes nothing.
ZORV_DATA_EXPORT void MakeFollowable(const std::string& Target, const std::string& Table);

// True for a PostgreSQL connection string: a "postgresql://" or "postgres://" URI, or libpq's
// "keyword=value" form.
ZORV_DATA_EXPORT bool IsServerConnectionString(const std::string& Target);

// The database that Target stands for, as errors name it: the file's path, or the database and
// the server of a connection string without its password or other settings.
ZORV_DATA_EXPORT std::string DescribeDatabase(const std::string& Target);

}  // namespace zorv
