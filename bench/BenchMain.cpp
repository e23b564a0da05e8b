#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

#include "bench/BenchWorld.h"
#include "bench/GoalReporter.h"
#include "platform/controls/Application.h"

using namespace zorv;
using namespace bench;

int main(int argc, char** argv) {
  // Headless, with the user's locale, as the tests and a real start have it.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  Application->Initialize();
  {
    TBenchWorld World;
    TGoalReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
  }
  benchmark::Shutdown();
  return 0;
}
