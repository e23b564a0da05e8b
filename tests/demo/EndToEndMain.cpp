#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "component/DataStates.h"

using namespace zorv;

int main(int argc, char** argv) {
  // These tests drive the demo in a real X server (scripts/test starts one under Xvfb).
  if (std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  std::setlocale(LC_ALL, "");
  testing::InitGoogleTest(&argc, argv);
  TStatusbarZorvModule Module;
  return RUN_ALL_TESTS();
}
