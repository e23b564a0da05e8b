#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

// Adds the fastest and slowest repetition to the statistics a benchmark reports, so that the
// machine's noise shows beside the median: BENCHMARK(BM_x)->Apply(WithMinMax).
inline void WithMinMax(benchmark::internal::Benchmark* Benchmark) {
  Benchmark
      ->ComputeStatistics("min",
                          [](const std::vector<double>& V) {
                            return V.empty() ? 0.0 : *std::min_element(V.begin(), V.end());
                          })
      ->ComputeStatistics("max", [](const std::vector<double>& V) {
        return V.empty() ? 0.0 : *std::max_element(V.begin(), V.end());
      });
}

}  // namespace bench
