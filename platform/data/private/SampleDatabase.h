#pragma once

#include <string>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

// Writes the sample database to a new file at Path, creating its folders: the table
// "country.db" with the 18 largest countries of the Americas (Name, Capital, Continent, Area
// in km2, Population), which tells the tables that follow it what each commit changed (see
// MakeTableFollowable). The file appears whole or not at all. Raises EDatabaseError naming Path
// when it cannot be written.
ZORV_DATA_EXPORT void CreateSampleDatabase(const std::string& Path);

// Creates the same table, with the trigger that lets other connections follow it live, in the
// PostgreSQL database of ConnectionString unless the table is there. The table appears whole
// or not at all, and programs creating it at once make it once: each holds the advisory lock
// named SampleLockName (hashed by the server's hashtext) for its transaction. Raises
// EDatabaseError naming the server and database when it cannot be created.
ZORV_DATA_EXPORT void CreateSampleServerTable(const std::string& ConnectionString);
inline constexpr const char* SampleLockName = "zorv sample country.db";

}  // namespace zorv
