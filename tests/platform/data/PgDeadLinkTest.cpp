#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "platform/controls/Application.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/TableConnection.h"
#include "tests/platform/data/LiveFollowCases.h"
#include "tests/platform/data/NetworkNamespace.h"
#include "tests/platform/data/PgTestServer.h"
#include "tests/platform/data/WaitTesting.h"

namespace tests {

using namespace zorv;
using namespace std::chrono_literals;

namespace {

// How many TCP connections of this program's network namespace to Address:Port the kernel
// lists as established; a connection whose link was found dead is no longer among them.
int EstablishedConnections(const std::string& Address, int Port) {
  in_addr Raw{};
  inet_pton(AF_INET, Address.c_str(), &Raw);
  // The kernel writes the address as the number its bytes make on this machine.
  char Peer[16];
  std::snprintf(Peer, sizeof(Peer), "%08X:%04X", Raw.s_addr, static_cast<unsigned>(Port));
  std::ifstream Connections("/proc/net/tcp");
  Connections.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  int Count = 0;
  for (std::string Slot, Local, Remote, State; Connections >> Slot >> Local >> Remote >> State;
       Connections.ignore(std::numeric_limits<std::streamsize>::max(), '\n'))
    Count += Remote == Peer && State == "01";
  return Count;
}

// A server of its own in a network namespace of its own, holding a small keyed table of
// cities that follows other sessions' commits. A table of this program reaches it over TCP
// with TLS and a password, through a link the test can cut, with keepalives and a user timeout
// short enough to find a dead link in seconds, and a connect deadline of 2 s; the test writes
// through the server's Unix socket, which no cut reaches.
class PgDeadLinkTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string Why = TNetworkNamespace::Unavailable(); !Why.empty())
      GTEST_SKIP() << Why;
    Application->Initialize();
    Link = std::make_unique<TNetworkNamespace>();
    Server = std::make_unique<TPgTestServer>("", Link->GetName());
    Write("CREATE ROLE zorv_remote LOGIN PASSWORD '" + Password +
          "'; CREATE TABLE city (Name VARCHAR(24) PRIMARY KEY);"
          " INSERT INTO city VALUES ('Lima'), ('Bogota'), ('Quito'); GRANT SELECT ON city TO "
          "zorv_remote");
    RegisterDatabaseAlias("LOCALDB", Server->ConnectionString("postgres"));
    MakeTableFollowable("LOCALDB", "city");
    RegisterDatabaseAlias("OVERLINK",
                          "host=" + Link->GetInsideAddress() +
                              " port=" + std::to_string(Server->GetPort()) +
                              " dbname=postgres user=zorv_remote password=" + Password +
                              " sslmode=verify-ca sslrootcert=" + Server->GetAuthorityFile() +
                              " connect_timeout=2 keepalives_idle=1 keepalives_interval=1"
                              " keepalives_count=2 tcp_user_timeout=2000");
  }

  void TearDown() override {
    Form.reset();
    UnregisterDatabaseAlias("OVERLINK");
    UnregisterDatabaseAlias("LOCALDB");
  }

  void Write(const std::string& Sql) const {
    TPgConnection(Server->ConnectionString("postgres"), DefaultLockTimeout()).ExecuteScript(Sql);
  }

  int ConnectionsOverTheLink() const {
    return EstablishedConnections(Link->GetInsideAddress(), Server->GetPort());
  }

  // Runs the event loop until Condition holds, for at most Limit, keeping the longest time the
  // loop stalled meanwhile.
  bool EventsBringWatched(const std::function<bool()>& Condition, std::chrono::milliseconds Limit) {
    const TStallMeter Meter;
    const bool Came = EventsBring(Condition, Limit);
    LongestStallMs = std::max(LongestStallMs, Meter.LongestMs());
    return Came;
  }

  std::unique_ptr<TNetworkNamespace> Link;
  std::unique_ptr<TPgTestServer> Server;
  const std::string Password = NewPassword();
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>(nullptr);
  int64_t LongestStallMs = 0;
};

}  // namespace

TEST_F(PgDeadLinkTest, AFollowedTableFindsTheLinkDeadConnectsAnewAndReadsWhatItMissed) {
  auto* Table = new TTable(Form.get());
  Table->SetDatabaseName("OVERLINK");
  Table->SetTableName("city");
  Table->Open();
  ASSERT_EQ(ConnectionsOverTheLink(), 1);

  // The link dies under the idle, listening table, and a commit goes unheard meanwhile.
  Link->Cut();
  Write("INSERT INTO city VALUES ('Santiago')");
  ASSERT_TRUE(EventsBringWatched([&] { return ConnectionsOverTheLink() == 0; }, 15s))
      << "the table's connection over the dead link is still up";
  EXPECT_EQ(Table->GetRecordCount(), 3);

  // Once the link is back, the table connects anew by itself and reads what it missed.
  Link->Restore();
  EXPECT_TRUE(EventsBringWatched([&] { return Table->GetRecordCount() == 4; }, 20s))
      << "the table shows " << Table->GetRecordCount() << " records";
  EXPECT_EQ(ConnectionsOverTheLink(), 1);
  Table->Last();
  EXPECT_EQ(Table->FieldByName("Name")->GetAsString(), "Santiago");

  // It listens again: a later commit comes as it happens.
  Write("INSERT INTO city VALUES ('Asuncion')");
  EXPECT_TRUE(EventsBringWatched([&] { return Table->GetRecordCount() == 5; }, 5s))
      << "the table shows " << Table->GetRecordCount() << " records";
  EXPECT_LT(LongestStallMs, StallBoundMs);
  std::printf("Finding the dead link and connecting anew stalled the event loop %lld ms at most\n",
              static_cast<long long>(LongestStallMs));
}

}  // namespace tests
