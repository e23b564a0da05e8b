#include "tests/platform/data/PgTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "tests/platform/data/ProgramRun.h"

namespace tests {

namespace {

namespace fs = std::filesystem;

// The bin folder of the newest server version installed the Debian way.
fs::path NewestServerBinFolder() {
  const fs::path Root = "/usr/lib/postgresql";
  std::vector<std::pair<int, fs::path>> Versions;
  std::error_code Missing;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Root, Missing)) {
    const std::string Name = Entry.path().filename().string();
    if (std::ranges::all_of(Name, [](char C) { return C >= '0' && C <= '9'; }) &&
        fs::exists(Entry.path() / "bin" / "pg_ctl"))
      Versions.emplace_back(std::stoi(Name), Entry.path() / "bin");
  }
  if (Versions.empty())
    throw std::runtime_error(
        "No PostgreSQL server is installed (no /usr/lib/postgresql/<version>/bin/pg_ctl): "
        "scripts/common.sh installs the package postgresql");
  return std::ranges::max(Versions).second;
}

// The user the server runs as: "postgres" when the tests run as root, which the server
// refuses; the tests' own user otherwise.
const passwd* ServerUser() {
  if (geteuid() != 0)
    return nullptr;
  const passwd* User = getpwnam("postgres");
  if (!User)
    throw std::runtime_error(
        "The tests run as root and the server refuses root, but there is no user 'postgres' to "
        "run it as (the package postgresql makes it)");
  return User;
}

// A TCP port of the loopback address that nothing listens on now.
int FreeLoopbackPort() {
  const int Socket = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t Size = sizeof(Address);
  const bool Bound = bind(Socket, reinterpret_cast<sockaddr*>(&Address), Size) == 0 &&
                     getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Size) == 0;
  close(Socket);
  if (!Bound)
    throw std::runtime_error("cannot find a free TCP port on the loopback address");
  return ntohs(Address.sin_port);
}

}  // namespace

std::string NewPassword() {
  std::random_device Random;
  std::string Password = "pw-";
  for (int I = 0; I < 24; ++I)
    Password += "0123456789abcdef"[Random() % 16];
  return Password;
}

TPgTestServer::TPgTestServer(const std::string& Settings, const std::string& NetworkNamespace)
    : FBinFolder(NewestServerBinFolder()), FNetworkNamespace(NetworkNamespace) {
  std::string Template = (fs::temp_directory_path() / "zorv-pg-XXXXXX").string();
  if (!mkdtemp(Template.data()))
    throw std::runtime_error("cannot make a folder for the test server");
  FFolder = Template;
  FSocketFolder = FFolder.string();
  FDataFolder = FFolder / "data";
  try {
    if (const passwd* User = ServerUser();
        User && chown(Template.c_str(), User->pw_uid, User->pw_gid) != 0)
      throw std::runtime_error("cannot give the test server's folder to the user postgres");
    RunServerProgram("initdb", {"-D", FDataFolder.string(), "-U", "postgres", "-A", "trust", "-E",
                                "UTF8", "--no-locale", "--no-sync"});
    MakeCertificates();
    FPort = FreeLoopbackPort();
    // The socket in the test's folder, and TCP with TLS: on the loopback address, or in a
    // namespace of its own on every address there; durability is not what the tests measure.
    const bool OwnNetwork = !FNetworkNamespace.empty();
    std::ofstream(FDataFolder / "postgresql.conf", std::ios::app)
        << "\nlisten_addresses = '" << (OwnNetwork ? "*" : "127.0.0.1") << "'\nport = " << FPort
        << "\nunix_socket_directories = '" << FSocketFolder << "'\nssl = on\nssl_cert_file = '"
        << (FFolder / "server.crt").string() << "'\nssl_key_file = '"
        << (FFolder / "server.key").string() << "'\nfsync = off\nfull_page_writes = off\n"
        << Settings << "\n";
    // Local users are trusted; over TCP only TLS with a password gets in, from the loopback
    // address or, in a namespace of its own, from the networks the namespace is linked to.
    std::ofstream(FDataFolder / "pg_hba.conf", std::ios::trunc)
        << "local all all trust\nhostssl all all " << (OwnNetwork ? "samenet" : "127.0.0.1/32")
        << " scram-sha-256\n";
    Start();
  } catch (...) {
    fs::remove_all(FFolder);
    throw;
  }
}

TPgTestServer::~TPgTestServer() {
  try {
    Resume();
    Stop();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s\n", E.what());
  }
  std::error_code Ignored;
  fs::remove_all(FFolder, Ignored);
}

