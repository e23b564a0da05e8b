// The other program of the live-follow benchmarks: connects to the database given as its
// argument and says so with a first line holding the server process serving it (0 for a file),
// so that setting up its session is over before anything is measured. Then it commits each line
// of its standard input there, as one script, and answers each with the moment the commit
// returned, in nanoseconds of the machine's monotonic clock, which every process shares.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/data/DatabaseError.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/SqliteConnection.h"
#include "platform/data/private/TableConnection.h"

namespace {

// Says the writer is ready, served by ServerProcess, and commits each line of the standard input
// through Database.
template <class TDatabase, class F>
void CommitLines(TDatabase& Database, const std::string& ServerProcess, F Run) {
  std::cout << ServerProcess << std::endl;
  for (std::string Sql; std::getline(std::cin, Sql);) {
    Run(Database, Sql);
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    std::cout << std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count() << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATABASE-FILE|CONNECTION-STRING < statements\n", argv[0]);
    return 2;
  }
  try {
    if (zorv::IsServerConnectionString(argv[1])) {
      zorv::TPgConnection Database(argv[1], zorv::DefaultLockTimeout());
      CommitLines(Database, Database.Execute("SELECT pg_backend_pid()").GetText(0, 0),
                  [](auto& D, const std::string& Sql) { D.ExecuteScript(Sql); });
    } else {
      zorv::TSqliteConnection Database(argv[1], false);
      CommitLines(Database, "0", [](auto& D, const std::string& Sql) { D.Execute(Sql); });
    }
  } catch (const zorv::EDatabaseError& E) {
    std::fprintf(stderr, "%s\n", E.what());
    return 1;
  }
  return 0;
}
