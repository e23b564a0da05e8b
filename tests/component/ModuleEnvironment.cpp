#include <gtest/gtest.h>

#include "component/DataStates.h"

namespace tests {

using namespace zorv;

namespace {

// Starts the status bar module (state names and glyphs) once for the whole test program.
class TModuleEnvironment : public testing::Environment {
 public:
  void SetUp() override { Module = new TStatusbarZorvModule; }
  void TearDown() override { delete Module; }

 private:
  TStatusbarZorvModule* Module = nullptr;
};

const auto* const Registered = testing::AddGlobalTestEnvironment(new TModuleEnvironment);

}  // namespace

}  // namespace tests
