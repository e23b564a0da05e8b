#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, followed by a table of the goals: each a ratio of two medians (or a
// figure) from this run, with the goal beside it. Nothing fails on a missed goal; the table
// is for reading.
class TGoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Reports) override;
  void Finalize() override;

 private:
  struct TFigures {
    double Nanoseconds = 0;
    std::map<std::string, double> Counters;
  };
  // The median of each benchmark by name, or its only run when it was not repeated.
  std::map<std::string, TFigures> FMedians;
};

}  // namespace bench
