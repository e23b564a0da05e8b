#pragma once

// Running the machine's programs that the tests' servers and networks need. No shell reads the
// words: each is one argument, so nothing in them can run as a command.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tests {

// The last 2000 characters of File, where a program's complaint usually is.
inline std::string FileTail(const std::filesystem::path& File) {
  std::ifstream Stream(File);
  std::stringstream Text;
  Text << Stream.rdbuf();
  const std::string All = Text.str();
  return All.size() > 2000 ? All.substr(All.size() - 2000) : All;
}

// Runs Words (the first, the program, found on the PATH when it names no folder) without
// input, with its output and errors written to Output; true when it ran and exited with 0. The
// output goes to a file rather than a pipe because a server the program starts would hold the
// pipe open for its whole life.
inline bool RunProgram(std::vector<std::string> Words, const std::filesystem::path& Output) {
  std::vector<char*> Argv;
  for (std::string& Word : Words)
    Argv.push_back(Word.data());
  Argv.push_back(nullptr);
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
  return Spawned == 0 && waitpid(Pid, &Status, 0) == Pid && WIFEXITED(Status) &&
         WEXITSTATUS(Status) == 0;
}

}  // namespace tests
