/*
 * Overrides a table's command timeout from an environment variable, and leaves the table as it is
 * when the variable is unset or its text is refused.
 */
#include "demo/CommandTimeoutSetting.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "platform/data/Table.h"

namespace demo {

void ApplyCommandTimeoutSetting(zorv::TTable& Table) {
  const char* Setting = std::getenv("ZORV_COMMAND_TIMEOUT");
  if (!Setting)
    return;
  const std::string_view Text = Setting;
  int32_t Seconds = -1;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Seconds);
  // Parsing stops at the first character that is no digit, so End must also reach the end: "30s"
  // yields 30 yet is refused.
  if (Error != std::errc() || End != Text.data() + Text.size() || Seconds < 0) {
    std::cerr << "zorv-statusbar-demo: ZORV_COMMAND_TIMEOUT='" << Text
              << "' is not a whole number of seconds (0 for no end): the table keeps its "
              << Table.GetCommandTimeout() << " s\n";
    return;
  }
  Table.SetCommandTimeout(Seconds);
}

}  // namespace demo
