// validate-content [--assets DIR]: loads every data asset and template below the
// assets folder, checks them one by one and as a set, and builds every template
// with the game's component factories. Prints one line per bad file, naming the
// file, the field and what is wrong, and exits 1; exits 0 when all is well.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/content/prefab_factory.h"
#include "engine/object/scene.h"
#include "game/content/assets_folder.h"
#include "game/content/content_loader.h"
#include "game/scene/game_components.h"
#include "game/progression/chest_table.h"

namespace {

int Validate(const std::string& assets) {
  if (!std::filesystem::is_directory(assets)) {
    std::fprintf(stderr, "error: no assets folder at %s\n", assets.c_str());
    return 1;
  }
  pg::ContentLoadResult result = pg::LoadContent(assets);
  std::vector<pg::ContentError> errors = std::move(result.errors);

  // Factories read the component fields; their errors name file and field too.
  pg::Scene scratch("validate-content");
  for (const pg::PrefabRecord* record : result.content->prefabRecords()) {
    try {
      pg::BuildTemplate(scratch, *record, pg::GameComponents());
    } catch (const pg::ContentError& e) {
      errors.push_back(e);
    }
  }

  try {
    pg::LoadChestTable(assets);
  } catch (const pg::ContentError& e) {
    errors.push_back(e);
  }

  for (const pg::ContentError& e : errors) std::fprintf(stderr, "error: %s\n", e.what());
  if (!errors.empty()) {
    std::fprintf(stderr, "%zu bad file(s) in %s\n", errors.size(), assets.c_str());
    return 1;
  }
  const pg::ContentDatabase& db = *result.content;
  std::printf("%s\n",
              fmt::format("content ok: {} files, {} levels, {} weapons, {} templates", db.fileCount(),
                          db.levels().size(), db.weaponDataObjects().size(), db.prefabRecords().size())
                  .c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App app{"Checks the game's authored content."};
    std::string assets;
    app.add_option("--assets", assets, "the assets folder (default: the game's own)");
    CLI11_PARSE(app, argc, argv);
    if (assets.empty()) {
      std::string why;
      assets = pg::FindAssetsFolder(&why).string();
      if (assets.empty()) {
        std::fprintf(stderr, "error: %s\n", why.c_str());
        return 2;
      }
    }
    return Validate(assets);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 2;
  }
}
