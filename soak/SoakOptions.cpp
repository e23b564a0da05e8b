/*
 * Reads the command line into options, starting from the defaults of TSoakOptions. Arguments are
 * taken from left to right, so a repeated option keeps its last value, and the first one that
 * cannot be read ends the parse with its text in Error.
 */
#include "soak/SoakOptions.h"

#include <charconv>
#include <string_view>

namespace soak {

const char* const SoakUsage =
    "usage: zorv_soak [--refreshes=N] [--changes=M] [--warmup=K] [--no-memory-limit]\n"
    "  N timer refreshes (default 1000000) and M dataset changes (default 100000), spread\n"
    "  evenly over the run; memory is measured after K steps (default a tenth of the run)\n"
    "  and at the end. Exits 1 when it grew by 1 MiB or more (unless --no-memory-limit)\n"
    "  or an error reached the application; 2 for wrong arguments.\n";

namespace {

// The whole text as a count of zero or more.
std::optional<int64_t> CountOf(std::string_view Text) {
  int64_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // from_chars stops at the first character that does not fit, so End shows whether anything is
  // left over: "10k" reads as 10 but is refused. Empty text, "-1" and a number too large for
  // int64_t are refused as well.
  if (Error != std::errc() || End != Text.data() + Text.size() || Value < 0)
    return std::nullopt;
  return Value;
}

}  // namespace

std::optional<TSoakOptions> ParseSoakOptions(const std::vector<std::string>& Arguments,
                                             std::string& Error) {
  TSoakOptions Options;
  for (const std::string& Argument : Arguments) {
    const size_t Equals = Argument.find('=');
    // Without an equals sign Equals is npos, and substr then takes the whole argument as the name.
    const std::string_view Name = std::string_view(Argument).substr(0, Equals);
    // A missing or bad number leaves Count empty, which sends even a known name such as --changes
    // to the error branch.
    const std::optional<int64_t> Count =
        Equals == std::string::npos ? std::nullopt : CountOf(Argument.substr(Equals + 1));
    // The whole argument is compared, so --no-memory-limit=1 is an error.
    if (Argument == "--no-memory-limit") {
      Options.LimitGrowth = false;
    } else if (Name == "--refreshes" && Count) {
      Options.Refreshes = *Count;
    } else if (Name == "--changes" && Count) {
      Options.Changes = *Count;
    } else if (Name == "--warmup" && Count) {
      Options.WarmUpSteps = *Count;
    } else {
      Error = "unknown or malformed argument '" + Argument + "'";
      return std::nullopt;
    }
  }
  return Options;
}

}  // namespace soak
