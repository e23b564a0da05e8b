#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/controls/Application.h"
#include "platform/data/Table.h"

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

// Runs each case's statements through Run, another connection to the table's database, and
// expects Table, on Bolivia (2 of 4) at the start, to show the case's place and record.
inline void ExpectLiveFollowCases(const zorv::TTable& Table,
                                  const std::function<void(const std::string&)>& Run) {
  const auto Position = [&] {
    return std::to_string(Table.GetRecNo()) + " of " + std::to_string(Table.GetRecordCount());
  };
  const auto Shown = [&](const char* Field) { return Table.FieldByName(Field)->GetAsString(); };
  for (const TLiveFollowCase& Case : LiveFollowCases) {
    SCOPED_TRACE(Case.What);
    Run(Case.Sql);
    EXPECT_TRUE(EventsBring([&] {
      return Position() == Case.Position && Shown("Capital") == Case.Capital;
    })) << "the table is at "
        << Position();
    EXPECT_EQ(Shown("Name"), Case.Name);
  }
}

}  // namespace tests
