// The level reader and the rules over a level's waves, boss and enemies: any
// text in place of one shipped level gives content errors naming a file, never
// a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_assets.h"
#include "game/content/content_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pg::fuzz::FuzzAssets assets("data/level_data");
  const auto file = assets.Apply(data, size);
  if (!file) return -1;
  for (const pg::ContentError& error : pg::LoadContent(assets.root()).errors) pg::fuzz::CheckError(error);
  assets.Restore(*file);
  return 0;
}
