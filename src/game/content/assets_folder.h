#pragma once
// Where the game's assets are. The installed layout is <prefix>/bin/pipe-guard
// beside <prefix>/share/pipe-guard/assets; a build tree mirrors it with a link
// (<build>/share/pipe-guard/assets), so any program of the build finds the
// assets relative to itself, also after the checkout moved.
// PIPE_GUARD_ASSETS, when set, names the folder instead (tests, packagers).
#include <filesystem>
#include <string>

namespace pg {

inline constexpr const char* kAssetsEnvironmentVariable = "PIPE_GUARD_ASSETS";

// The assets folder, or empty with the reason in `why` (what was looked at).
std::filesystem::path FindAssetsFolder(std::string* why = nullptr);

}  // namespace pg
