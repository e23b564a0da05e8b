#pragma once

// Private to the framework's data sources: the few SQLite calls that tables and the sample
// database share, behind objects that release their handles. Only the sources include SQLite.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/DatabaseError.h"
#include "platform/data/ZorvDataExport.h"
#include "platform/data/private/ConstraintFailure.h"
#include "platform/data/private/SqliteLockWait.h"
#include "platform/data/private/TableConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorv {

// The bytes of a BLOB value, told apart from a text.
struct ZORV_DATA_EXPORT TSqlBlob {
  std::string Bytes;
  bool operator==(const TSqlBlob&) const = default;
};

// A value as the database stores it, of whichever storage class it has.
using TSqlValue = std::variant<std::monostate, int64_t, double, std::string, TSqlBlob>;

// An open database file, closed with the object.
//
// A file that can be written is switched to write-ahead logging, so that readers go on reading
// while a writer works, and every commit is synced to the log before it is reported done: a
// change once reported is kept when the process is killed, and also when the power fails on a
// disk that honours flushes.
class ZORV_DATA_EXPORT TSqliteConnection {
 public:
  // Opens Path for reading and writing (for reading only when the file cannot be written);
  // Create makes the file when it does not exist. Raises EDatabaseError with SQLite's reason.
  TSqliteConnection(const std::string& Path, bool Create);
  ~TSqliteConnection();
  TSqliteConnection(const TSqliteConnection&) = delete;
  TSqliteConnection& operator=(const TSqliteConnection&) = delete;

  // Runs statements that take no values, such as a script of constant text.
  void Execute(const std::string& Sql);
  // How long a statement waits for another connection's lock before it fails.
  void SetBusyTimeout(int Milliseconds);
  // Raises EDatabaseError when the file was removed or renamed since it was opened (a write
  // to the log of a removed file would be lost without an error), or made read-only (the
  // handles opened before would still write to it).
  void CheckWritable() const;
  // True when the file could be opened for reading only.
  bool IsReadOnly() const;
  // The file's change counter as this connection sees it: it moves when another connection
  // commits a change, never for this connection's own. One pragma, which reads no table.
  int64_t DataVersion() const;

 private:
  friend class TSqliteStatement;
  sqlite3* FHandle = nullptr;
  // Waits for other connections' locks with the windows painting; mutable since reading waits
  // as writing does.
  mutable std::unique_ptr<TSqliteLockWait> FLockWait;
};

// A prepared statement, finalized with the object. Values are always bound to its numbered
// parameters (from 1); columns count from 0. Errors raise EDatabaseError with SQLite's reason.
class ZORV_DATA_EXPORT TSqliteStatement {
 public:
  TSqliteStatement(const TSqliteConnection& Connection, std::string_view Sql);
  ~TSqliteStatement();
  TSqliteStatement(const TSqliteStatement&) = delete;
  TSqliteStatement& operator=(const TSqliteStatement&) = delete;

  // Rewinds the statement and forgets its values. A statement left on a row keeps the database
  // read-locked, so each use ends with Reset.
  void Reset();
  void BindNull(int Index);
  void BindInteger(int Index, int64_t Value);
  void BindDouble(int Index, double Value);
  // Binds the bytes of Value as they are, NULs and all.
  void BindText(int Index, std::string_view Value);
  void BindValue(int Index, const TSqlValue& Value);
  // Runs to the next row; false when there is none.
  bool Step();
  bool IsNull(int Column) const;
  int64_t GetInteger(int Column) const;
  double GetDouble(int Column) const;
  std::string GetText(int Column) const;
  TSqlValue GetValue(int Column) const;

 private:
  void Check(int Result) const;

  sqlite3* const FDatabase;
  TSqliteLockWait& FLockWait;
  sqlite3_stmt* FHandle = nullptr;
};

}  // namespace zorv
