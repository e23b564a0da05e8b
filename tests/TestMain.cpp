#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "platform/core/Translations.h"

int main(int argc, char** argv) {
  // Tests run headless and with the user's collation, as the application would. A test entry
  // may give the headless platform a configuration of its own (its screens and their ratios).
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (!Platform || std::string_view(Platform).rfind("offscreen:", 0) != 0)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "");
  // The tests read the English texts whatever the machine's language; those of the
  // translations choose their language themselves.
  zorv::SetLanguage("en");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
