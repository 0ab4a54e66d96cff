/*
 * Looks for the assets folder in up to two places: the environment variable's value if it is set
 * and not empty, otherwise a path worked out from the executable's location. The chosen one must
 * be an existing directory.
 */
#include "game/content/assets_folder.h"

#include <cstdlib>

#include "engine/platform/executable_path.h"

namespace pg {

std::filesystem::path FindAssetsFolder(std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::filesystem::path();
  };
  std::error_code ec;
  if (const char* overridden = std::getenv(kAssetsEnvironmentVariable); overridden && *overridden) {
    // A wrong override ends the search; the installed layout is not tried after it.
    if (!std::filesystem::is_directory(overridden, ec))
      return fail(std::string(kAssetsEnvironmentVariable) + " names " + overridden + ", which is no folder");
    return overridden;
  }
  const std::filesystem::path exe = platform::ExecutablePath();
  if (exe.empty()) return fail("the program cannot tell where its executable is");
  // The first parent_path drops the file name, the second its folder: /usr/bin/pipe-guard gives
  // /usr/share/pipe-guard/assets.
  const std::filesystem::path assets = exe.parent_path().parent_path() / "share" / "pipe-guard" / "assets";
  if (!std::filesystem::is_directory(assets, ec))
    return fail("no assets folder at " + assets.string() + " (set " + kAssetsEnvironmentVariable +
                " to name one)");
  return assets;
}

}  // namespace pg
