#include "bench/ServerTimes.h"

#include <fstream>
#include <iterator>

#include "bench/BenchPgServer.h"
#include "tests/platform/data/PgTestServer.h"

namespace bench {

namespace {

// The nanoseconds Process ran, the first figure of its schedstat; 0 once it ended.
double RunSeconds(int Process) {
  long long Nanoseconds = 0;
  std::ifstream("/proc/" + std::to_string(Process) + "/schedstat") >> Nanoseconds;
  return static_cast<double>(Nanoseconds) / 1e9;
}

// Whether Process is a session of Database: the server shows each session as
// "postgres: USER DATABASE HOST STATE" in its command line.
bool IsSessionOf(int Process, const std::string& Database) {
  std::ifstream CommandLine("/proc/" + std::to_string(Process) + "/cmdline");
  const std::string Text{std::istreambuf_iterator<char>(CommandLine), {}};
  const std::string Title = "postgres: ";
  if (Text.rfind(Title, 0) != 0)
    return false;
  const size_t User = Text.find(' ', Title.size());
  return User != std::string::npos &&
         Text.compare(User + 1, Database.size() + 1, Database + " ") == 0;
}

}  // namespace

TServerTimes ServerTimesNow(const std::string& Database, int Writer, int Counter) {
  TServerTimes Times;
  for (const int Process : BenchPgServer().ServerProcesses()) {
    const double Seconds = RunSeconds(Process);
    if (Process == Writer)
      Times.Writer += Seconds;
    else if (Process != Counter && IsSessionOf(Process, Database))
      Times.Followers += Seconds;
    else
      Times.Rest += Seconds;
  }
  return Times;
}

}  // namespace bench
