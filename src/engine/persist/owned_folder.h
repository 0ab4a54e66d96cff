#pragma once
// A data folder the store created itself carries this marker file. Clearing all
// data empties only a folder that carries it, so a mistyped data folder ("/etc",
// the home folder) is never emptied.
namespace pg {

inline constexpr const char* kOwnedFolderMarker = ".game-data-folder";

}  // namespace pg
