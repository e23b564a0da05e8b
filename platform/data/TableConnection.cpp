/*
 * Chooses between the PostgreSQL and SQLite table implementations by the form of the target
 * string, and keeps the program-wide lock timeout that new tables start with.
 */
#include "platform/data/private/TableConnection.h"

#include <regex>
#include <utility>

#include "platform/data/private/PgConnection.h"
#include "platform/data/private/PgTable.h"
#include "platform/data/private/SqliteTable.h"

namespace zorv {

namespace {

int LockTimeoutMs = 2000;

}  // namespace

// Returns the previous value so that a caller can put it back: with 2000 in force, setting 50
// returns 2000.
int SetLockTimeout(int Milliseconds) {
  return std::exchange(LockTimeoutMs, Milliseconds);
}

int DefaultLockTimeout() {
  return LockTimeoutMs;
}

bool IsServerConnectionString(const std::string& Target) {
  // libpq's keyword form starts with a keyword and an equals sign, which no file path in use
  // does.
  static const std::regex Server(R"(^(postgresql|postgres)://|^\s*[A-Za-z_]+\s*=)");
  // Both alternatives are anchored at the start: "host=db1 dbname=shop" is a server, while
  // "/srv/a=b.db" stays a file because a slash cannot belong to the keyword.
  return std::regex_search(Target, Server);
}

std::unique_ptr<TTableConnection> OpenTableConnection(const std::string& Target,
                                                      const std::string& Table, int LockTimeout,
                                                      int CommandTimeout) {
  if (IsServerConnectionString(Target))
    return std::make_unique<TPgTable>(Target, Table, LockTimeout, CommandTimeout);
  return std::make_unique<TSqliteTable>(Target, Table, LockTimeout);
}

void MakeFollowable(const std::string& Target, const std::string& Table) {
  if (IsServerConnectionString(Target))
    TPgTable::MakeFollowable(Target, Table);
  else
    TSqliteTable::MakeFollowable(Target, Table);
}

std::string DescribeDatabase(const std::string& Target) {
  return IsServerConnectionString(Target) ? DescribeServerDatabase(Target) : Target;
}

}  // namespace zorv
