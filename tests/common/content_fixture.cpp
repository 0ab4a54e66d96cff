/*
 * Gives tests one shared, read-only load of the real content, and private copies of the asset
 * files for those that change them.
 */
#include "common/content_fixture.h"

#include <fstream>
#include <stdexcept>

namespace pg::testing {

const ContentDatabase& GameContent() {
  static const ContentLoadResult loaded = LoadContent(PG_ASSETS_DIR);
  // A failed load is kept too, so every later call throws the same first error without loading
  // again.
  if (!loaded.ok())
    throw std::runtime_error(std::string("shipped content is broken: ") + loaded.errors[0].what());
  return *loaded.content;
}

ScratchAssets::ScratchAssets() {
  for (const char* part : {"data", "prefabs", "anim"})
    std::filesystem::copy(std::filesystem::path(PG_ASSETS_DIR) / part, root() / part,
                          std::filesystem::copy_options::recursive);
}

void ScratchAssets::Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
  nlohmann::json doc;
  {
    // The inner block closes the file before Write truncates it.
    std::ifstream in(root() / file);
    if (!in) throw std::runtime_error("no such asset: " + file);
    in >> doc;
  }
  edit(doc);
  Write(file, doc.dump(2));
}

void ScratchAssets::Write(const std::string& file, const std::string& text) const {
  std::ofstream(root() / file, std::ios::trunc) << text;
}

// Takes a file or a whole folder; a path that does not exist is no error.
void ScratchAssets::Remove(const std::string& path) const { std::filesystem::remove_all(root() / path); }

}  // namespace pg::testing
