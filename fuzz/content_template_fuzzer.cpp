// The template readers: the tree of a template, the registries' reading of its
// pipe, weapon or enemy component, and the game's component factories building
// it. Any text in place of one shipped template gives content errors naming a
// file, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/content/prefab_factory.h"
#include "engine/object/scene.h"
#include "fuzz/fuzz_assets.h"
#include "game/content/content_loader.h"
#include "game/scene/game_components.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pg::fuzz::FuzzAssets assets("prefabs");
  const auto file = assets.Apply(data, size);
  if (!file) return -1;
  const pg::ContentLoadResult result = pg::LoadContent(assets.root());
  for (const pg::ContentError& error : result.errors) pg::fuzz::CheckError(error);
  pg::Scene scene("fuzz");
  for (const pg::PrefabRecord* record : result.content->prefabRecords()) {
    if (record->file != *file) continue;
    try {
      pg::BuildTemplate(scene, *record, pg::GameComponents());
    } catch (const pg::ContentError& error) {
      pg::fuzz::CheckError(error);
    }
  }
  assets.Restore(*file);
  return 0;
}
