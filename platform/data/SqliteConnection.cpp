#include "platform/data/private/SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

#include "platform/data/DatabaseError.h"

namespace zorv {

namespace {

int LockTimeoutMs = 5000;

// SQLite's reason for the last failure on Database. Where the trouble is the file itself, the
// reason names the file and what happened to it.
std::string FailureReason(sqlite3* Database) {
  const char* File = sqlite3_db_filename(Database, "main");
  const std::string Name = File ? File : "";
  const int Code = sqlite3_extended_errcode(Database);
  if (Code == SQLITE_READONLY_DBMOVED)
    return "the database file '" + Name + "' was removed or moved while it was open";
  if ((Code & 0xFF) == SQLITE_BUSY)
    return "the database file '" + Name + "' is locked by another connection";
  return sqlite3_errmsg(Database);
}

}  // namespace

int SetLockTimeout(int Milliseconds) {
  return std::exchange(LockTimeoutMs, Milliseconds);
}

TSqliteConnection::TSqliteConnection(const std::string& Path, bool Create) {
  const int Flags = SQLITE_OPEN_READWRITE | (Create ? SQLITE_OPEN_CREATE : 0);
  const int Result = sqlite3_open_v2(Path.c_str(), &FHandle, Flags, nullptr);
  if (Result != SQLITE_OK) {
    const std::string Reason = FHandle ? sqlite3_errmsg(FHandle) : sqlite3_errstr(Result);
    sqlite3_close(FHandle);
    throw EDatabaseError(Reason);
  }
  sqlite3_busy_timeout(FHandle, LockTimeoutMs);
}

TSqliteConnection::~TSqliteConnection() {
  sqlite3_close(FHandle);
}

void TSqliteConnection::Execute(const std::string& Sql) {
  char* Error = nullptr;
  if (sqlite3_exec(FHandle, Sql.c_str(), nullptr, nullptr, &Error) == SQLITE_OK)
    return;
  const std::string Reason = Error ? Error : sqlite3_errmsg(FHandle);
  sqlite3_free(Error);
  throw EDatabaseError(Reason);
}

TSqliteStatement::TSqliteStatement(const TSqliteConnection& Connection, std::string_view Sql)
    : FDatabase(Connection.FHandle) {
  Check(sqlite3_prepare_v2(FDatabase, Sql.data(), static_cast<int>(Sql.size()), &FHandle, nullptr));
}

TSqliteStatement::~TSqliteStatement() {
  sqlite3_finalize(FHandle);
}

void TSqliteStatement::Check(int Result) const {
  if (Result != SQLITE_OK)
    throw EDatabaseError(FailureReason(FDatabase));
}

void TSqliteStatement::Reset() {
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
  Check(sqlite3_bind_text64(FHandle, Index, Value.data(), Value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool TSqliteStatement::Step() {
  const int Result = sqlite3_step(FHandle);
  if (Result == SQLITE_ROW)
    return true;
  if (Result == SQLITE_DONE)
    return false;
  // The statement's own error; resetting it keeps no lock behind.
  const std::string Reason = FailureReason(FDatabase);
  sqlite3_reset(FHandle);
  throw EDatabaseError(Reason);
}

bool TSqliteStatement::IsNull(int Column) const {
  return sqlite3_column_type(FHandle, Column) == SQLITE_NULL;
}

int64_t TSqliteStatement::GetInteger(int Column) const {
  return sqlite3_column_int64(FHandle, Column);
}

double TSqliteStatement::GetDouble(int Column) const {
  return sqlite3_column_double(FHandle, Column);
}

std::string TSqliteStatement::GetText(int Column) const {
  const auto* Text = reinterpret_cast<const char*>(sqlite3_column_text(FHandle, Column));
  return Text ? std::string(Text, static_cast<size_t>(sqlite3_column_bytes(FHandle, Column)))
              : std::string();
}

std::string QuoteIdentifier(std::string_view Name) {
  if (Name.find('\0') != std::string_view::npos)
    throw EDatabaseError("A name of a table or column cannot hold a NUL character");
  std::string Result = "\"";
  for (char C : Name) {
    Result += C;
    if (C == '"')
      Result += '"';
  }
  return Result + "\"";
}

}  // namespace zorv
