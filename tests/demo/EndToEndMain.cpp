#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "platform/core/Translations.h"

int main(int argc, char** argv) {
  // These tests drive the demo in a real X server (scripts/test starts one under Xvfb).
  if (std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  std::setlocale(LC_ALL, "");
  // The tests read the English texts whatever the machine's language; those of the
  // translations choose their language themselves.
  zorv::SetLanguage("en");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
