#include "bench/BenchPgServer.h"

#include <memory>

#include "tests/platform/data/PgTestServer.h"

namespace bench {

tests::TPgTestServer& BenchPgServer() {
  // Room for a hundred followers and the other benchmarks' connections, and the count of the
  // statements each database runs.
  static const auto Running = std::make_unique<tests::TPgTestServer>(
      "max_connections = 250\nshared_preload_libraries = 'pg_stat_statements'");
  return *Running;
}

}  // namespace bench
