#pragma once
// The game's data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>,
// unless the app sets an override (its --data-dir flag). Every saved file lives
// below it.
#include <filesystem>
#include <string_view>

namespace pg::platform {

// The folder from the environment alone (XDG rules); the current folder's
// ".local/share/<game>" when neither XDG_DATA_HOME nor HOME is set.
std::filesystem::path DefaultDataFolder(std::string_view gameName);

// Process-wide override; an empty path removes it.
void SetDataFolderOverride(std::filesystem::path folder);

// The override when set, else DefaultDataFolder(gameName).
std::filesystem::path DataFolder(std::string_view gameName);

}  // namespace pg::platform
