#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/controls/Application.h"

namespace tests {

using namespace zorv;

namespace {

// Starts the application with Qt's -reverse and an option of the program's own, and exits with 0
// when Qt took its option (the layout turned right to left) and left the program's.
[[noreturn]] void InitializeReversedAndExit() {
  char Program[] = "app", Reverse[] = "-reverse", Own[] = "--own";
  char* Argv[] = {Program, Reverse, Own, nullptr};
  int Argc = 3;
  Application->Initialize(Argc, Argv);
  const bool OwnOptionLeft = Argc == 2 && std::string(Argv[1]) == "--own";
  // _Exit: the leak check at exit would count the application object, which is never deleted.
  std::_Exit(OwnOptionLeft && SysLocale.MiddleEast ? 0 : 1);
}

}  // namespace

// The windowing system starts once per process, so the command line is tried in a fresh one:
// the threadsafe death-test style runs the statement in a new run of this program.
TEST(ApplicationCommandLineTest, StandardOptionsReachTheApplicationAndLeaveTheRest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(InitializeReversedAndExit(), testing::ExitedWithCode(0), "");
}

TEST(ApplicationCommandLineTest, TooLateOnceTheWindowingSystemRuns) {
  Application->ProcessMessages();
  char Program[] = "app";
  char* Argv[] = {Program, nullptr};
  int Argc = 1;
  try {
    Application->Initialize(Argc, Argv);
    FAIL() << "no exception";
  } catch (const EInvalidOp& E) {
    EXPECT_STREQ(E.what(),
                 "Application->Initialize(argc, argv) must come before the first window, font or "
                 "system colour is used: the windowing system has already started without the "
                 "command line");
  }
}

}  // namespace tests
