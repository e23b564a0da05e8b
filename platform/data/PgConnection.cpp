#include "platform/data/private/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/core/private/FlagScope.h"
#include "platform/data/private/ConstraintFailure.h"
#include "platform/data/private/SqlText.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/private/BusyWait.h"
#include "platform/windows/private/EventWatches.h"

namespace zorv {

namespace {

// SQLSTATE codes the tables answer to.
constexpr std::string_view LockNotAvailable = "55P03";
constexpr std::string_view NotNullViolation = "23502";
constexpr std::string_view UniqueViolation = "23505";
constexpr std::string_view QueryCanceled = "57014";

// How many prepared statements a connection keeps before it lets all go and starts anew.
constexpr size_t MaxPreparedStatements = 200;

// How long a cancelled statement waits for the server to confirm that it stopped before the
// connection is dropped instead, in seconds.
constexpr int CancelGraceSeconds = 3;

// The pauses between tries to make a broken listening connection anew: doubled after each
// failed try, up to the last.
constexpr uint32_t FirstRetryDelayMs = 1000;
constexpr uint32_t LastRetryDelayMs = 30000;

// How often a connection made anew in the background looks whether the server answered: it
// runs no wait of its own, which would hold the user's input while the server is away.
constexpr uint32_t BackgroundStepMs = 50;

// How long a call waits for the server in the kernel, the window held, before it waits with
// the window painting: a nearby server's usual answer comes within it, and saves the cost of
// running the event loop for each statement, while nobody notices a window held that long.
constexpr int QuickAnswerMs = 5;

// The first line of a libpq message, without its end.
std::string FirstLine(const char* Message) {
  const std::string_view Text = Message ? Message : "";
  return std::string(Text.substr(0, Text.find('\n')));
}

std::string ErrorField(const PGresult* Result, int Field) {
  const char* Value = PQresultErrorField(Result, Field);
  return Value ? Value : "";
}

bool IsFailure(const PGresult* Result) {
  const ExecStatusType Status = PQresultStatus(Result);
  return !Result || (Status != PGRES_COMMAND_OK && Status != PGRES_TUPLES_OK);
}

// The first word of a statement, in capitals.
std::string FirstWord(const std::string& Sql) {
  std::string Word;
  for (const char C : Sql) {
    const auto Letter = static_cast<unsigned char>(C);
    if (std::isalpha(Letter))
      Word += static_cast<char>(std::toupper(Letter));
    else if (!Word.empty() || !std::isspace(Letter))
      break;
  }
  return Word;
}

// A point in time some seconds from now; none for 0 seconds.
class TDeadline {
 public:
  explicit TDeadline(int Seconds)
      : FEnd(Seconds > 0 ? std::optional(TClock::now() + std::chrono::seconds(Seconds))
                         : std::nullopt) {}
  // The milliseconds left, 0 once it passed, -1 without a deadline.
  int Left() const {
    if (!FEnd)
      return -1;
    const auto Ms = std::chrono::ceil<std::chrono::milliseconds>(*FEnd - TClock::now()).count();
    return static_cast<int>(std::max<int64_t>(Ms, 0));
  }
  bool Passed() const { return Left() == 0; }

 private:
  using TClock = std::chrono::steady_clock;
  std::optional<TClock::time_point> FEnd;
};

// The wait of one call for the server's socket: a short one in the kernel first, then, when the
// server takes longer, a busy wait with the windows painting, which Esc can cancel. A watch of
// the same socket (the one in Quiet, if any) rests during the busy wait, which watches the
// socket itself, and watches again after it unless the connection was dropped meanwhile.
class TServerWait {
 public:
  explicit TServerWait(std::function<void()> OnCancel,
                       const std::unique_ptr<TReadableWatch>* Quiet = nullptr)
      : FOnCancel(std::move(OnCancel)), FQuietSlot(Quiet), FQuiet(Quiet ? Quiet->get() : nullptr) {}
  ~TServerWait() {
    if (FWait && FQuiet && FQuietSlot->get() == FQuiet)
      FQuiet->Resume();
  }
  TServerWait(const TServerWait&) = delete;
  TServerWait& operator=(const TServerWait&) = delete;

