#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCursor>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/windows/WindowSystem.h"
#include "tests/platform/data/PgDatabaseFixture.h"
#include "tests/platform/data/WaitTesting.h"

namespace tests {

using namespace zorv;

namespace {

// The server's processes stopped for the object's life, as a server that does not answer.
class TPausedServer {
 public:
  explicit TPausedServer(TPgTestServer& Server) : FServer(Server) { FServer.Pause(); }
  ~TPausedServer() { FServer.Resume(); }
  TPausedServer(const TPausedServer&) = delete;
  TPausedServer& operator=(const TPausedServer&) = delete;

 private:
  TPgTestServer& FServer;
};

// A loopback TCP port whose connections the kernel accepts and nobody ever answers.
class TSilentListener {
 public:
  TSilentListener() : FSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Size = sizeof(Address);
    bind(FSocket, reinterpret_cast<sockaddr*>(&Address), Size);
    listen(FSocket, 8);
    getsockname(FSocket, reinterpret_cast<sockaddr*>(&Address), &Size);
    FPort = ntohs(Address.sin_port);
  }
  ~TSilentListener() { close(FSocket); }
  TSilentListener(const TSilentListener&) = delete;
  TSilentListener& operator=(const TSilentListener&) = delete;

  int GetPort() const { return FPort; }

 private:
  int FSocket;
  int FPort = 0;
};

// The test countries on the test server, in a program that runs the event loop, with deadlines
// short enough for a test: 1 s to connect and 1 s for a statement.
class PgResponsivenessTest : public TPgDatabaseFixture {
 protected:
  void SetUp() override {
    TPgDatabaseFixture::SetUp();
    InitializeWindowSystem();
    CreateCountries();
    RegisterDatabaseAlias("TESTDB", ConnectionString + " connect_timeout=1");
  }

  TTable* OpenCountries(int LockTimeout, int CommandTimeout) {
    TTable* Table = NewTable();
    Table->SetLockTimeout(LockTimeout);
    Table->SetCommandTimeout(CommandTimeout);
    Table->Open();
    return Table;
  }

  // Another session's lock on every country, held for the object's life.
  struct TRowLock {
    explicit TRowLock(const std::string& ConnectionString)
        : Holder(ConnectionString, DefaultLockTimeout()) {
      Holder.ExecuteScript("BEGIN; SELECT * FROM \"country.db\" FOR UPDATE");
    }
    ~TRowLock() { Holder.ExecuteScript("ROLLBACK"); }
    TPgConnection Holder;
  };

  // Waits until no statement of the test database waits for a lock any longer.
  void WaitUntilNoLockIsAwaited() const {
    const TClock::time_point End = TClock::now() + std::chrono::seconds(10);
    while (Query("SELECT count(*) FROM pg_locks WHERE NOT granted") != "0" && TClock::now() < End)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  std::string StoredCapital(const std::string& Country) const {
    return Query("SELECT Capital FROM \"country.db\" WHERE Name = '" + Country + "'");
  }

  std::string Deadline() const {
    return "the server at '" + Server().GetSocketFolder() +
           "' did not answer within 1 s: the connection to the database '" + Database +
           "' was closed";
  }
  std::string Unreachable() const {
    return "cannot reach " + Described() + ": no answer within 1 s";
  }
};

}  // namespace

TEST_F(PgResponsivenessTest, NextPostAndOpenKeepTheEventLoopRunningWhileTheServerIsPaused) {
  TTable* Table = OpenCountries(DefaultLockTimeout(), 1);
  TTable* Other = NewTable();
  // Next meets the statement deadline and drops the connection, so Post and Open meet the
  // connect deadline: the paused server never sees the edit, which the test stores afterwards.
  struct TCase {
    const char* Operation;
    std::function<void()> Run;
    std::string Error;
  };
  const TCase Cases[] = {
      {"Next", [&] { Table->Next(); }, Deadline()},
      {"Post",
       [&] {
         Table->Edit();
         Table->FieldByName("Capital")->SetAsString("Rosario");
         Table->Post();
       },
       Unreachable()},
      {"Open", [&] { Other->Open(); },
       "Cannot open table 'country.db' of database 'TESTDB' (" + Described() +
           "): " + Unreachable()},
  };
  {
    const TPausedServer Paused(Server());
    for (const TCase& Case : Cases) {
      const TStallMeter Meter;
      EXPECT_EQ(DatabaseErrorOf(Case.Run), Case.Error) << Case.Operation;
      EXPECT_LT(Meter.LongestMs(), StallBoundMs) << Case.Operation;
      std::printf("%s with the server paused: the event loop stalled %lld ms at most\n",
                  Case.Operation, static_cast<long long>(Meter.LongestMs()));
    }
  }
  // The server first catches up with the connections it left waiting while it was paused,
  // which on a loaded machine may take longer than the test's 1 s deadline.
  EXPECT_EQ(Query("SELECT 1"), "1");
  // The failed Next stayed on its record, and the edit was kept for another try.
  EXPECT_EQ(Table->GetRecNo(), 1);
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Table->FieldByName("Capital")->GetAsString(), "Rosario");
  Table->Post();
  EXPECT_EQ(StoredCapital("Argentina"), "Rosario");
}

