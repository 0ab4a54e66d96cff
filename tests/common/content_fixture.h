#pragma once
// Shared fixtures of the content tests: the game's real content, loaded once, and
// a scratch copy of the assets folder that a test may break.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "common/temp_folder.h"
#include "game/content/content_loader.h"

namespace pg::testing {

// The shipped assets/ folder, loaded once for the whole test run.
const ContentDatabase& GameContent();

// A copy of assets/data, assets/prefabs and assets/anim in a fresh temporary folder, removed
// again when the object dies.
class ScratchAssets {
 public:
  ScratchAssets();

  const std::filesystem::path& root() const { return folder_.path(); }
  // Rewrites one file (path below the root) after `edit` changed its JSON.
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const;
  void Write(const std::string& file, const std::string& text) const;
  void Remove(const std::string& path) const;

 private:
  TempFolder folder_;
};

}  // namespace pg::testing
