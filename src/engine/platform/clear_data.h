#pragma once
// Clearing all saved data: removes everything inside the data folder and keeps
// the folder and its owner's mark. Only a folder the save store created (and so
// marked, see engine/persist/owned_folder.h) is cleared. Symbolic links are
// removed as links, never followed, so nothing outside the folder is touched.
// Refuses any other folder, one that is itself a link, "/", the home folder (from
// HOME, else the account) and any folder holding it.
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
