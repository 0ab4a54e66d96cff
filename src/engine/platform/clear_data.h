#pragma once
// Clearing all saved data: removes everything inside the data folder and keeps
// the folder. Symbolic links are removed as links, never followed, so nothing
// outside the folder is touched. Refuses a folder that is itself a link, "/", the
// home folder, or a folder holding the home folder.
#include <filesystem>
#include <string>

namespace pg::platform {

struct ClearResult {
  bool ok = true;
  int removed = 0;     // entries removed
  std::string detail;  // first failure
};

ClearResult ClearAllData(const std::filesystem::path& dataFolder);

}  // namespace pg::platform
