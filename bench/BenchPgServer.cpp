#include "bench/BenchPgServer.h"

#include <memory>

#include "tests/platform/data/PgTestServer.h"

namespace bench {

tests::TPgTestServer& BenchPgServer() {
  static const auto Running = std::make_unique<tests::TPgTestServer>();
  return *Running;
}

}  // namespace bench
