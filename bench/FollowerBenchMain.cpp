// The follower-crowd benchmarks (FollowerCrowdBench.cpp) alone: the tables follow from the
// event loop of a headless application.

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  zorv::Application->Initialize();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
