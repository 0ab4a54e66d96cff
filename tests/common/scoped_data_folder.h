#pragma once
// ScopedDataFolder: a fresh folder for the game's saves while it lives, so no test
// sees another's saves; the folder in force before comes back when it dies.
// Destroy the engine that saves into it first: the engine flushes on its way out.
#include <filesystem>

#include "common/temp_folder.h"
#include "engine/platform/data_folder.h"

namespace pg::testing {

class ScopedDataFolder {
 public:
  ScopedDataFolder() : previous_(platform::DataFolder("pipe-guard")) {
    platform::SetDataFolderOverride(folder_.path());
  }
  ~ScopedDataFolder() { platform::SetDataFolderOverride(previous_); }
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};

}  // namespace pg::testing
