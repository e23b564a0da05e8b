#pragma once

// Private to the framework's data sources: the libpq calls that tables on a PostgreSQL server
// make, behind objects that release their handles. Only the sources include libpq.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DatabaseError.h"

using PGconn = struct pg_conn;
using PGresult = struct pg_result;

namespace zorv {

class TReadableWatch;
class TOneShotTimer;

// A value bound to a statement's parameter, in PostgreSQL's text form; none for NULL.
using TPgValue = std::optional<std::string>;

// Type numbers of the server's built-in types that the tables name.
enum TPgType : unsigned {
  pgUnknown = 0,
  pgBool = 16,
  pgInt8 = 20,
  pgInt2 = 21,
  pgInt4 = 23,
  pgText = 25,
  pgOid = 26,
  pgXid = 28,
  pgFloat4 = 700,
  pgFloat8 = 701,
  pgNumeric = 1700
};

// The rows a statement returned, freed with the object. Values are in text form.
class TPgResult {
 public:
  explicit TPgResult(PGresult* Handle) : FHandle(Handle) {}
  ~TPgResult();
  TPgResult(TPgResult&& Other) noexcept;
  TPgResult(const TPgResult&) = delete;
  TPgResult& operator=(const TPgResult&) = delete;
  TPgResult& operator=(TPgResult&&) = delete;

  int GetRowCount() const;
  TPgValue GetValue(int Row, int Column) const;
  // The value as text, empty for NULL.
  std::string GetText(int Row, int Column) const;

 private:
  PGresult* FHandle;
};

// What TPgConnection::TakeNotices gives where notices may have gone unheard: a payload no trigger
// sends.
inline constexpr const char* MissedNotices = "";

// A connection to a PostgreSQL database, given by a libpq connection string (a URI or
// keyword=value pairs, passed to libpq unchanged: sslmode, passwords from ~/.pgpass or
// PGPASSWORD and every other setting work as libpq documents them).
//
// A connection that broke (the server stopped, restarted or became unreachable) is made anew
// before the next statement; when that fails the statement raises EDatabaseError naming the
// server and database, never the rest of the connection string.
class TPgConnection {
 public:
  // Connects; raises EDatabaseError when the server cannot be reached or refuses. Statements
  // wait LockTimeout milliseconds for other connections' locks.
  TPgConnection(const std::string& ConnectionString, int LockTimeout);
  ~TPgConnection();
  TPgConnection(const TPgConnection&) = delete;
  TPgConnection& operator=(const TPgConnection&) = delete;

  // Runs one statement with Values bound to its parameters $1, $2, ... of the given Types
  // (pgUnknown, or none given, lets the server decide). Raises EDatabaseError with the
  // server's reason: "the database is busy: ..." when a lock was not granted within the lock
  // timeout, EConstraintFailure for NOT NULL and unique violations naming the columns.
  TPgResult Execute(const std::string& Sql, const std::vector<TPgValue>& Values = {},
                    const std::vector<unsigned>& Types = {});
  // Runs statements that take no values, such as a script of constant text.
  void ExecuteScript(const std::string& Sql);
  // How long a statement waits for another connection's lock before it fails as busy; kept
  // across reconnections.
  void SetLockTimeout(int Milliseconds);
  // Listens on Channel: from now on OnNotified runs from the event loop after another session
  // committed a transaction that notified it. The notification is read from the socket when the
  // event loop finds it readable, so nothing is sent to the server while nothing happens. After
  // the connection was made anew it listens again and runs OnNotified once, for the commits
  // that went unheard meanwhile.
  void Listen(const std::string& Channel, std::function<void()> OnNotified);
  // The payloads of the other sessions' notices on the channel listened to, in the order of
  // their commits, since the last call; MissedNotices stands where the connection was made anew
  // and notices may have gone unheard.
  std::vector<std::string> TakeNotices();
  // True when notices wait for TakeNotices.
  bool HasNotices() const;

 private:
  struct TListening;

  // Reads what the socket holds and takes the notifications out of libpq's queue.
  void SocketReadable();
  // Takes the queued notifications; runs OnNotified (soon, from the event loop) when one came
  // from another session on the channel listened to.
  void TakeNotifications();
  // Sends LISTEN and watches the socket of the connection as it is now.
  void StartListening();
  // Sets what the table code relies on in a new session.
  void PrepareSession();
  // Makes the connection anew when it broke; raises the unreachable error when it cannot.
  void EnsureConnected();
  [[noreturn]] void RaiseUnreachable() const;
  [[noreturn]] void RaiseFailure(PGresult* Result);
  std::vector<std::string> IndexColumns(const std::string& Schema, const std::string& Index);

  PGconn* FHandle = nullptr;
  // The statements prepared in this session, by their text and parameter types.
  std::map<std::string, std::string> FPrepared;
  uint64_t FPreparedCount = 0;
  std::string FDescription;
  int FLockTimeout;
  std::unique_ptr<TListening> FListening;
};

// The database and server of a connection string as errors name them, without its password
// and other settings; "a database server" for a string that cannot be read.
std::string DescribeServerDatabase(const std::string& ConnectionString);

}  // namespace zorv
