#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/data/PgTestServer.h"

namespace tests {

namespace {

std::unique_ptr<TPgTestServer>& SharedServer() {
  static std::unique_ptr<TPgTestServer> Server;
  return Server;
}

// Starts the shared server before the first test and stops it after the last, whatever the
// tests did; a server that cannot start fails the run with the reason.
class TPgServerEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    try {
      SharedServer() = std::make_unique<TPgTestServer>();
    } catch (const std::exception& E) {
      FAIL() << E.what();
    }
  }
  void TearDown() override { SharedServer().reset(); }
};

[[maybe_unused]] testing::Environment* const Registered =
    testing::AddGlobalTestEnvironment(new TPgServerEnvironment);

}  // namespace

TPgTestServer& SharedPgTestServer() {
  if (!SharedServer())
    throw std::runtime_error("The PostgreSQL test server is not running");
  return *SharedServer();
}

}  // namespace tests