TEST_F(PgResponsivenessTest, TheStatementDeadlineEndsAPostWaitingOnALockAndKeepsTheEdit) {
  TTable* Table = OpenCountries(60000, 1);
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  {
    const TRowLock Lock(ConnectionString);
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), Deadline());
    // The abandoned statement was cancelled on the server, so it stores nothing later.
    WaitUntilNoLockIsAwaited();
  }
  EXPECT_EQ(StoredCapital("Argentina"), "Buenos Aires");
  EXPECT_EQ(Table->GetState(), dsEdit);
  Table->Post();
  EXPECT_EQ(StoredCapital("Argentina"), "Rosario");
}

TEST_F(PgResponsivenessTest, EscCancelsAPostWaitingOnALockShowingBusyMeanwhile) {
  TTable* Table = OpenCountries(60000, 0);
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Rosario");
  const TRowLock Lock(ConnectionString);
  bool ShowedBusy = false;
  const TEscapeLater Escape(600, [&] {
    const QCursor* Cursor = QGuiApplication::overrideCursor();
    ShowedBusy = Cursor && Cursor->shape() == Qt::WaitCursor;
  });
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }),
            "the operation on " + Described() + " was cancelled");
  EXPECT_TRUE(ShowedBusy);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Table->FieldByName("Capital")->GetAsString(), "Rosario");
}

TEST_F(PgResponsivenessTest, ALoopbackListenerThatNeverAnswersMeetsTheConnectDeadline) {
  const TSilentListener Listener;
  const std::string Target =
      "host=127.0.0.1 port=" + std::to_string(Listener.GetPort()) + " dbname=orders";
  RegisterDatabaseAlias("SILENT", Target + " connect_timeout=1");
  TTable* Table = NewTable("country.db", "SILENT");
  const TStallMeter Meter;
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Open(); }),
            "Cannot open table 'country.db' of database 'SILENT' (the database 'orders' on the "
            "server at '127.0.0.1:" +
                std::to_string(Listener.GetPort()) +
                "'): cannot reach the database 'orders' on the server at '127.0.0.1:" +
                std::to_string(Listener.GetPort()) + "': no answer within 1 s");
  EXPECT_LT(Meter.LongestMs(), StallBoundMs);
  UnregisterDatabaseAlias("SILENT");
}

TEST_F(PgResponsivenessTest, AConnectionLostInsideATransactionFailsTheTransactionWhole) {
  TPgConnection Session = Connect();
  Session.ExecuteScript("BEGIN");
  Session.Execute("DELETE FROM \"country.db\" WHERE Name = 'Chile'");
  Server().Stop();
  Server().Start();
  const std::string Lost = "the connection to " + Described() +
                           " broke inside a transaction: nothing of the transaction was stored";
  EXPECT_EQ(DatabaseErrorOf([&] { Session.Execute("DELETE FROM \"country.db\""); }), Lost);
  EXPECT_EQ(DatabaseErrorOf([&] { Session.ExecuteScript("COMMIT"); }), Lost);
  EXPECT_EQ(Session.Execute("SELECT count(*) FROM \"country.db\"").GetText(0, 0), "4");
}

}  // namespace tests
