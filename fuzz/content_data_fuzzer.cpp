// The data-asset readers (rarities, enemy, pipe and weapon data, boards, wave
// templates, the content lists, the chest table): any text in place of one
// shipped data file gives content errors naming a file, never a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_assets.h"
#include "game/content/content_loader.h"
#include "game/progression/chest_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pg::fuzz::FuzzAssets assets("data", "data/level_data");
  const auto file = assets.Apply(data, size);
  if (!file) return -1;  // names no data file: not worth keeping
  for (const pg::ContentError& error : pg::LoadContent(assets.root()).errors) pg::fuzz::CheckError(error);
  try {
    pg::LoadChestTable(assets.root());
  } catch (const pg::ContentError& error) {
    pg::fuzz::CheckError(error);
  }
  assets.Restore(*file);
  return 0;
}
