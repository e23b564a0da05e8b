// The table benchmarks alone (TableScaleBench.cpp), with the goals' table after them.

#include <benchmark/benchmark.h>

#include <clocale>

#include "bench/GoalReporter.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  bench::TGoalReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
