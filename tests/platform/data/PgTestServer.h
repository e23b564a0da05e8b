#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// A private PostgreSQL server for the tests: a new cluster in a temporary folder, listening on
// a Unix socket in that folder only (no TCP), with trust authentication for local users, so no
// password exists anywhere. The server refuses to run as root; a test process run by root runs
// the server's programs as the user "postgres" and gives that user the folder.
//
// The newest server installed under /usr/lib/postgresql/<version>/bin is used. Without one the
// constructor raises std::runtime_error saying so (scripts/common.sh installs it).
class TPgTestServer {
 public:
  // Makes the cluster and starts the server; prints a line saying where it listens. Settings
  // ("name = value" lines) go into the server's configuration after the test's own.
  explicit TPgTestServer(const std::string& Settings = "");
  // Stops the server and removes the folder; prints a line saying it stopped.
  ~TPgTestServer();
  TPgTestServer(const TPgTestServer&) = delete;
  TPgTestServer& operator=(const TPgTestServer&) = delete;

  // Stop and start the running server, keeping its data, as an administrator would.
  void Stop();
  void Start();

  // The process id of the running server's postmaster, the parent of its other processes.
  int ServerPid() const;
  // The folder holding the server's socket (libpq's "host").
  const std::string& GetSocketFolder() const { return FSocketFolder; }
  // A keyword=value connection string to Database as User (the superuser "postgres" unless
  // given).
  std::string ConnectionString(const std::string& Database,
                               const std::string& User = "postgres") const;

 private:
  // Runs one of the server's programs with Arguments, as the server's user; raises
  // std::runtime_error with the program's output when it fails.
  void RunServerProgram(const std::string& Program, const std::vector<std::string>& Arguments);

  std::filesystem::path FBinFolder;
  std::filesystem::path FFolder;
  std::string FSocketFolder;
  std::filesystem::path FDataFolder;
  bool FRunning = false;
};

// The server that the tests of this program share, started before the first test and stopped
// after the last (also when tests fail) by a GoogleTest environment (PgServerEnvironment.cpp).
TPgTestServer& SharedPgTestServer();

}  // namespace tests
