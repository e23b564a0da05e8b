#pragma once

#include <filesystem>

namespace soak {

// A fresh copy of the sample database in a folder of its own under the system's temporary
// folder, which the sample alias stands for while the object lives. The folder goes with it.
class TScratchDatabase {
 public:
  TScratchDatabase();
  ~TScratchDatabase();
  TScratchDatabase(const TScratchDatabase&) = delete;
  TScratchDatabase& operator=(const TScratchDatabase&) = delete;

  const std::filesystem::path& GetFile() const { return FFile; }

 private:
  std::filesystem::path FFolder;
  std::filesystem::path FFile;
};

}  // namespace soak
