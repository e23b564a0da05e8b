#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tests {

// The data tests' other program (DataWriterProcess.cpp) running as a child process: its
// standard output is read line by line, and closing its standard input tells it to finish.
class TWriterProcess {
 public:
  explicit TWriterProcess(const std::vector<std::string>& Arguments) {
    int Input[2], Output[2];
    if (pipe2(Input, O_CLOEXEC) != 0 || pipe2(Output, O_CLOEXEC) != 0)
      throw std::runtime_error("cannot make the pipes of the writer process");
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, Output[1], STDOUT_FILENO);
    std::vector<std::string> Words{DATA_WRITER_PROCESS};
    Words.insert(Words.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> Argv;
    for (std::string& Word : Words)
      Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    const int Spawned = posix_spawn(&FPid, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(Input[0]);
    close(Output[1]);
    FInput = Input[1];
    FOutput = Output[0];
    if (Spawned != 0)
      throw std::runtime_error("cannot start " + Words[0]);
  }

  ~TWriterProcess() {
    if (FPid > 0)
      Kill();
    close(FOutput);
  }

  TWriterProcess(const TWriterProcess&) = delete;
  TWriterProcess& operator=(const TWriterProcess&) = delete;

  // The next line the process wrote, without its end; false once it closed its output.
  bool ReadLine(std::string& Line) {
    Line.clear();
    for (char Byte = 0;;) {
      if (read(FOutput, &Byte, 1) != 1)
        return false;
      if (Byte == '\n')
        return true;
      Line += Byte;
    }
  }

  // Closes its standard input and waits for it to end; returns its exit status.
  int Finish() {
    CloseInput();
    return Wait();
  }

  void Kill() {
    kill(FPid, SIGKILL);
    CloseInput();
    Wait();
  }

 private:
  void CloseInput() {
    if (FInput >= 0)
      close(FInput);
    FInput = -1;
  }
  int Wait() {
    int Status = 0;
    waitpid(FPid, &Status, 0);
    FPid = 0;
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  }

  pid_t FPid = 0;
  int FInput = -1;
  int FOutput = -1;
};

// Runs the process to its end; returns its exit status.
inline int RunWriterProcess(const std::vector<std::string>& Arguments) {
  return TWriterProcess(Arguments).Finish();
}

}  // namespace tests
