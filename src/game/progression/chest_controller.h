#pragma once
// ChestController: holds the chest table. The table is authored content: the
// scene sets `chests`, or names the assets folder in `assetsRoot` and the set-up
// loads and checks data/chests.json from it, failing (ContentError, with file
// and field) when the table is broken. The game needs chests 0 to 5.
#include <filesystem>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/progression/chest_data.h"

namespace pg {

class ChestController final : public MonoSingleton<ChestController> {
 public:
  std::vector<ChestData> chests;
  std::filesystem::path assetsRoot;  // empty: `chests` is used as set

  // The first chest with that index, or null.
  const ChestData* GetChestData(int chestIndex) const;
  // That chest's base amounts, 0 when there is no such chest.
  int GetGoldReward(int chestIndex) const;
  int GetCardPiecesReward(int chestIndex) const;

 protected:
  void OnInitialized() override;
};

}  // namespace pg
