#include "tests/platform/data/PgTestServer.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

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

std::string Tail(const fs::path& File) {
  std::ifstream Stream(File);
  std::stringstream Text;
  Text << Stream.rdbuf();
  const std::string All = Text.str();
  return All.size() > 2000 ? All.substr(All.size() - 2000) : All;
}

}  // namespace

TPgTestServer::TPgTestServer(const std::string& Settings) : FBinFolder(NewestServerBinFolder()) {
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
    // The socket in the test's folder only, no TCP; durability is not what the tests measure.
    std::ofstream(FDataFolder / "postgresql.conf", std::ios::app)
        << "\nlisten_addresses = ''\nunix_socket_directories = '" << FSocketFolder
        << "'\nfsync = off\nfull_page_writes = off\n"
        << Settings << "\n";
    Start();
  } catch (...) {
    fs::remove_all(FFolder);
    throw;
  }
}

TPgTestServer::~TPgTestServer() {
  try {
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
  return "host=" + FSocketFolder + " dbname=" + Database + " user=" + User;
}

void TPgTestServer::RunServerProgram(const std::string& Program,
                                     const std::vector<std::string>& Arguments) {
  std::vector<std::string> Words;
  if (ServerUser())
    Words = {"runuser", "-u", "postgres", "--"};
  Words.push_back((FBinFolder / Program).string());
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words)
    Argv.push_back(Word.data());
  Argv.push_back(nullptr);
  // The program's output goes to a file of the folder, shown only when it fails; the server
  // it starts inherits no pipe of the test run.
  const fs::path Output = FFolder / (Program + ".out");
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, Output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t Pid = 0;
  const int Spawned = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  if (Spawned != 0 || waitpid(Pid, &Status, 0) != Pid || !WIFEXITED(Status) ||
      WEXITSTATUS(Status) != 0)
    throw std::runtime_error("The PostgreSQL test server's " + Program + " failed:\n" +
                             Tail(Output) + Tail(FFolder / "server.log"));
}

}  // namespace tests
