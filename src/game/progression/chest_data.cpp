/*
 * Turns base amounts into payouts: 25 gold at level 1.5 is 37.5, paid as 38.
 */
#include "game/progression/chest_data.h"

#include "game/core/rounding.h"

namespace pg {

int ChestData::GetGoldRewardScaled(float level) const { return CeilToInt(static_cast<float>(gold) * level); }

int ChestData::GetCardPiecesRewardScaled(float level) const {
  return CeilToInt(static_cast<float>(cardPieces) * level);
}

}  // namespace pg
