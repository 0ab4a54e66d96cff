#include "sim/board_planner.h"

#include <algorithm>

#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/pipe.h"
#include "game/core/enums.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

using Enums::Location;

// Coins a plain pipe must leave: enough for a weapon pipe and a weapon while the
// board has no fed weapon, a little otherwise.
constexpr int kUnarmedPipeReserve = 25;
constexpr int kPlainPipeReserve = 12;

// A grid cell a building may stand on (not a shop slot, the trash or the source).
bool IsGridCell(const BoardCellData* cell) {
  return cell && (cell->cellType == BoardCellType::Normal || cell->cellType == BoardCellType::Weapon);
}

// Empty and open to a drop (a rock beside a weapon pipe reads as a weapon cell but
// takes nothing).
bool IsFreeGridCell(const BoardCellData* cell) {
  return IsGridCell(cell) && !cell->Building() && cell->IsAvailable();
}

std::optional<int> Neighbour(const BoardController& board, int cell, Location side) {
  const BoardCellData* c = board.GetCellData(cell);
  return c ? c->GetNeighborIndex(side) : std::nullopt;
}

bool Contains(const std::vector<int>& cells, int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Weapons standing on the grid, landed (not in flight), by cell.
std::vector<std::pair<int, Weapon*>> PlacedWeapons(const BoardController& board) {
  std::vector<std::pair<int, Weapon*>> weapons;
  for (const auto& [id, cell] : board.boardCells)
    if (auto* w = dynamic_cast<Weapon*>(cell->Building());
        w && IsGridCell(cell.get()) && w->purchased && !w->isNonInteractable)
      weapons.emplace_back(id, w);
  return weapons;
}

bool IsFedCell(const BoardCellData* cell) { return cell && cell->cellType == BoardCellType::Weapon; }

// Two equal weapons on the board merge into one stack: onto a fed one first (an
// unfed one joins it, or a second fed one frees its cell), else two waiting on
// unfed cells merge there, on their way to an equal fed stack.
std::optional<BoardMove> BoardMerge(const BoardController& board) {
  const auto weapons = PlacedWeapons(board);
  for (bool fedTarget : {true, false})
    for (const auto& [to, onto] : weapons) {
      if (IsFedCell(board.GetCellData(to)) != fedTarget) continue;
      for (const auto& [from, lifted] : weapons)
        if (from != to && onto->AcceptsOnStack(*lifted)) return BoardMove{BoardMove::Kind::Merge, -1, from, to};
    }
  return std::nullopt;
}

// A free grid cell to keep a weapon on until it can merge: the one farthest from
// the chain's end, so it stands in the way of no pipe to come.
std::optional<int> BenchCell(const BoardController& board, const ChainEnd* end) {
  const BoardCellData* tip = end ? board.GetCellData(end->lastCell) : nullptr;
  std::optional<int> best;
  float bestDistance = -1;
  for (const auto& [id, cell] : board.boardCells) {
    if (!IsFreeGridCell(cell.get()) || IsFedCell(cell.get()) || (end && id == end->nextCell)) continue;
    const float distance = tip ? (cell->SimplePosition() - tip->SimplePosition()).SqrMagnitude() : 0;
    if (distance > bestDistance) best = id, bestDistance = distance;
  }
  return best;
}

// How much a pipe offer at the chain's free end is worth; 0 when it does not fit
// or would only lead the liquid into a dead end. `armed`: a fed weapon stands.
int PipeWorth(const BoardController& board, const ChainEnd& end, const Pipe& pipe, bool armed) {
  if (end.nextCell < 0 || pipe.pipeEdgeLocations.size() < 2) return 0;
  const BoardCellData* last = board.GetCellData(end.lastCell);
  std::optional<Location> out;
  for (const NeighborCell& n : last->GetNeighbors())
    if (n.id == end.nextCell) out = n.location;
  if (!out) return 0;
  const Location entry = Enums::GetReverseLocation(*out);
  const Location a = pipe.pipeEdgeLocations[0], b = pipe.pipeEdgeLocations[1];
  if (a != entry && b != entry) return 0;
  const Location onward = a == entry ? b : a;

  int worth = 0;
  const std::optional<int> beyond = Neighbour(board, end.nextCell, onward);
  // Room further on keeps the chain growing; a cell with none is a dead end for
  // pipes and weapons alike, so leading the liquid there is worth nothing.
  int room = 0;
  if (beyond && IsFreeGridCell(board.GetCellData(*beyond)) && !Contains(end.cells, *beyond))
    for (const NeighborCell& n : board.GetCellData(*beyond)->GetNeighbors())
      if (n.id != end.nextCell && IsFreeGridCell(board.GetCellData(n.id))) ++room;
  const bool continues = room > 0;
  if (continues) worth += 4 + room;
  if (pipe.IsWeaponPipe()) {
    int fedCells = 0;
    for (Location side : pipe.ClosedSides())
      if (std::optional<int> c = Neighbour(board, end.nextCell, side);
          c && IsGridCell(board.GetCellData(*c)) && !Contains(end.cells, *c))
        ++fedCells;
    // One that ends the chain feeds its cells but no later pipe: worth it on a
    // board with no fed weapon yet, hardly afterwards.
    if (fedCells > 0) worth += 3 * fedCells + (continues || !armed ? 10 : 0);
  }
  return worth;
}

// The empty fed cell with the most feeding pipes (they speed the weapon up),
// never the cell the chain must grow into.
std::optional<int> BestFreeFedCell(const BoardController& board, const ChainEnd* end) {
  std::optional<int> best;
  size_t bestFeeds = 0;
  for (const auto& [id, cell] : board.boardCells) {
    if (!IsFedCell(cell.get()) || !IsFreeGridCell(cell.get())) continue;
    if (end && id == end->nextCell) continue;
    if (!best || cell->weaponPipes.size() > bestFeeds) best = id, bestFeeds = cell->weaponPipes.size();
  }
  return best;
}

}  // namespace

