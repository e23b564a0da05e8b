#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// What one soak run does: how many timer refreshes and dataset changes it drives, and how many
// of the steps run before the warm-up figure of memory is taken.
struct TSoakOptions {
  int64_t Refreshes = 1'000'000;
  int64_t Changes = 100'000;
  // A tenth of the run unless given.
  std::optional<int64_t> WarmUpSteps;
  // Whether memory growth fails the run; not under a tool that keeps memory of its own.
  bool LimitGrowth = true;
};

// Reads --refreshes=N, --changes=M, --warmup=K (steps) and --no-memory-limit from the arguments
// after the program name. Gives none and sets Error for anything else, or a count that is not a
// whole number of zero or more.
std::optional<TSoakOptions> ParseSoakOptions(const std::vector<std::string>& Arguments,
                                             std::string& Error);

extern const char* const SoakUsage;

}  // namespace soak
