#include "platform/data/private/SqliteChangeWatch.h"

#include <array>

#include "platform/data/private/SqliteConnection.h"

namespace zorv {

namespace {

// When the data version is read again after a hint that did not move it, in milliseconds after
// the previous look. A commit is published a file sync after its log was written: a few
// milliseconds on a local disk, rarely more than a few hundred.
constexpr std::array<uint32_t, 5> LookDelays{5, 20, 75, 300, 600};

}  // namespace

TSqliteChangeWatch::TSqliteChangeWatch(const TSqliteConnection& Connection, const std::string& Path,
                                       std::function<void()> OnChange)
    : FConnection(Connection),
      FOnChange(std::move(OnChange)),
      FVersion(Connection.DataVersion()),
      FNextLook([this] { Check(); }),
      FFiles({Path, Path + "-wal"}, [this] { FileChanged(); }) {}

void TSqliteChangeWatch::FileChanged() {
  // A log removed by the last other connection's close and made again by the next one is
  // watched again.
  FFiles.Rewatch();
  // The first look runs from a timer too, so that a handler that closes the table never frees
  // the file watch while it is reporting.
  FLooks = 0;
  FNextLook.Start(0);
}

void TSqliteChangeWatch::Check() {
  const int64_t Version = FConnection.DataVersion();
  if (Version != FVersion) {
    FVersion = Version;
    FNextLook.Stop();
    FOnChange();
    return;
  }
  if (FLooks < LookDelays.size())
    FNextLook.Start(LookDelays[FLooks++]);
}

}  // namespace zorv
