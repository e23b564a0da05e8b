#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/stdctrls/ComCtrls.h"
#include "platform/testing/NativeTesting.h"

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

// Starts the application with -reverse and shows a form with a page control of two tabs, and
// exits with 0 when the tabs still run from the left as the framework lays them out: Qt's own
// widgets inside the framework's windows do not mirror themselves on the application's direction.
[[noreturn]] void ShowTabsReversedAndExit() {
  char Program[] = "app", Reverse[] = "-reverse";
  char* Argv[] = {Program, Reverse, nullptr};
  int Argc = 2;
  Application->Initialize(Argc, Argv);
  auto* Form = new TForm(nullptr);
  Form->SetBounds(0, 0, 320, 200);
  auto* Pages = new TPageControl(Form);
  Pages->SetParent(Form);
  Pages->SetBounds(8, 8, 300, 150);
  for (const char* Caption : {"First", "Second"}) {
    auto* Sheet = new TTabSheet(Form);
    Sheet->SetCaption(Caption);
    Sheet->SetPageControl(Pages);
  }
  Form->Show();
  const bool FirstAtLeft =
      TabRect(Pages->GetHandle(), 0).Left < 20 &&
      TabRect(Pages->GetHandle(), 0).Left < TabRect(Pages->GetHandle(), 1).Left;
  std::_Exit(FirstAtLeft ? 0 : 1);
}

}  // namespace

// The windowing system starts once per process, so the command line is tried in a fresh one:
// the threadsafe death-test style runs the statement in a new run of this program.
TEST(ApplicationCommandLineTest, StandardOptionsReachTheApplicationAndLeaveTheRest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(InitializeReversedAndExit(), testing::ExitedWithCode(0), "");
}

TEST(ApplicationCommandLineTest, QtWidgetsKeepTheFrameworksLayoutWhenReversed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ShowTabsReversedAndExit(), testing::ExitedWithCode(0), "");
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
