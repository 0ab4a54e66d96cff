/*
 * Picks the data folder afresh on each call: the override first, then the environment, then a path
 * relative to the current folder.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <string>

namespace pg::platform {
namespace {
std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

// XDG: only absolute paths count; relative ones are ignored.
std::filesystem::path AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset.
  if (!value || !*value) return {};
  std::filesystem::path p(value);
  return p.is_absolute() ? p : std::filesystem::path();
}
}  // namespace

std::filesystem::path DefaultDataFolder(std::string_view gameName) {
  // With XDG_DATA_HOME "data" (relative, so skipped) and HOME "/home/p", the game "g" gets
  // "/home/p/.local/share/g".
  if (auto xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / gameName;
  if (auto home = AbsoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / gameName;
  return std::filesystem::path(".local") / "share" / gameName;
}

void SetDataFolderOverride(std::filesystem::path folder) { Override() = std::move(folder); }

std::filesystem::path DataFolder(std::string_view gameName) {
  if (!Override().empty()) return Override();
  return DefaultDataFolder(gameName);
}

}  // namespace pg::platform
