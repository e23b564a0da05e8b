/*
 * Parses a libpq connection string and turns it into wording for people to read. ReadPgTarget
 * gathers the options that were given into two phrases and a timeout, and DescribeServerDatabase
 * joins the phrases. No connection is opened.
 */
#include "platform/data/private/PgConnectionString.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace zorv {

TPgTarget ReadPgTarget(const std::string& ConnectionString) {
  char* Error = nullptr;
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> Options(
      PQconninfoParse(ConnectionString.c_str(), &Error), &PQconninfoFree);
  PQfreemem(Error);
  // An empty Database marks a string that could not be parsed; DescribeServerDatabase relies on
  // it, as a parsed one always gets a phrase here.
  if (!Options)
    return {.Server = "a database server", .Database = ""};
  std::string Host, Port, Database, User;
  TPgTarget Target;
  // The array ends with an entry whose keyword is null.
  for (const PQconninfoOption* Option = Options.get(); Option->keyword; ++Option) {
    if (!Option->val)
      continue;
    // A host name wins over hostaddr in whichever order they come.
    const std::string_view Keyword = Option->keyword;
    if (Keyword == "host" || (Keyword == "hostaddr" && Host.empty()))
      Host = Option->val;
    else if (Keyword == "port")
      Port = Option->val;
    else if (Keyword == "dbname")
      Database = Option->val;
    else if (Keyword == "user")
      User = Option->val;
    else if (Keyword == "connect_timeout")
      Target.ConnectTimeout = std::atoi(Option->val);
  }
  // Without a name the server takes the user's, and without a host its default socket.
  if (Database.empty())
    Database = User;
  Target.Database = Database.empty() ? "the default database" : "the database '" + Database + "'";
  // A host starting with a slash is the folder of the server's socket.
  const bool Socket = Host.starts_with('/') || Host.starts_with('@');
  // Host "db" with port "5433" gives "the server at 'db:5433'"; a socket is shown without its
  // port.
  Target.Server = Host.empty()
                      ? "the default server"
                      : "the server at '" + Host + (Port.empty() || Socket ? "" : ":" + Port) + "'";
  return Target;
}

std::string DescribeServerDatabase(const std::string& ConnectionString) {
  const TPgTarget Target = ReadPgTarget(ConnectionString);
  if (Target.Database.empty())
    return Target.Server;
  return Target.Database + " on " + Target.Server;
}

}  // namespace zorv
