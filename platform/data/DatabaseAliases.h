#pragma once

#include <string>
#include <string_view>

namespace zorv {

// Database aliases: names (not case-sensitive) that stand for SQLite database files, which is
// what a table's DatabaseName holds.
//
// "DBDEMOS" stands for the sample database: the file named by the environment variable
// ZORV_DBDEMOS when it is set, otherwise zorv-statusbar/DBDEMOS.sqlite in the user's data
// directory ($XDG_DATA_HOME, or ~/.local/share). Wherever it points, the sample is created
// there the first time it is opened. An alias registered in code goes before both.

inline constexpr std::string_view SampleDatabaseAlias = "DBDEMOS";

// Makes Name stand for the database file Path, in place of what it stood for.
void RegisterDatabaseAlias(std::string_view Name, const std::string& Path);
// Forgets an alias registered in code (DBDEMOS then stands for the sample database again).
void UnregisterDatabaseAlias(std::string_view Name);
// The file that Name stands for, ready to be opened: the sample database is created first
// when it is not there yet. Raises EDatabaseError "Unknown database alias '%s'", or when the
// sample cannot be created.
std::string DatabaseAliasFile(std::string_view Name);

}  // namespace zorv
