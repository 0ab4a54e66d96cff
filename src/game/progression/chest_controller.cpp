/*
 * Fills the chest table at set-up and answers lookups by searching for the chest's own index
 * field, which need not match its position in the vector.
 */
#include "game/progression/chest_controller.h"

#include "game/progression/chest_table.h"

namespace pg {

void ChestController::OnInitialized() {
  // A non-empty root overwrites any chests the scene has set.
  if (!assetsRoot.empty()) chests = LoadChestTable(assetsRoot);
}

const ChestData* ChestController::GetChestData(int chestIndex) const {
  for (const ChestData& chest : chests)
    if (chest.index == chestIndex) return &chest;
  return nullptr;
}

int ChestController::GetGoldReward(int chestIndex) const {
  const ChestData* chest = GetChestData(chestIndex);
  return chest ? chest->gold : 0;
}

int ChestController::GetCardPiecesReward(int chestIndex) const {
  const ChestData* chest = GetChestData(chestIndex);
  return chest ? chest->cardPieces : 0;
}

}  // namespace pg
