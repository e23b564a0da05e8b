#pragma once

// Private to the framework's tables: how an open SQLite table learns that another connection
// (in this process or another one on the machine) committed a change to its database.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/windows/WindowSystem.h"
#include "platform/windows/private/EventWatches.h"

namespace zorv {

class TSqliteConnection;

// Calls OnChange from the event loop after another connection committed to the database that
// Connection has open at Path.
//
// The database file and its write-ahead log are watched for writes by the kernel's file
// notifications, so an unchanged database costs no wake-up and no statement. A write is only a
// hint: it may be this connection's own, a checkpoint, or a commit whose last step (publishing
// it in the shared index, which no file notification reports) has not happened yet. Each hint is
// therefore confirmed with the connection's data version, which moves only with other
// connections' commits, read at once and then a few times over the next second until it moved.
class TSqliteChangeWatch {
 public:
  TSqliteChangeWatch(const TSqliteConnection& Connection, const std::string& Path,
                     std::function<void()> OnChange);
  TSqliteChangeWatch(const TSqliteChangeWatch&) = delete;
  TSqliteChangeWatch& operator=(const TSqliteChangeWatch&) = delete;

 private:
  void FileChanged();
  // Reads the data version; calls OnChange when it moved, else schedules the next look.
  void Check();

  const TSqliteConnection& FConnection;
  const std::function<void()> FOnChange;
  int64_t FVersion;
  // How many of the looks after the last hint were taken.
  size_t FLooks = 0;
  TOneShotTimer FNextLook;
  TFileChangeWatch FFiles;
};

}  // namespace zorv