  // True when Socket became ready within LeftMs milliseconds (-1: no limit); false when the
  // time ran out or the user asked to cancel.
  bool Ready(int Socket, bool Writing, int LeftMs) {
    if (!FWait) {
      pollfd Watched{Socket, static_cast<short>(Writing ? POLLOUT : POLLIN), 0};
      const int Quick = LeftMs < 0 ? QuickAnswerMs : std::min(LeftMs, QuickAnswerMs);
      if (poll(&Watched, 1, Quick) > 0)
        return true;
      if (LeftMs == Quick)
        return false;
      if (FQuiet)
        FQuiet->Stop();
      FWait.emplace(FOnCancel);
      LeftMs = LeftMs < 0 ? LeftMs : LeftMs - Quick;
    }
    return FWait->WaitForDescriptor(Socket, Writing, LeftMs);
  }
  bool CancelRequested() const { return FWait && FWait->CancelRequested(); }

 private:
  std::function<void()> FOnCancel;
  const std::unique_ptr<TReadableWatch>* const FQuietSlot;
  TReadableWatch* const FQuiet;
  std::optional<TBusyWait> FWait;
};

}  // namespace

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

TPgConnection::TPgConnection(const std::string& ConnectionString, int LockTimeout,
                             int CommandTimeout)
    : FConnectionString(ConnectionString),
      FDescription(DescribeServerDatabase(ConnectionString)),
      FLockTimeout(LockTimeout),
      FCommandTimeout(CommandTimeout) {
  FTarget = ReadPgTarget(ConnectionString);
  FConnectTimeout = FTarget.ConnectTimeout > 0 ? FTarget.ConnectTimeout : DefaultConnectTimeout;
  Connect();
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
  // Makes a broken connection anew, waiting longer after each failed try.
  TOneShotTimer Retry;
  uint32_t RetryDelay = FirstRetryDelayMs;
  // Set while a connection is made anew in the background, step by step from Retry, with
  // libpq's state and the end of the connect deadline.
  bool Connecting = false;
  PostgresPollingStatusType Polling = PGRES_POLLING_WRITING;
  std::optional<TDeadline> ConnectDeadline;

  TListening(TPgConnection& Connection, std::string Channel, std::function<void()> OnNotified)
      : Channel(std::move(Channel)),
        OnNotified(std::move(OnNotified)),
        Retry([&Connection] { Connection.Reconnect(); }) {}
};

TPgConnection::~TPgConnection() {
  // The socket's watch goes before the socket.
  FListening.reset();
  PQfinish(FHandle);
}

void TPgConnection::CheckIdle() const {
  // What runs while a call waits (an action a screen reader asked for, a window's timer) may
  // reach this connection again: it fails rather than talk into the middle of the call.
  if (FWaiting)
    throw EDatabaseError(FDescription + " is busy with another operation of this program");
}

void TPgConnection::StartConnect() {
  // The defaults come first, so that the connection string's own settings win.
  const char* const Keywords[] = {"keepalives",
                                  "keepalives_idle",
                                  "keepalives_interval",
                                  "keepalives_count",
                                  "tcp_user_timeout",
                                  "dbname",
                                  nullptr};
  const char* const Values[] = {"1", "20", "10", "4", "60000", FConnectionString.c_str(), nullptr};
  FHandle = PQconnectStartParams(Keywords, Values, 1);
  if (!FHandle)
    throw EDatabaseError("out of memory for a connection to " + FDescription);
}

void TPgConnection::Connect() {
  StartConnect();
  // libpq leaves connect_timeout to its blocking calls: the deadline is kept here.
  const TDeadline Deadline(FConnectTimeout);
  const TFlagScope Waiting(FWaiting);
  TServerWait Wait({});
  PostgresPollingStatusType Polling = PGRES_POLLING_WRITING;
  while (PQstatus(FHandle) != CONNECTION_BAD && Polling != PGRES_POLLING_OK &&
         Polling != PGRES_POLLING_FAILED) {
    if (!Wait.Ready(PQsocket(FHandle), Polling == PGRES_POLLING_WRITING, Deadline.Left())) {
      if (!Deadline.Passed() && !Wait.CancelRequested())
        continue;
      const std::string Reason = Wait.CancelRequested()
                                     ? "connecting was cancelled"
                                     : "no answer within " + std::to_string(FConnectTimeout) + " s";
      Drop();
      throw EDatabaseError("cannot reach " + FDescription + ": " + Reason);
    }
    Polling = PQconnectPoll(FHandle);
  }
  if (PQstatus(FHandle) != CONNECTION_OK) {
    const std::string Reason = FirstLine(PQerrorMessage(FHandle));
    Drop();
    throw EDatabaseError("cannot reach " + FDescription + ": " + Reason);
  }
}

void TPgConnection::Listen(const std::string& Channel, std::function<void()> OnNotified) {
  FListening = std::make_unique<TListening>(*this, Channel, std::move(OnNotified));
  StartListening();
}

void TPgConnection::StartListening() {
  FListening->Socket.reset();
  ExecuteScript("LISTEN " + QuoteIdentifier(FListening->Channel));
  FListening->Socket =
      std::make_unique<TReadableWatch>(PQsocket(FHandle), [this] { SocketReadable(); });
}

void TPgConnection::SocketReadable() {
  // A connection the server closed, or whose link was found dead, stays readable: its watch
  // stops, and the connection is made anew soon.
  if (!PQconsumeInput(FHandle) || PQstatus(FHandle) != CONNECTION_OK) {
    FListening->Socket->Stop();
    FListening->Retry.Start(FListening->RetryDelay);
    return;
  }
  TakeNotifications();
}

void TPgConnection::Reconnect() {
  TListening& Follow = *FListening;
  if (!Follow.Connecting) {
    // A call of the program may have made the connection anew already.
    if (PQstatus(FHandle) == CONNECTION_OK)
      return;
    Drop();
    StartConnect();
    Follow.Connecting = true;
    Follow.Polling = PGRES_POLLING_WRITING;
    Follow.ConnectDeadline.emplace(FConnectTimeout);
  }
  pollfd Socket{PQsocket(FHandle),
                static_cast<short>(Follow.Polling == PGRES_POLLING_WRITING ? POLLOUT : POLLIN), 0};
  if (PQstatus(FHandle) != CONNECTION_BAD && poll(&Socket, 1, 0) > 0)
    Follow.Polling = PQconnectPoll(FHandle);
  const bool Failed = PQstatus(FHandle) == CONNECTION_BAD ||
                      Follow.Polling == PGRES_POLLING_FAILED || Follow.ConnectDeadline->Passed();
  if (!Failed && Follow.Polling != PGRES_POLLING_OK) {
    Follow.Retry.Start(BackgroundStepMs);
    return;
  }
  Follow.Connecting = false;
  try {
    if (Failed)
      throw EDatabaseError("cannot reach " + FDescription);
    PrepareSession();
    ListenAgain();
    Follow.RetryDelay = FirstRetryDelayMs;
  } catch (const EDatabaseError&) {
    Drop();
    Follow.RetryDelay = std::min(Follow.RetryDelay * 2, LastRetryDelayMs);
    Follow.Retry.Start(Follow.RetryDelay);
  }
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
  ExecuteScript(
      "SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; SET extra_float_digits = 1; "
      "SET lock_timeout = " +
      std::to_string(FLockTimeout));
}

void TPgConnection::SetLockTimeout(int Milliseconds) {
  FLockTimeout = Milliseconds;
  Execute("SET lock_timeout = " + std::to_string(Milliseconds));
}

void TPgConnection::EnsureConnected() {
  CheckIdle();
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
  Drop();
  Connect();
  PrepareSession();
  if (FListening)
    ListenAgain();
}

void TPgConnection::ListenAgain() {
  StartListening();
  FListening->Notices.emplace_back(MissedNotices);
  FListening->Deliver.Start(0);
}

void TPgConnection::Drop() {
  if (FListening) {
    FListening->Socket.reset();
    FListening->Connecting = false;
    FListening->Retry.Start(FListening->RetryDelay);
  }
  PQfinish(FHandle);
  FHandle = nullptr;
  // A new session knows none of the old one's prepared statements, nor its transaction.
  FPrepared.clear();
  FTransactionLost = FTransactionLost || FInTransaction;
  FInTransaction = false;
}

void TPgConnection::CheckTransactionLost(const std::string& Sql) {
  if (!FTransactionLost)
    return;
  const std::string Word = FirstWord(Sql);
  const bool RollsBack = Word == "ROLLBACK" || Word == "ABORT";
  FTransactionLost = !RollsBack && Word != "COMMIT" && Word != "END";
  if (!RollsBack)
    throw EDatabaseError("the connection to " + FDescription +
                         " broke inside a transaction: nothing of the transaction was stored");
}

void TPgConnection::RaiseUnreachable() const {
  throw EDatabaseError("cannot reach " + FDescription + ": " + FirstLine(PQerrorMessage(FHandle)));
}

PGresult* TPgConnection::Run(const std::string& Sql, const std::function<int()>& Send) {
  CheckTransactionLost(Sql);
  const TFlagScope Waiting(FWaiting);
  if (!Send())
    RaiseUnreachable();
  const TDeadline Deadline(FCommandTimeout);
  // The listening watch rests while the statement waits on the same socket.
  TServerWait Wait([this] { SendCancel(); }, FListening ? &FListening->Socket : nullptr);
  std::optional<TDeadline> CancelGrace;
  std::unique_ptr<PGresult, decltype(&PQclear)> Kept(nullptr, &PQclear);
  for (;;) {
    const int Flushed = PQflush(FHandle);
    if (Flushed < 0)
      break;
    if (Flushed == 0 && !PQisBusy(FHandle)) {
      PGresult* Result = PQgetResult(FHandle);
      if (!Result)
        break;
      if (!Kept || (IsFailure(Result) && !IsFailure(Kept.get())))
        Kept.reset(Result);
      else
        PQclear(Result);
      continue;
    }
    if (Wait.CancelRequested() && !CancelGrace)
      CancelGrace.emplace(CancelGraceSeconds);
    const int Left = CancelGrace ? CancelGrace->Left() : Deadline.Left();
    if (!Wait.Ready(PQsocket(FHandle), Flushed == 1, Left)) {
      if (Wait.CancelRequested() ? CancelGrace && CancelGrace->Passed() : Deadline.Passed()) {
        // A statement abandoned at its deadline is cancelled too, so that a server that only
        // waited for a lock does not store it later.
        if (!Wait.CancelRequested())
          SendCancel();
        Drop();
        throw EDatabaseError(Wait.CancelRequested() ? CancelledMessage() : DeadlineMessage());
      }
      continue;
    }
    if (Flushed == 0 && !PQconsumeInput(FHandle))
      break;
  }
  TakeNotifications();
  const PGTransactionStatusType Transaction = PQtransactionStatus(FHandle);
  FInTransaction = Transaction == PQTRANS_INTRANS || Transaction == PQTRANS_INERROR;
  if (Wait.CancelRequested() && Kept && ErrorField(Kept.get(), PG_DIAG_SQLSTATE) == QueryCanceled)
    throw EDatabaseError(CancelledMessage());
  return Kept.release();
}

std::string TPgConnection::DeadlineMessage() const {
  return FTarget.Server + " did not answer within " + std::to_string(FCommandTimeout) +
         " s: the connection to " + FTarget.Database + " was closed";
}

std::string TPgConnection::CancelledMessage() const {
  return "the operation on " + FDescription + " was cancelled";
}

void TPgConnection::SendCancel() const {
  // libpq's cancel request connects to the server and waits for it to hang up, which a server
  // that does not answer never does; so it goes from a thread that owns what it needs.
  PGcancel* Cancel = PQgetCancel(FHandle);
  if (!Cancel)
    return;
  std::thread([Cancel] {
    char Error[256];
    PQcancel(Cancel, Error, sizeof(Error));
    PQfreeCancel(Cancel);
  }).detach();
}

void TPgConnection::ExecuteScript(const std::string& Sql) {
  EnsureConnected();
  PGresult* Result = Run(Sql, [&] { return PQsendQuery(FHandle, Sql.c_str()); });
  if (IsFailure(Result))
    RaiseFailure(Result);
  PQclear(Result);
}

TPgResult TPgConnection::Execute(const std::string& Sql, const std::vector<TPgValue>& Values,
                                 const std::vector<unsigned>& Types) {
  // Once per call, before the prepared statements are looked up: a connection made anew knows
  // none of them. Looking again before each of the call's two statements would cost the server's
  // moves a system call each for nothing.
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
    PGresult* Result = Run(Sql, [&] {
      return PQsendPrepare(FHandle, Name.c_str(), Sql.c_str(), static_cast<int>(Oids.size()),
                           Oids.data());
    });
    if (IsFailure(Result))
      RaiseFailure(Result);
    PQclear(Result);
    Prepared = FPrepared.emplace(std::move(Key), Name).first;
  }
  std::vector<const char*> Texts;
  for (const TPgValue& Value : Values)
    Texts.push_back(Value ? Value->c_str() : nullptr);
  const std::string& Name = Prepared->second;
  PGresult* Result = Run(Sql, [&] {
    return PQsendQueryPrepared(FHandle, Name.c_str(), static_cast<int>(Values.size()), Texts.data(),
                               nullptr, nullptr, 0);
  });
  if (IsFailure(Result))
    RaiseFailure(Result);
  return TPgResult(Result);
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
