/*
 * Tests password logins over verified TLS: the right authority, host name and password connect,
 * and a wrong one of any of them is refused with a reason. SetUp makes the role anew, Target
 * builds the connection strings, and the password is either appended to them or left to a file
 * that PGPASSFILE names. Every refusal is also searched for both passwords, so a message that
 * shows one fails the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/private/PgConnection.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/data/PgTestServer.h"

namespace tests {

using namespace zorv;

namespace {

namespace fs = std::filesystem;

// A role with a password on the test server, reached over loopback TCP with TLS, whose
// certificate is checked against the test authority and the host name "localhost".
class PgSecureConnectionTest : public testing::Test {
 protected:
  void SetUp() override {
    // A role belongs to the whole server and TearDown leaves it there, so the one from an earlier
    // test is dropped first.
    Admin().ExecuteScript("DROP ROLE IF EXISTS " + Role + "; CREATE ROLE " + Role +
                          " LOGIN PASSWORD '" + Password + "'");
  }
  void TearDown() override {
    unsetenv("PGPASSFILE");
    // With an error code, remove reports a file-system failure instead of throwing; a test that
    // wrote no password file has nothing to remove.
    std::error_code Ignored;
    fs::remove(PassFile, Ignored);
  }

  static TPgTestServer& Server() { return SharedPgTestServer(); }
  static TPgConnection Admin() {
    return TPgConnection(Server().ConnectionString("postgres"), DefaultLockTimeout());
  }

  // The role's connection string; the address is given so that no other address of
  // "localhost" is tried first.
  static std::string Target(const std::string& Host, const std::string& Authority) {
    // libpq connects to hostaddr but checks the certificate against host, so "wrong.example"
    // reaches the same server without a name lookup and fails on the name alone.
    return "host=" + Host + " hostaddr=127.0.0.1 port=" + std::to_string(Server().GetPort()) +
           " dbname=postgres user=" + Role + " sslmode=verify-full sslrootcert=" + Authority;
  }
  static std::string Trusted() { return Target("localhost", Server().GetAuthorityFile()); }

  // The error of connecting with ConnectionString, which must not show Password.
  std::string RefusalOf(const std::string& ConnectionString) const {
    const std::string Error = DatabaseErrorOf([&] { TPgConnection Session(ConnectionString, 0); });
    EXPECT_EQ(Error.find(Password), std::string::npos) << Error;
    EXPECT_EQ(Error.find(WrongPassword), std::string::npos) << Error;
    return Error;
  }
  std::string Refused(const std::string& Reason) const {
    return "cannot reach the database 'postgres' on the server at 'localhost:" +
           std::to_string(Server().GetPort()) + "': connection to server at \"127.0.0.1\", port " +
           std::to_string(Server().GetPort()) + " failed: " + Reason;
  }

  void WritePassFile(const std::string& Secret) const {
    // The fields are host, port, database, user and password, and a star matches any value. The
    // unnamed stream closes at the end of this statement, so the file is complete before a
    // connection reads it.
    std::ofstream(PassFile) << "*:*:postgres:" << Role << ":" << Secret << "\n";
    // libpq ignores a password file that the group or others may access.
    fs::permissions(PassFile, fs::perms::owner_read | fs::perms::owner_write);
    setenv("PGPASSFILE", PassFile.c_str(), 1);
  }

  static inline const std::string Role = "zorv_tls_user";
  const std::string Password = NewPassword();
  const std::string WrongPassword = NewPassword();
  // Members are initialized in the order of their declaration, so this one must stay below
  // Password, which it reads.
  const std::string PassFile = (fs::temp_directory_path() / ("zorv-pgpass-" + Password)).string();
};

}  // namespace

TEST_F(PgSecureConnectionTest, VerifiedTlsAndTheRightPasswordConnect) {
  for (const bool FromPassFile : {false, true}) {
    std::string ConnectionString = Trusted();
    if (FromPassFile)
      WritePassFile(Password);
    else
      ConnectionString += " password=" + Password;
    TPgConnection Session(ConnectionString, 0);
    // pg_stat_ssl has a row for each server process, and the filter picks the one serving this
    // session.
    const TPgResult Used =
        Session.Execute("SELECT ssl, current_user FROM pg_stat_ssl WHERE pid = pg_backend_pid()");
    EXPECT_EQ(Used.GetText(0, 0), "t") << FromPassFile;
    EXPECT_EQ(Used.GetText(0, 1), Role) << FromPassFile;
  }
}

TEST_F(PgSecureConnectionTest, AWrongAuthorityOrHostNameIsRefusedWithLibpqsReason) {
  EXPECT_EQ(
      RefusalOf(Target("localhost", Server().GetOtherAuthorityFile()) + " password=" + Password),
      Refused("SSL error: certificate verify failed"));
  const std::string WrongHost =
      RefusalOf(Target("wrong.example", Server().GetAuthorityFile()) + " password=" + Password);
  // Only the part that names the rejected host is compared, not the whole message.
  EXPECT_NE(WrongHost.find("does not match host name \"wrong.example\""), std::string::npos)
      << WrongHost;
}

TEST_F(PgSecureConnectionTest, AWrongPasswordIsRefusedWithTheServersReasonAndNotShown) {
  const std::string Reason = "FATAL:  password authentication failed for user \"" + Role + "\"";
  EXPECT_EQ(RefusalOf(Trusted() + " password=" + WrongPassword), Refused(Reason));
  WritePassFile(WrongPassword);
  EXPECT_EQ(RefusalOf(Trusted()), Refused(Reason));
}

}  // namespace tests
