#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// A private PostgreSQL server for the tests: a new cluster in a temporary folder, listening on
// a Unix socket in that folder with trust authentication for local users, and on a free TCP
// port of the loopback address with TLS and scram-sha-256 passwords only. Its certificate, made
// for "localhost" and 127.0.0.1, is signed by a certificate authority that the server makes
// for itself; another authority, which signed nothing of the server's, is there for tests of a
// refused certificate. The server refuses to run as root; a test process run by root runs the
// server's programs as the user "postgres" and gives that user the folder.
//
// The newest server installed under /usr/lib/postgresql/<version>/bin is used. Without one the
// constructor raises std::runtime_error saying so (scripts/common.sh installs it).
class TPgTestServer {
 public:
  // Makes the cluster and starts the server; prints a line saying where it listens. Settings
  // ("name = value" lines) go into the server's configuration after the test's own. Given a
  // NetworkNamespace (made by "ip netns add"), the server's processes run in it and take TLS
  // connections with a password on each of its addresses, from the networks it is linked to.
  explicit TPgTestServer(const std::string& Settings = "",
                         const std::string& NetworkNamespace = "");
  // Stops the server and removes the folder; prints a line saying it stopped.
  ~TPgTestServer();
  TPgTestServer(const TPgTestServer&) = delete;
  TPgTestServer& operator=(const TPgTestServer&) = delete;

  // Stop and start the running server, keeping its data, as an administrator would.
  void Stop();
  void Start();
  // Stops all the server's processes (SIGSTOP), as a server under a long lock, on a swapping
  // host or behind a broken link stops answering; Resume lets them go on.
  void Pause();
  void Resume();

  // The process id of the running server's postmaster, the parent of its other processes.
  int ServerPid() const;
  // The postmaster's and its children's process ids.
  std::vector<int> ServerProcesses() const;
  // The folder holding the server's socket (libpq's "host").
  const std::string& GetSocketFolder() const { return FSocketFolder; }
  // The loopback TCP port, and the certificate files of the authority that signed the
  // server's certificate and of the one that did not.
  int GetPort() const { return FPort; }
  std::string GetAuthorityFile() const { return (FFolder / "ca.crt").string(); }
  std::string GetOtherAuthorityFile() const { return (FFolder / "other-ca.crt").string(); }
  // A keyword=value connection string to Database as User (the superuser "postgres" unless
  // given).
  std::string ConnectionString(const std::string& Database,
                               const std::string& User = "postgres") const;

 private:
  // Runs one of the server's programs with Arguments, as the server's user; raises
  // std::runtime_error with the program's output when it fails.
  void RunServerProgram(const std::string& Program, const std::vector<std::string>& Arguments);
  // Runs Program (found on the PATH when it names no folder) as the server's user, in the
  // server's network namespace.
  void RunAsServer(const std::string& Program, const std::vector<std::string>& Arguments);
  // Makes the authorities and the server's key and certificate.
  void MakeCertificates();

  std::filesystem::path FBinFolder;
  std::string FNetworkNamespace;
  std::filesystem::path FFolder;
  std::string FSocketFolder;
  std::filesystem::path FDataFolder;
  bool FRunning = false;
  int FPort = 0;
  bool FPaused = false;
};

// A password made for this run, so that none is written in the tests.
std::string NewPassword();

// The server that the tests of this program share, started before the first test and stopped
// after the last (also when tests fail) by a GoogleTest environment (PgServerEnvironment.cpp).
TPgTestServer& SharedPgTestServer();

}  // namespace tests
