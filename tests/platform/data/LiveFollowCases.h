#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/controls/Application.h"

namespace tests {

// Another connection's commits to the country table (Argentina, Bolivia, Canada, Chile) while
// this one browses it on Bolivia, 2 of 4. Each case starts where the one before it left the
// table; the records are in key order. The same cases hold on every engine.
struct TLiveFollowCase {
  const char* What;
  const char* Sql;
  const char* Position;  // "RecNo of RecordCount", as the bar's count panel shows it
  const char* Name;      // of the current record afterwards
  const char* Capital;
};

inline constexpr TLiveFollowCase LiveFollowCases[] = {
    {"an insert after the current record",
     "INSERT INTO \"country.db\" (Name, Capital) VALUES ('Uruguay', 'Montevideo')", "2 of 5",
     "Bolivia", "Sucre"},
    {"a delete before it", "DELETE FROM \"country.db\" WHERE Name = 'Argentina'", "1 of 4",
     "Bolivia", "Sucre"},
    {"an update of it", "UPDATE \"country.db\" SET Capital = 'La Paz' WHERE Name = 'Bolivia'",
     "1 of 4", "Bolivia", "La Paz"},
    {"a delete of it: the next record becomes current",
     "DELETE FROM \"country.db\" WHERE Name = 'Bolivia'", "1 of 3", "Canada", "Ottawa"},
    {"a delete of the last records: the new last one becomes current",
     "DELETE FROM \"country.db\" WHERE Name <> 'Canada'", "1 of 1", "Canada", "Ottawa"},
    {"a delete of every record", "DELETE FROM \"country.db\"", "0 of 0", "", ""},
};

// Runs the event loop until Condition holds, for at most Limit (five seconds unless given).
inline bool EventsBring(const std::function<bool()>& Condition,
                        std::chrono::milliseconds Limit = std::chrono::seconds(5)) {
  using namespace std::chrono_literals;
  const auto Deadline = std::chrono::steady_clock::now() + Limit;
  while (!Condition()) {
    if (std::chrono::steady_clock::now() > Deadline)
      return false;
    zorv::Application->ProcessMessages();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace tests
