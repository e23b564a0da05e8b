#pragma once

// The processor time of the benchmarks' PostgreSQL server, split by whom its processes serve.

#include <string>

namespace bench {

// Processor seconds of the server's processes: the writer's session, the sessions of the
// followed database's other connections (the followers), and the rest (the postmaster, its
// background processes, the benchmark's own counting session, other databases' sessions).
struct TServerTimes {
  double Writer = 0;
  double Followers = 0;
  double Rest = 0;

  double Total() const { return Writer + Followers + Rest; }
  TServerTimes operator-(const TServerTimes& Earlier) const {
    return {Writer - Earlier.Writer, Followers - Earlier.Followers, Rest - Earlier.Rest};
  }
};

// The server's processes' processor time now (from /proc/<pid>/schedstat, in nanoseconds, so
// that a process's few microseconds per commit are not lost to the clock tick of
// /proc/<pid>/stat). Database: the followed database; Writer, Counter: the server processes of
// the writer's and the counting session. A process that ended since an earlier reading takes
// its time with it, and one that started since brings all of its own.
TServerTimes ServerTimesNow(const std::string& Database, int Writer, int Counter);

}  // namespace bench
