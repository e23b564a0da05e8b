#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

// A folder for the table benchmarks' SQLite files, made on first use and removed when the run
// ends.
inline const std::string& TableFolder() {
  struct TFolder {
    TFolder() {
      std::string Template =
          (std::filesystem::temp_directory_path() / "zorv-tables-XXXXXX").string();
      if (!mkdtemp(Template.data()))
        throw std::runtime_error("Cannot make a folder in " + Template);
      Path = Template;
    }
    ~TFolder() { std::filesystem::remove_all(Path); }
    std::string Path;
  };
  static const TFolder Made;
  return Made.Path;
}

}  // namespace bench
