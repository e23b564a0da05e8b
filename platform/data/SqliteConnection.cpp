/*
 * Wraps an SQLite connection and its prepared statements, so that failures become exceptions and
 * destructors free the handles. TSqliteConnection opens the file, installs the lock wait and runs
 * whole scripts. TSqliteStatement prepares one statement on the same handle; its values are bound,
 * Step is called until it returns false, and Reset comes before the next round. Both end the
 * shared lock wait after each call that runs, prepares or steps SQL. A statement refers to its
 * connection's handle and lock wait, so it must be destroyed before the connection.
 */
#include "platform/data/private/SqliteConnection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include <utility>

namespace zorv {

namespace {

// SQLite's reason for the last failure on Database. Where the trouble is the file itself, the
// reason names the file and what happened to it.
std::string FileDescription(sqlite3* Database) {
  const char* File = sqlite3_db_filename(Database, "main");
  return "the database file '" + std::string(File ? File : "") + "'";
}

std::string FailureReason(sqlite3* Database) {
  const std::string Name = FileDescription(Database);
  const int Code = sqlite3_extended_errcode(Database);
  // Tested before the switch, because the low byte of this code is SQLITE_READONLY and would give
  // the less exact reason.
  if (Code == SQLITE_READONLY_DBMOVED)
    return Name + " was removed or moved while it was open";
  // An extended code carries its primary code in the low byte, so each variety of I/O error lands
  // on SQLITE_IOERR.
  switch (Code & 0xFF) {
    case SQLITE_BUSY:
      return "the database is busy: " + Name + " is locked by another connection";
    case SQLITE_FULL:
      return Name + " is full: its disk has no room left or it reached its size limit";
    case SQLITE_READONLY:
      return Name + " cannot be written: it is open for reading only";
    case SQLITE_IOERR:
      return Name + " could not be read or written (" + sqlite3_errmsg(Database) + ")";
    default:
      return sqlite3_errmsg(Database);
  }
}

// The columns of a constraint failure's message, "NOT NULL constraint failed: t.a" or
// "UNIQUE constraint failed: t.a, t.b".
std::vector<std::string> ConstraintColumns(const std::string& Message) {
  std::vector<std::string> Columns;
  const size_t Colon = Message.find(": ");
  // A message of another form yields no columns.
  if (Colon == std::string::npos)
    return Columns;
  // For "UNIQUE constraint failed: t.a, t.b" the first round adds "t.a" and the second "t.b".
  // There End is npos, and the oversized length makes substr take the rest.
  for (size_t Start = Colon + 2;;) {
    const size_t End = Message.find(", ", Start);
    Columns.push_back(Message.substr(Start, End - Start));
    if (End == std::string::npos)
      return Columns;
    Start = End + 2;
  }
}

[[noreturn]] void RaiseFailure(sqlite3* Database) {
  // Constraint failures reach the default case of FailureReason, so Reason is SQLite's unchanged
  // message, which ConstraintColumns can take apart.
  const std::string Reason = FailureReason(Database);
  switch (sqlite3_extended_errcode(Database)) {
    case SQLITE_CONSTRAINT_NOTNULL:
      throw EConstraintFailure(Reason, EConstraintFailure::NotNull, ConstraintColumns(Reason));
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
      throw EConstraintFailure(Reason, EConstraintFailure::Unique, ConstraintColumns(Reason));
    default:
      throw EDatabaseError(Reason);
  }
}

}  // namespace

TSqliteConnection::TSqliteConnection(const std::string& Path, bool Create) {
  const int Flags = SQLITE_OPEN_READWRITE | (Create ? SQLITE_OPEN_CREATE : 0);
  const int Result = sqlite3_open_v2(Path.c_str(), &FHandle, Flags, nullptr);
  if (Result != SQLITE_OK) {
    // A failed open usually still hands back a handle, which holds the message and has to be
    // closed. It is null only when there was no memory for it, and sqlite3_close accepts that.
    const std::string Reason = FHandle ? sqlite3_errmsg(FHandle) : sqlite3_errstr(Result);
    sqlite3_close(FHandle);
    throw EDatabaseError(Reason);
  }
  FLockWait = std::make_unique<TSqliteLockWait>(FHandle, DefaultLockTimeout());
  try {
    // SQLite falls back to reading only when the file is write-protected, and the journal mode
    // could not be changed then.
    if (!IsReadOnly())
      Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the handle is closed here.
    sqlite3_close(FHandle);
    throw;
  }
}

TSqliteConnection::~TSqliteConnection() {
  sqlite3_close(FHandle);
}

// Sql may hold several statements; the first failure stops the rest, and rows are discarded.
void TSqliteConnection::Execute(const std::string& Sql) {
  const int Result = sqlite3_exec(FHandle, Sql.c_str(), nullptr, nullptr, nullptr);
  FLockWait->End();
  if (Result != SQLITE_OK)
    RaiseFailure(FHandle);
}

void TSqliteConnection::SetBusyTimeout(int Milliseconds) {
  FLockWait->SetTimeout(Milliseconds);
}

void TSqliteConnection::CheckWritable() const {
  int Moved = 0;
  // A file control that fails tells nothing about the file, so it does not count as a move.
  if (sqlite3_file_control(FHandle, "main", SQLITE_FCNTL_HAS_MOVED, &Moved) == SQLITE_OK && Moved)
    throw EDatabaseError(FileDescription(FHandle) + " was removed or moved while it was open");
  const char* File = sqlite3_db_filename(FHandle, "main");
  // A file already open stays writable after its permissions change, so they are asked for anew,
  // for the effective user. A database without a file has an empty name and is passed over.
  if (File && *File && faccessat(AT_FDCWD, File, W_OK, AT_EACCESS) != 0 && errno == EACCES)
    throw EDatabaseError(FileDescription(FHandle) + " cannot be written: it was made read-only");
}

bool TSqliteConnection::IsReadOnly() const {
  return sqlite3_db_readonly(FHandle, "main") == 1;
}

// The number changes when another connection commits, but not for commits made through this one.
// It is only comparable with earlier values from the same connection.
int64_t TSqliteConnection::DataVersion() const {
  TSqliteStatement Version(*this, "PRAGMA data_version");
  return Version.Step() ? Version.GetInteger(0) : 0;
}

TSqliteStatement::TSqliteStatement(const TSqliteConnection& Connection, std::string_view Sql)
    : FDatabase(Connection.FHandle), FLockWait(*Connection.FLockWait) {
  const int Result =
      sqlite3_prepare_v2(FDatabase, Sql.data(), static_cast<int>(Sql.size()), &FHandle, nullptr);
  FLockWait.End();
  // A failed prepare leaves FHandle null, so nothing is left to finalize when this throws.
  Check(Result);
}

TSqliteStatement::~TSqliteStatement() {
  sqlite3_finalize(FHandle);
}

void TSqliteStatement::Check(int Result) const {
  if (Result != SQLITE_OK)
    RaiseFailure(FDatabase);
}

void TSqliteStatement::Reset() {
  // The result is ignored because it only repeats the last step's error. Bindings outlive a reset,
  // so they are cleared separately.
  sqlite3_reset(FHandle);
  sqlite3_clear_bindings(FHandle);
}

void TSqliteStatement::BindNull(int Index) {
  Check(sqlite3_bind_null(FHandle, Index));
}

void TSqliteStatement::BindInteger(int Index, int64_t Value) {
  Check(sqlite3_bind_int64(FHandle, Index, Value));
}

void TSqliteStatement::BindDouble(int Index, double Value) {
  Check(sqlite3_bind_double(FHandle, Index, Value));
}

void TSqliteStatement::BindText(int Index, std::string_view Value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so a caller may pass a temporary.
  Check(sqlite3_bind_text64(FHandle, Index, Value.data(), Value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool TSqliteStatement::Step() {
  const int Result = sqlite3_step(FHandle);
  FLockWait.End();
  if (Result == SQLITE_ROW)
    return true;
  if (Result == SQLITE_DONE)
    return false;
  // The statement's own error; resetting it keeps no lock behind.
  try {
    // The reason is taken from the handle before the reset below.
    RaiseFailure(FDatabase);
  } catch (...) {
    sqlite3_reset(FHandle);
    throw;
  }
}

void TSqliteStatement::BindValue(int Index, const TSqlValue& Value) {
  if (const auto* Integer = std::get_if<int64_t>(&Value))
    BindInteger(Index, *Integer);
  else if (const auto* Real = std::get_if<double>(&Value))
    BindDouble(Index, *Real);
  else if (const auto* Text = std::get_if<std::string>(&Value))
    BindText(Index, *Text);
  else if (const auto* Blob = std::get_if<TSqlBlob>(&Value))
    Check(sqlite3_bind_blob64(FHandle, Index, Blob->Bytes.data(), Blob->Bytes.size(),
                              SQLITE_TRANSIENT));
  else
    BindNull(Index);
}

bool TSqliteStatement::IsNull(int Column) const {
  return sqlite3_column_type(FHandle, Column) == SQLITE_NULL;
}

int64_t TSqliteStatement::GetInteger(int Column) const {
  // NULL reads as 0 here, so IsNull is needed to tell the two apart.
  return sqlite3_column_int64(FHandle, Column);
}

double TSqliteStatement::GetDouble(int Column) const {
  return sqlite3_column_double(FHandle, Column);
}

std::string TSqliteStatement::GetText(int Column) const {
  // The text is asked for before its byte count, because a conversion to text can change the
  // count. Using the count keeps inner NUL characters; NULL becomes an empty string.
  const auto* Text = reinterpret_cast<const char*>(sqlite3_column_text(FHandle, Column));
  return Text ? std::string(Text, static_cast<size_t>(sqlite3_column_bytes(FHandle, Column)))
              : std::string();
}

TSqlValue TSqliteStatement::GetValue(int Column) const {
  // The type has to be asked before a getter converts the value, as SQLite leaves it undefined
  // afterwards.
  switch (sqlite3_column_type(FHandle, Column)) {
    case SQLITE_INTEGER:
      return GetInteger(Column);
    case SQLITE_FLOAT:
      return GetDouble(Column);
    case SQLITE_TEXT:
      return GetText(Column);
    case SQLITE_BLOB: {
      const auto* Bytes = static_cast<const char*>(sqlite3_column_blob(FHandle, Column));
      return TSqlBlob{
          std::string(Bytes, static_cast<size_t>(sqlite3_column_bytes(FHandle, Column)))};
    }
    default:
      return std::monostate();
  }
}

}  // namespace zorv
