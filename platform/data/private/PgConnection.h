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
#include "platform/data/ZorvDataExport.h"
#include "platform/data/private/PgConnectionString.h"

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
class ZORV_DATA_EXPORT TPgResult {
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

// How long a statement on a server may take before it is abandoned, in seconds, unless set.
inline constexpr int DefaultCommandTimeout = 30;
// How long connecting to a server may take, in seconds, unless its connection string sets
// connect_timeout.
inline constexpr int DefaultConnectTimeout = 10;
// What TPgConnection::TakeNotices gives where notices may have gone unheard: a payload no trigger
// sends.
inline constexpr const char* MissedNotices = "";

// A connection to a PostgreSQL database, given by a libpq connection string (a URI or
// keyword=value pairs, passed to libpq unchanged: sslmode, passwords from ~/.pgpass or
// PGPASSWORD and every other setting work as libpq documents them).
//
// Every call is synchronous for its caller, but none holds the user-interface thread: libpq
// runs non-blocking and the wait for the server is a TBusyWait (BusyWait.h), so the windows go
// on painting, Esc cancels the statement on the server, and the wait ends at a deadline:
// connect_timeout (DefaultConnectTimeout unless the string sets it) for connecting, the
// command timeout for each statement. A call that ran out of time or was cancelled drops the
// connection, which the next call makes anew. On TCP the connection has keepalives and a user
// timeout on by default (the string's own settings win), so that a dead link under an idle
// connection is found within a minute.
//
// A connection that broke (the server stopped, restarted or became unreachable) is made anew
// before the next statement; when that fails the statement raises EDatabaseError naming the
// server and database, never the rest of the connection string. It is never made anew inside
// an explicit transaction: every statement until the transaction's end raises an error saying
// the transaction was lost, and COMMIT does too.
class ZORV_DATA_EXPORT TPgConnection {
 public:
  // Connects; raises EDatabaseError when the server cannot be reached or refuses. Statements
  // wait LockTimeout milliseconds for other connections' locks, and CommandTimeout seconds (0:
  // without end) for the server's answer.
  TPgConnection(const std::string& ConnectionString, int LockTimeout,
                int CommandTimeout = DefaultCommandTimeout);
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
  // How long a statement may wait for the server's answer, in seconds; 0 for no end.
  void SetCommandTimeout(int Seconds) { FCommandTimeout = Seconds; }
  // Listens on Channel: from now on OnNotified runs from the event loop after another session
  // committed a transaction that notified it. The notification is read from the socket when the
  // event loop finds it readable, so nothing is sent to the server while nothing happens. A
  // connection that broke meanwhile is made anew by itself, with growing pauses between tries
  // while the server stays away; it then listens again and runs OnNotified once, for the commits
  // that went unheard.
  void Listen(const std::string& Channel, std::function<void()> OnNotified);
  // The payloads of the other sessions' notices on the channel listened to, in the order of
  // their commits, since the last call; MissedNotices stands where the connection was made anew
  // and notices may have gone unheard.
  std::vector<std::string> TakeNotices();
  // True when notices wait for TakeNotices.
  bool HasNotices() const;

 private:
  struct TListening;

  // Raises EDatabaseError when a call of this connection is waiting for the server.
  void CheckIdle() const;
  // Starts connecting, without waiting.
  void StartConnect();
  // Connects anew, within the connect deadline.
  void Connect();
  // Sends a statement (Send queues it) on the connection that EnsureConnected made sure of, and
  // waits for its results within the command timeout, reading the server's messages as they
  // come; returns the first failed result, else the last.
  PGresult* Run(const std::string& Sql, const std::function<int()>& Send);
  // The errors of a statement that ran out of time and of one the user cancelled.
  std::string DeadlineMessage() const;
  std::string CancelledMessage() const;
  // Asks the server, from a thread of its own, to stop the statement it runs.
  void SendCancel() const;
  // Closes a connection that broke or was abandoned; a transaction open on it is lost.
  void Drop();
  // Reads what the socket holds and takes the notifications out of libpq's queue.
  void SocketReadable();
  // Makes a broken listening connection anew in the background, a step at a time from the
  // event loop without holding the user's input; tries again later when it cannot.
  void Reconnect();
  // Takes the queued notifications; runs OnNotified (soon, from the event loop) when one came
  // from another session on the channel listened to.
  void TakeNotifications();
  // Sends LISTEN and watches the socket of the connection as it is now.
  void StartListening();
  // Listens on a connection made anew and tells the follower, through a MissedNotices notice,
  // that commits may have gone unheard meanwhile.
  void ListenAgain();
  // Sets what the table code relies on in a new session.
  void PrepareSession();
  // Makes the connection anew when it broke; raises the unreachable error when it cannot.
  void EnsureConnected();
  // Raises the error of a transaction lost with its connection, unless Sql ends it with
  // ROLLBACK.
  void CheckTransactionLost(const std::string& Sql);
  [[noreturn]] void RaiseUnreachable() const;
  [[noreturn]] void RaiseFailure(PGresult* Result);
  std::vector<std::string> IndexColumns(const std::string& Schema, const std::string& Index);

  const std::string FConnectionString;
  PGconn* FHandle = nullptr;
  // The statements prepared in this session, by their text and parameter types.
  std::map<std::string, std::string> FPrepared;
  uint64_t FPreparedCount = 0;
  std::string FDescription;
  // The server and database as deadlines' errors name them, and the connect deadline.
  TPgTarget FTarget;
  int FConnectTimeout;
  int FLockTimeout;
  int FCommandTimeout;
  // Whether the session was inside an explicit transaction after its last statement, and
  // whether the connection broke while it was.
  bool FInTransaction = false;
  bool FTransactionLost = false;
  // Set while a call waits for the server, when nothing may use the connection.
  bool FWaiting = false;
  std::unique_ptr<TListening> FListening;
};

}  // namespace zorv
