#pragma once
// ChestController: holds the chest table. The table is authored content: set
// `chests` directly, or name a file in `chestTablePath` (relative to the assets
// folder) and the set-up loads and validates it, failing with the file and field
// when it is broken. The game needs chests 0 to 5.
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/progression/chest_data.h"

namespace pg {

class ChestController final : public MonoSingleton<ChestController> {
 public:
  std::vector<ChestData> chests;
  std::string chestTablePath;  // empty: `chests` is used as set

  // The first chest with that index, or null.
  const ChestData* GetChestData(int chestIndex) const;
  // That chest's base amounts, 0 when there is no such chest.
  int GetGoldReward(int chestIndex) const;
  int GetCardPiecesReward(int chestIndex) const;

 protected:
  void OnInitialized() override;
};

}  // namespace pg
