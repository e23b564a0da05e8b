#pragma once

// Private to the framework's data sources: the few SQLite calls that tables and the sample
// database share, behind objects that release their handles. Only the sources include SQLite.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zorv {

// An open database file, closed with the object.
class TSqliteConnection {
 public:
  // Opens Path for reading and writing; Create makes the file when it does not exist. Raises
  // EDatabaseError with SQLite's reason.
  TSqliteConnection(const std::string& Path, bool Create);
  ~TSqliteConnection();
  TSqliteConnection(const TSqliteConnection&) = delete;
  TSqliteConnection& operator=(const TSqliteConnection&) = delete;

  // Runs statements that take no values, such as a script of constant text.
  void Execute(const std::string& Sql);

 private:
  friend class TSqliteStatement;
  sqlite3* FHandle = nullptr;
};

// A prepared statement, finalized with the object. Values are always bound to its numbered
// parameters (from 1); columns count from 0. Errors raise EDatabaseError with SQLite's reason.
class TSqliteStatement {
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
  // Runs to the next row; false when there is none.
  bool Step();
  bool IsNull(int Column) const;
  int64_t GetInteger(int Column) const;
  double GetDouble(int Column) const;
  std::string GetText(int Column) const;

 private:
  void Check(int Result) const;

  sqlite3* const FDatabase;
  sqlite3_stmt* FHandle = nullptr;
};

// How long a statement waits for another connection's lock before it fails: 5000 ms unless
// set. Connections opened from then on wait Milliseconds; returns the wait it replaces.
int SetLockTimeout(int Milliseconds);

// Name as an SQL identifier: in double quotes, inner double quotes doubled. Raises
// EDatabaseError for a name holding a NUL character, which no identifier can.
std::string QuoteIdentifier(std::string_view Name);

}  // namespace zorv
