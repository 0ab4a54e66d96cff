#pragma once
// BoardPlanner: the autoplay player's greedy choice of its next step in building
// setup, read from the real board and shop. Free merges of equal weapons come
// first, then a weapon on an empty fed cell, a pipe that carries the liquid on
// (weapon pipes first, since they open new fed cells), a weapon merged onto an
// equal fed one, and a reroll when nothing on offer helps. Pure reading: it moves
// nothing itself.
#include <optional>
#include <vector>

namespace pg {

class BoardController;
class BuildingShopController;

struct BoardMove {
  enum class Kind { Merge, Buy, Reroll };
  Kind kind = Kind::Buy;
  int shopSlot = -1;  // Buy: the offer's slot
  int fromCell = -1;  // Merge: the weapon lifted
  int toCell = -1;    // Buy and Merge: where it is dropped
};

// The free end of the liquid's chain: the last connected pipe's cell and the side
// the liquid would leave it by.
struct ChainEnd {
  int lastCell = -1;
  int nextCell = -1;  // the grid cell beyond the open side; -1 off the board
  std::vector<int> cells;  // the chain, source first
};

// Walks the connected pipes from the source; empty when the board has none.
std::optional<ChainEnd> FindChainEnd(const BoardController& board);

// The next step, or none when the player is done building for this wave. A reroll
// is proposed only when nothing on offer is worth buying and `coins` cover its
// price with `rerollReserve` coins to spare.
std::optional<BoardMove> PlanNextMove(const BoardController& board, const BuildingShopController& shop,
                                      int coins, int rerollReserve);

}  // namespace pg
