#pragma once

namespace tests {

// Another connection's write to the record "Argentina" of the country table while this one
// posts or deletes it: the same cases, and the same refusals, on every engine.
struct TConflictCase {
  const char* What;
  const char* OtherSql;
  bool Deleting;
  const char* Error;
  const char* CapitalAfter;  // of Argentina, as stored afterwards; "(no row)" when deleted
};

inline constexpr TConflictCase ConflictCases[] = {
    {"post over a change", "UPDATE \"country.db\" SET Capital = 'Viedma' WHERE Name = 'Argentina'",
     false, "The record was changed by another user", "Viedma"},
    {"post over a delete", "DELETE FROM \"country.db\" WHERE Name = 'Argentina'", false,
     "The record was deleted by another user", "(no row)"},
    {"delete over a change",
     "UPDATE \"country.db\" SET Capital = 'Viedma' WHERE Name = 'Argentina'", true,
     "The record was changed by another user", "Viedma"},
    {"delete over a delete", "DELETE FROM \"country.db\" WHERE Name = 'Argentina'", true,
     "The record was deleted by another user", "(no row)"},
};

}  // namespace tests