void TPgTestServer::Start() {
  RunServerProgram("pg_ctl", {"-D", FDataFolder.string(), "-l", (FFolder / "server.log").string(),
                              "-w", "start"});
  FRunning = true;
  std::printf("PostgreSQL test server started on socket %s\n", FSocketFolder.c_str());
  std::fflush(stdout);
}

void TPgTestServer::Stop() {
  if (!FRunning)
    return;
  RunServerProgram("pg_ctl", {"-D", FDataFolder.string(), "-m", "fast", "-w", "stop"});
  FRunning = false;
  std::printf("PostgreSQL test server on socket %s stopped\n", FSocketFolder.c_str());
  std::fflush(stdout);
}

int TPgTestServer::ServerPid() const {
  // The first line of the server's lock file is its postmaster's process id.
  int Pid = 0;
  std::ifstream(FDataFolder / "postmaster.pid") >> Pid;
  return Pid;
}

std::string TPgTestServer::ConnectionString(const std::string& Database,
                                            const std::string& User) const {
  return "host=" + FSocketFolder + " port=" + std::to_string(FPort) + " dbname=" + Database +
         " user=" + User;
}

void TPgTestServer::MakeCertificates() {
  const std::string Folder = FFolder.string() + "/";
  const std::vector<std::string> NewKey = {"-newkey", "ec", "-pkeyopt",
                                           "ec_paramgen_curve:prime256v1", "-nodes"};
  for (const std::string Authority : {"ca", "other-ca"}) {
    std::vector<std::string> Arguments = {"req", "-x509", "-days",
                                          "2",   "-subj", "/CN=Zorv test " + Authority};
    Arguments.insert(Arguments.end(), NewKey.begin(), NewKey.end());
    Arguments.insert(
        Arguments.end(),
        {"-keyout", Folder + Authority + ".key", "-out", Folder + Authority + ".crt", "-addext",
         "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    RunAsServer("openssl", Arguments);
  }
  std::vector<std::string> Request = {"req", "-subj", "/CN=localhost"};
  Request.insert(Request.end(), NewKey.begin(), NewKey.end());
  Request.insert(Request.end(), {"-keyout", Folder + "server.key", "-out", Folder + "server.csr",
                                 "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
  RunAsServer("openssl", Request);
  RunAsServer("openssl", {"x509", "-req", "-days", "2", "-in", Folder + "server.csr", "-CA",
                          Folder + "ca.crt", "-CAkey", Folder + "ca.key", "-set_serial", "1",
                          "-copy_extensions", "copy", "-out", Folder + "server.crt"});
  // The server refuses a key that others may read.
  fs::permissions(FFolder / "server.key", fs::perms::owner_read | fs::perms::owner_write);
}

std::vector<int> TPgTestServer::ServerProcesses() const {
  const int Postmaster = ServerPid();
  if (Postmaster <= 0)
    return {};
  std::vector<int> Processes = {Postmaster};
  for (const fs::directory_entry& Entry : fs::directory_iterator("/proc")) {
    // The fourth field of /proc/<pid>/stat is the parent; the second, the name in
    // parentheses, holds no space in the server's processes.
    std::ifstream Stat(Entry.path() / "stat");
    int Pid = 0, Parent = 0;
    std::string Name, State;
    if (Stat >> Pid >> Name >> State >> Parent && Parent == Postmaster)
      Processes.push_back(Pid);
  }
  return Processes;
}

void TPgTestServer::Pause() {
  for (const int Process : ServerProcesses())
    kill(Process, SIGSTOP);
  FPaused = true;
}

void TPgTestServer::Resume() {
  if (!FPaused)
    return;
  for (const int Process : ServerProcesses())
    kill(Process, SIGCONT);
  FPaused = false;
}

void TPgTestServer::RunServerProgram(const std::string& Program,
                                     const std::vector<std::string>& Arguments) {
  RunAsServer((FBinFolder / Program).string(), Arguments);
}

void TPgTestServer::RunAsServer(const std::string& Program,
                                const std::vector<std::string>& Arguments) {
  std::vector<std::string> Words;
  if (!FNetworkNamespace.empty())
    Words = {"ip", "netns", "exec", FNetworkNamespace};
  if (ServerUser())
    Words.insert(Words.end(), {"runuser", "-u", "postgres", "--"});
  Words.push_back(Program);
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  // The program's output goes to a file of the folder, shown only when it fails.
  const fs::path Output = FFolder / (fs::path(Program).filename().string() + ".out");
  if (!RunProgram(Words, Output))
    throw std::runtime_error("The PostgreSQL test server's " + Program + " failed:\n" +
                             FileTail(Output) + FileTail(FFolder / "server.log"));
}

}  // namespace tests
