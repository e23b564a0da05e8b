#include "platform/data/private/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/data/private/ConstraintFailure.h"
#include "platform/data/private/SqlText.h"
#include "platform/windows/EventWatches.h"
#include "platform/windows/WindowSystem.h"

namespace zorv {

namespace {

// SQLSTATE codes the tables answer to.
constexpr std::string_view LockNotAvailable = "55P03";
constexpr std::string_view NotNullViolation = "23502";
constexpr std::string_view UniqueViolation = "23505";

// How many prepared statements a connection keeps before it lets all go and starts anew.
constexpr size_t MaxPreparedStatements = 200;

// The first line of a libpq message, without its end.
std::string FirstLine(const char* Message) {
  const std::string_view Text = Message ? Message : "";
  return std::string(Text.substr(0, Text.find('\n')));
}

std::string ErrorField(const PGresult* Result, int Field) {
  const char* Value = PQresultErrorField(Result, Field);
  return Value ? Value : "";
}

}  // namespace

std::string DescribeServerDatabase(const std::string& ConnectionString) {
  char* Error = nullptr;
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> Options(
      PQconninfoParse(ConnectionString.c_str(), &Error), &PQconninfoFree);
  PQfreemem(Error);
  if (!Options)
    return "a database server";
  std::string Host, Port, Database, User;
  for (const PQconninfoOption* Option = Options.get(); Option->keyword; ++Option) {
    if (!Option->val)
      continue;
    const std::string_view Keyword = Option->keyword;
    if (Keyword == "host" || (Keyword == "hostaddr" && Host.empty()))
      Host = Option->val;
    else if (Keyword == "port")
      Port = Option->val;
    else if (Keyword == "dbname")
      Database = Option->val;
    else if (Keyword == "user")
      User = Option->val;
  }
  // Without a name the server takes the user's, and without a host its default socket.
  if (Database.empty())
    Database = User;
  std::string Description =
      Database.empty() ? "the default database" : "the database '" + Database + "'";
  if (Host.empty())
    return Description + " on the default server";
  // A host starting with a slash is the folder of the server's socket.
  const bool Socket = Host.starts_with('/') || Host.starts_with('@');
  return Description + " on the server at '" + Host + (Port.empty() || Socket ? "" : ":" + Port) +
         "'";
}

TPgResult::~TPgResult() {
  PQclear(FHandle);
}

TPgResult::TPgResult(TPgResult&& Other) noexcept : FHandle(std::exchange(Other.FHandle, nullptr)) {}

int TPgResult::GetRowCount() const {
  return PQntuples(FHandle);
}

TPgValue TPgResult::GetValue(int Row, int Column) const {
  if (PQgetisnull(FHandle, Row, Column))
    return std::nullopt;
  return std::string(PQgetvalue(FHandle, Row, Column),
                     static_cast<size_t>(PQgetlength(FHandle, Row, Column)));
}

std::string TPgResult::GetText(int Row, int Column) const {
  return GetValue(Row, Column).value_or("");
}

TPgConnection::TPgConnection(const std::string& ConnectionString, int LockTimeout)
    : FHandle(PQconnectdb(ConnectionString.c_str())),
      FDescription(DescribeServerDatabase(ConnectionString)),
      FLockTimeout(LockTimeout) {
  if (!FHandle)
    throw EDatabaseError("out of memory for a connection to " + FDescription);
  if (PQstatus(FHandle) != CONNECTION_OK) {
    const std::string Reason = FirstLine(PQerrorMessage(FHandle));
    PQfinish(FHandle);
    throw EDatabaseError("cannot reach " + FDescription + ": " + Reason);
  }
  try {
    PrepareSession();
  } catch (...) {
    PQfinish(FHandle);
    throw;
  }
}

struct TPgConnection::TListening {
  std::string Channel;
  std::function<void()> OnNotified;
  std::vector<std::string> Notices;
  // Runs OnNotified from a timer, so that its handler never frees the connection while the
  // connection is reading.
  TOneShotTimer Deliver{[this] { OnNotified(); }};
  std::unique_ptr<TReadableWatch> Socket;
};

TPgConnection::~TPgConnection() {
  // The socket's watch goes before the socket.
  FListening.reset();
  PQfinish(FHandle);
}

void TPgConnection::Listen(const std::string& Channel, std::function<void()> OnNotified) {
  FListening = std::make_unique<TListening>();
  FListening->Channel = Channel;
  FListening->OnNotified = std::move(OnNotified);
  StartListening();
}

void TPgConnection::StartListening() {
  FListening->Socket.reset();
  ExecuteScript("LISTEN " + QuoteIdentifier(FListening->Channel));
  FListening->Socket =
      std::make_unique<TReadableWatch>(PQsocket(FHandle), [this] { SocketReadable(); });
}

void TPgConnection::SocketReadable() {
  // A connection the server closed stays readable: its watch stops until the connection is
  // made anew, by the next statement.
  if (!PQconsumeInput(FHandle) || PQstatus(FHandle) != CONNECTION_OK) {
    FListening->Socket->Stop();
    return;
  }
  TakeNotifications();
}

void TPgConnection::TakeNotifications() {
  if (!FListening)
    return;
  bool Heard = false;
  while (PGnotify* Notice = PQnotifies(FHandle)) {
    if (Notice->relname == FListening->Channel && Notice->be_pid != PQbackendPID(FHandle)) {
      FListening->Notices.emplace_back(Notice->extra);
      Heard = true;
    }
    PQfreemem(Notice);
  }
  if (Heard)
    FListening->Deliver.Start(0);
}

std::vector<std::string> TPgConnection::TakeNotices() {
  return FListening ? std::exchange(FListening->Notices, {}) : std::vector<std::string>();
}

bool TPgConnection::HasNotices() const {
  return FListening && !FListening->Notices.empty();
}

void TPgConnection::PrepareSession() {
  // The server's notices (and its farewell when it shuts down) are not the program's output.
  PQsetNoticeProcessor(
      FHandle, [](void*, const char*) {}, nullptr);
  // Dates and times are read and written in ISO form, numbers to their last digit, texts in
  // UTF-8, whatever the server or the role is configured with.
  if (PQsetClientEncoding(FHandle, "UTF8") != 0)
    RaiseUnreachable();
  ExecuteScript("SET DateStyle = 'ISO, YMD'; SET extra_float_digits = 1; SET lock_timeout = " +
                std::to_string(FLockTimeout));
}

void TPgConnection::SetLockTimeout(int Milliseconds) {
  FLockTimeout = Milliseconds;
  Execute("SET lock_timeout = " + std::to_string(Milliseconds));
}

void TPgConnection::EnsureConnected() {
  // Reading what the server sent while the connection was idle finds a connection it closed
  // (stopped or restarted) before a statement is sent into it: the server's last words, then
  // the end of the stream. Notifications read on the way stay queued for PQnotifies.
  for (pollfd Socket{PQsocket(FHandle), POLLIN, 0};
       PQstatus(FHandle) == CONNECTION_OK && poll(&Socket, 1, 0) > 0;)
    if (!PQconsumeInput(FHandle))
      break;
  if (PQstatus(FHandle) == CONNECTION_OK) {
    TakeNotifications();
    return;
  }
  // A new session knows none of the old one's prepared statements.
  FPrepared.clear();
  PQreset(FHandle);
  if (PQstatus(FHandle) != CONNECTION_OK)
    RaiseUnreachable();
  PrepareSession();
  if (FListening) {
    StartListening();
    FListening->Notices.emplace_back(MissedNotices);
    FListening->Deliver.Start(0);
  }
}

void TPgConnection::RaiseUnreachable() const {
  throw EDatabaseError("cannot reach " + FDescription + ": " + FirstLine(PQerrorMessage(FHandle)));
}

void TPgConnection::ExecuteScript(const std::string& Sql) {
  EnsureConnected();
  PGresult* Result = PQexec(FHandle, Sql.c_str());
  TakeNotifications();
  if (PQresultStatus(Result) != PGRES_COMMAND_OK && PQresultStatus(Result) != PGRES_TUPLES_OK)
    RaiseFailure(Result);
  PQclear(Result);
}

TPgResult TPgConnection::Execute(const std::string& Sql, const std::vector<TPgValue>& Values,
                                 const std::vector<unsigned>& Types) {
  EnsureConnected();
  std::vector<Oid> Oids(Values.size(), 0);
  std::copy_n(Types.begin(), std::min(Types.size(), Oids.size()), Oids.begin());
  // Each statement is planned once per connection: a table's moves repeat a few statements
  // with other values, and planning would cost more than running them.
  std::string Key = Sql;
  for (const Oid Type : Oids)
    Key += "\n" + std::to_string(Type);
  auto Prepared = FPrepared.find(Key);
  if (Prepared == FPrepared.end()) {
    if (FPrepared.size() >= MaxPreparedStatements) {
      ExecuteScript("DEALLOCATE ALL");
      FPrepared.clear();
    }
    const std::string Name = "zorv_" + std::to_string(++FPreparedCount);
    PGresult* Result =
        PQprepare(FHandle, Name.c_str(), Sql.c_str(), static_cast<int>(Oids.size()), Oids.data());
    if (PQresultStatus(Result) != PGRES_COMMAND_OK)
      RaiseFailure(Result);
    PQclear(Result);
    Prepared = FPrepared.emplace(std::move(Key), Name).first;
  }
  std::vector<const char*> Texts;
  for (const TPgValue& Value : Values)
    Texts.push_back(Value ? Value->c_str() : nullptr);
  PGresult* Result =
      PQexecPrepared(FHandle, Prepared->second.c_str(), static_cast<int>(Values.size()),
                     Texts.data(), nullptr, nullptr, 0);
  TakeNotifications();
  const ExecStatusType Status = PQresultStatus(Result);
  if (Status == PGRES_COMMAND_OK || Status == PGRES_TUPLES_OK)
    return TPgResult(Result);
  RaiseFailure(Result);
}

void TPgConnection::RaiseFailure(PGresult* Result) {
  const TPgResult Owned(Result);
  if (!Result || PQstatus(FHandle) != CONNECTION_OK)
    RaiseUnreachable();
  const std::string State = ErrorField(Result, PG_DIAG_SQLSTATE);
  const std::string Message = ErrorField(Result, PG_DIAG_MESSAGE_PRIMARY);
  if (State == LockNotAvailable)
    throw EDatabaseError("the database is busy: " + FDescription +
                         " is locked by another connection");
  if (State == NotNullViolation)
    throw EConstraintFailure(Message, EConstraintFailure::NotNull,
                             {ErrorField(Result, PG_DIAG_COLUMN_NAME)});
  if (State == UniqueViolation)
    throw EConstraintFailure(Message, EConstraintFailure::Unique,
                             IndexColumns(ErrorField(Result, PG_DIAG_SCHEMA_NAME),
                                          ErrorField(Result, PG_DIAG_CONSTRAINT_NAME)));
  throw EDatabaseError(Message.empty() ? FirstLine(PQerrorMessage(FHandle)) : Message);
}

std::vector<std::string> TPgConnection::IndexColumns(const std::string& Schema,
                                                     const std::string& Index) {
  // A unique violation names the index that refused the row; its columns are the fields.
  const TPgResult Columns = Execute(
      "SELECT a.attname FROM pg_index i"
      " CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, place)"
      " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum"
      " WHERE i.indexrelid = to_regclass(quote_ident($1) || '.' || quote_ident($2))"
      " ORDER BY k.place",
      {Schema, Index});
  std::vector<std::string> Names;
  for (int Row = 0; Row < Columns.GetRowCount(); ++Row)
    Names.push_back(Columns.GetText(Row, 0));
  return Names;
}

}  // namespace zorv
