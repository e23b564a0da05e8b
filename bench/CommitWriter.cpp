// The other program of the live-follow benchmarks: commits each line of its standard input to
// the database given as its argument, as one script, and answers each with the moment the
// commit returned, in nanoseconds of the machine's monotonic clock, which every process shares.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/data/DatabaseError.h"
#include "platform/data/private/SqliteConnection.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATABASE-FILE < statements\n", argv[0]);
    return 2;
  }
  try {
    zorv::TSqliteConnection Database(argv[1], false);
    for (std::string Sql; std::getline(std::cin, Sql);) {
      Database.Execute(Sql);
      const auto Now = std::chrono::steady_clock::now().time_since_epoch();
      std::cout << std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count() << std::endl;
    }
  } catch (const zorv::EDatabaseError& E) {
    std::fprintf(stderr, "%s\n", E.what());
    return 1;
  }
  return 0;
}