std::optional<ChainEnd> FindChainEnd(const BoardController& board) {
  const Pipe* source = nullptr;
  int sourceCell = -1;
  for (const auto& [id, cell] : board.boardCells)
    if (cell->cellType == BoardCellType::Init)
      if (auto* p = dynamic_cast<const Pipe*>(cell->Building())) source = p, sourceCell = id;
  if (!source || source->pipeEdgeLocations.empty()) return std::nullopt;

  ChainEnd end;
  end.cells.push_back(sourceCell);
  int current = sourceCell;
  Location out = source->pipeEdgeLocations[0];
  for (;;) {
    const std::optional<int> next = Neighbour(board, current, out);
    const BoardCellData* cell = next ? board.GetCellData(*next) : nullptr;
    const auto* pipe = cell ? dynamic_cast<const Pipe*>(cell->Building()) : nullptr;
    const Location entry = Enums::GetReverseLocation(out);
    if (!pipe || pipe->pipeEdgeLocations.size() < 2 || Contains(end.cells, *next) ||
        !pipe->EdgeLocationsIncludes(entry)) {
      end.lastCell = current;
      end.nextCell = IsFreeGridCell(cell) ? *next : -1;
      return end;
    }
    out = pipe->pipeEdgeLocations[0] == entry ? pipe->pipeEdgeLocations[1] : pipe->pipeEdgeLocations[0];
    current = *next;
    end.cells.push_back(current);
  }
}

std::optional<BoardMove> PlanNextMove(const BoardController& board, const BuildingShopController& shop,
                                      int coins, int rerollReserve) {
  if (std::optional<BoardMove> merge = BoardMerge(board)) return merge;

  const std::optional<ChainEnd> end = FindChainEnd(board);
  const std::optional<int> fedCell = BestFreeFedCell(board, end ? &*end : nullptr);
  std::optional<BoardMove> weaponOnFreeCell, weaponPipe, plainPipe, weaponOnStack, weaponOnBench;
  const std::optional<int> benchCell = BenchCell(board, end ? &*end : nullptr);
  int weaponPipeWorth = 0, plainPipeWorth = 0;
  bool anythingUseful = false;
  const auto weapons = PlacedWeapons(board);
  const bool armed = std::any_of(weapons.begin(), weapons.end(),
                                 [&](const auto& w) { return IsFedCell(board.GetCellData(w.first)); });
  for (const auto& offer : shop.currentBuildings) {
    const Building* b = offer.building.TryGet();
    if (!b) continue;
    const int cost = b->Cost();
    if (const auto* weapon = dynamic_cast<const Weapon*>(b)) {
      if (fedCell) {
        anythingUseful = true;
        if (cost <= coins && !weaponOnFreeCell)
          weaponOnFreeCell = BoardMove{BoardMove::Kind::Buy, offer.slotIndex, -1, *fedCell};
      }
      for (const auto& [cell, placed] : weapons) {
        const bool fed = IsFedCell(board.GetCellData(cell));
        if (fed && placed->AcceptsOnStack(*weapon)) {
          anythingUseful = true;
          if (cost <= coins && !weaponOnStack)
            weaponOnStack = BoardMove{BoardMove::Kind::Buy, offer.slotIndex, -1, cell};
        }
        // One of a fed weapon's kind waits aside for its equals, to grow the stack.
        if (fed && benchCell && HaveSameShooterKind(*placed, *weapon) && cost <= coins && !weaponOnBench)
          weaponOnBench = BoardMove{BoardMove::Kind::Buy, offer.slotIndex, -1, *benchCell};
      }
    } else if (const auto* pipe = dynamic_cast<const Pipe*>(b); pipe && end) {
      const int worth = PipeWorth(board, *end, *pipe, armed);
      if (worth <= 0) continue;
      if (pipe->IsWeaponPipe()) {
        anythingUseful = true;
        if (cost <= coins && worth > weaponPipeWorth)
          weaponPipeWorth = worth, weaponPipe = BoardMove{BoardMove::Kind::Buy, offer.slotIndex, -1, end->nextCell};
      } else if (coins - cost >= (armed ? kPlainPipeReserve : kUnarmedPipeReserve) && worth > plainPipeWorth) {
        // A plain pipe only carries the liquid on: never at the cost of the weapon
        // pipe and weapon still to come.
        anythingUseful = true;
        plainPipeWorth = worth, plainPipe = BoardMove{BoardMove::Kind::Buy, offer.slotIndex, -1, end->nextCell};
      }
    }
  }
  if (weaponOnFreeCell) return weaponOnFreeCell;
  if (weaponPipe) return weaponPipe;
  if (weaponOnStack) return weaponOnStack;
  if (plainPipe) return plainPipe;
  if (weaponOnBench) return weaponOnBench;
  // Something worth buying is on offer but dear: keep the coins for it.
  if (anythingUseful) return std::nullopt;
  // Unarmed, the wave cannot start at all: no coins are kept back then.
  if (coins - shop.PriceInForce() >= (armed ? rerollReserve : 0))
    return BoardMove{BoardMove::Kind::Reroll, -1, -1, -1};
  return std::nullopt;
}

}  // namespace pg
