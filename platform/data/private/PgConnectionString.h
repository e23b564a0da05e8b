#pragma once

// Private to the framework's data sources: what errors and deadlines need to know of a libpq
// connection string, never its password or other settings.

#include <string>

namespace zorv {

struct TPgTarget {
  // "the server at 'db.example.org:5432'", "the server at '/run/postgresql'", or "the default
  // server".
  std::string Server;
  // "the database 'orders'" or "the default database".
  std::string Database;
  // The string's connect_timeout in seconds, 0 when it sets none.
  int ConnectTimeout = 0;
};

// Reads ConnectionString as libpq does; a string it cannot read names "a database server".
TPgTarget ReadPgTarget(const std::string& ConnectionString);

// The database and server of a connection string as errors name them: "the database 'orders'
// on the server at 'db.example.org:5432'"; "a database server" for a string that cannot be read.
std::string DescribeServerDatabase(const std::string& ConnectionString);

}  // namespace zorv
