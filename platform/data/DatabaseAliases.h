#pragma once

#include <string>
#include <string_view>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

// Database aliases: names (not case-sensitive) that stand for databases, which is what a table's
// DatabaseName holds. What an alias stands for decides the engine: a PostgreSQL connection
// string, as a "postgresql://" (or "postgres://") URI or libpq's "keyword=value" pairs, is a
// database on a server, reached through libpq with every setting as given; anything else is
// the path of an SQLite file.
//
// "DBDEMOS" stands for the sample database: the file named by the environment variable
// ZORV_DBDEMOS when it is set, otherwise zorv-statusbar/DBDEMOS.sqlite in the user's data
// directory ($XDG_DATA_HOME, or ~/.local/share). Wherever a path points, the sample is created
// there the first time it is opened; a connection string gets the sample's table in its database
// instead (CreateSampleServerTable). An alias registered in code goes before both.

inline constexpr std::string_view SampleDatabaseAlias = "DBDEMOS";

// Makes Name stand for the database file or connection string Path, in place of what it stood
// for.
ZORV_DATA_EXPORT void RegisterDatabaseAlias(std::string_view Name, const std::string& Path);
// Forgets an alias registered in code (DBDEMOS then stands for the sample database again).
ZORV_DATA_EXPORT void UnregisterDatabaseAlias(std::string_view Name);
// The file or connection string that Name stands for, ready to be opened: the sample database
// file, or its table on a server, is created first when it is not there yet. Raises EDatabaseError
// "Unknown database alias
// '%s'", or when the sample cannot be created.
ZORV_DATA_EXPORT std::string DatabaseAliasFile(std::string_view Name);

}  // namespace zorv
