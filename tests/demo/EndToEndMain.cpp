#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
  // These tests drive the demo in a real X server (scripts/test starts one under Xvfb).
  if (std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  std::setlocale(LC_ALL, "");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
