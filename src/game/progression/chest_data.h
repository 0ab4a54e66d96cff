#pragma once
// ChestData: one chest of the battle-over table (index 0 to 5: one per fifth of
// the battle completed, 5 for a win). Its base amounts are scaled by the median
// card level and rounded up, in single precision.
#include <string>

namespace pg {

struct ChestData {
  int index = 0;              // the lookup key
  std::string art;            // sprite name of the closed chest
  std::string artOpened;      // sprite name of the opened chest
  int gold = 0;               // base gold
  int cardPieces = 0;         // base card pieces
  int maxDifferentCards = 1;  // most distinct cards that may receive pieces

  int GetGoldRewardScaled(float level) const;
  int GetCardPiecesRewardScaled(float level) const;
};

}  // namespace pg
