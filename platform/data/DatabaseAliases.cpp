/*
 * Turns an alias into a file path or connection string and prepares the sample database on the
 * way. Aliases registered in code sit in one map shared by the whole process and are looked up
 * first; the sample alias alone has a fallback, taken from the environment. Any other name raises
 * EDatabaseError.
 */
#include "platform/data/DatabaseAliases.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/SysUtils.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/private/SameText.h"
#include "platform/data/private/SampleDatabase.h"
#include "platform/data/private/TableConnection.h"

namespace zorv {

namespace {

// Neither of "dbdemos" and "DBDEMOS" sorts before the other, so the map treats them as one key.
// The casts are needed because toupper is undefined for negative char values.
struct TSameTextLess {
  bool operator()(const std::string& A, const std::string& B) const {
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
      return std::toupper(static_cast<unsigned char>(X)) <
             std::toupper(static_cast<unsigned char>(Y));
    });
  }
};

std::map<std::string, std::string, TSameTextLess>& Aliases() {
  // Built on first use, so an alias can be registered even while other static objects are still
  // being initialized.
  static std::map<std::string, std::string, TSameTextLess> Registry;
  return Registry;
}

// The sample database's file when no alias in code says otherwise.
std::string DefaultSampleFile() {
  // A variable that is set but empty counts as unset.
  if (const char* Configured = std::getenv("ZORV_DBDEMOS"); Configured && *Configured)
    return Configured;
  std::filesystem::path DataHome;
  // The data directory must be absolute; a relative XDG_DATA_HOME is ignored, as the XDG base
  // directory rules ask.
  if (const char* Xdg = std::getenv("XDG_DATA_HOME");
      Xdg && std::filesystem::path(Xdg).is_absolute())
    DataHome = Xdg;
  else if (const char* Home = std::getenv("HOME"); Home && *Home)
    DataHome = std::filesystem::path(Home) / ".local" / "share";
  else
    throw EDatabaseError(
        "The user's data directory is unknown: neither XDG_DATA_HOME nor HOME is set");
  // With only HOME set, to /home/u, this gives /home/u/.local/share/zorv-statusbar/DBDEMOS.sqlite.
  return (DataHome / "zorv-statusbar" / "DBDEMOS.sqlite").string();
}

}  // namespace

void RegisterDatabaseAlias(std::string_view Name, const std::string& Path) {
  Aliases()[std::string(Name)] = Path;
}

void UnregisterDatabaseAlias(std::string_view Name) {
  Aliases().erase(std::string(Name));
}

std::string DatabaseAliasFile(std::string_view Name) {
  const auto& Registry = Aliases();
  const auto Registered = Registry.find(std::string(Name));
  // Decided by the name alone, so a DBDEMOS registered in code also gets the sample created at its
  // own path.
  const bool Sample = SameText(Name, SampleDatabaseAlias);
  if (Registered == Registry.end() && !Sample)
    throw EDatabaseError(Format("Unknown database alias '%s'", {std::string(Name)}));
  // The environment is consulted only without a registered alias, so a registered one works even
  // when HOME is unset.
  const std::string Path = Registered != Registry.end() ? Registered->second : DefaultSampleFile();
  std::error_code Unreadable;
  // Tested before the file check, which would take a connection string for the path of a missing
  // file.
  if (Sample && IsServerConnectionString(Path))
    CreateSampleServerTable(Path);
  else if (Sample && !std::filesystem::exists(Path, Unreadable))
    CreateSampleDatabase(Path);
  return Path;
}

}  // namespace zorv
