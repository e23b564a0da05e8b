// The table benchmarks alone (TableScaleBench.cpp, FollowerCrowdBench.cpp), with the goals'
// table after them. The tables follow other connections from the event loop of a headless
// application.

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

#include "bench/GoalReporter.h"
#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  zorv::Application->Initialize();
  bench::TGoalReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
