/*
 * Parses the arguments, runs the soak on a scratch database and turns the outcome into the exit
 * code: 0 for a pass, 1 for a failed run or an exception, 2 for wrong arguments.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/controls/Application.h"
#include "soak/ScratchDatabase.h"
#include "soak/SoakReport.h"
#include "soak/SoakRun.h"

using namespace zorv;
using namespace soak;

int main(int argc, char** argv) {
  std::string Error;
  const auto Options = ParseSoakOptions(std::vector<std::string>(argv + 1, argv + argc), Error);
  if (!Options) {
    std::fprintf(stderr, "zorv_soak: %s\n%s", Error.c_str(), SoakUsage);
    return 2;
  }
  // Headless unless the caller chose a platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  try {
    Application->Initialize();
    const TScratchDatabase Database;
    // Declared after Database, so the form and its table are destroyed before the folder is
    // removed.
    TSoakRun Soak(*Options);
    return ReportSoak(Soak.Run(), Options->LimitGrowth) ? 0 : 1;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "zorv_soak: %s\n", E.what());
    return 1;
  }
}
