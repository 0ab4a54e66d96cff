#pragma once
// BoardCellData: one cell of the board (grid, shop slot or trash): its type, its
// occupant, its grid neighbours and the weapon pipes feeding it. Owned by the
// board's cell table; a destroyed occupant or pipe counts as absent.
#include <optional>
#include <vector>

#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "game/content/board_cell_type.h"
#include "game/board/neighbor_cell.h"

namespace pg {

class BoardCell;
class Building;
class Pipe;

class BoardCellData {
 public:
  // Height of one weapon stack step: a building resting on a stack sits on top of it.
  static constexpr float kStackStep = 0.15f;

  BoardCellData(BoardCell* cell, BoardCellType cellType, Vec2 position);

  bool available = false;
  bool forceUnavailable = false;
  Vec2 position;
  BoardCellType cellType;
  Ref<BoardCell> cell;
  Ref<pg::Building> building;
  std::vector<NeighborCell> neighbors;
  std::vector<Ref<Pipe>> weaponPipes;
  // The building flying to this cell between its drop and its landing; while it
  // is alive no other building may be dropped here.
  Ref<pg::Building> reservedBy;

  BoardCell* Cell() const { return cell.TryGet(); }
  BoardCellType CellType() const { return cellType; }
  // The occupant, or null when there is none or it is destroyed (or about to be).
  pg::Building* Building() const;

  // Whether the building held by the pointer could be dropped here.
  bool IsAvailable() const;
  // Where a building resting here stands (raised on a weapon stack).
  Vec2 Position() const;
  Vec2 SimplePosition() const { return position; }

  void AddBuilding(pg::Building* incoming);
  void RemoveBuilding();

  // Reserves the cell for a building in flight to it (cleared when it lands here).
  void Reserve(pg::Building* incoming);
  // Reserved for a living building other than `other`.
  bool IsReservedAgainst(const pg::Building* other) const;

  void AddWeaponCellData(Pipe* pipe);
  void RemoveWeaponCellData(Pipe* pipe);
  const std::vector<Ref<Pipe>>& GetWeaponCells() const { return weaponPipes; }
  // Lists or drops a feeding pipe, then turns the cell Weapon (some pipe left) or
  // Normal (none), whatever it was, and shows or hides its weapon-cell icon.
  void SetWeaponType(Pipe* pipe, bool active);

  void AddNeighbor(NeighborCell neighbor) { neighbors.push_back(neighbor); }
  const std::vector<NeighborCell>& GetNeighbors() const { return neighbors; }
  std::optional<int> GetNeighborIndex(Enums::Location location) const;

  // Tutorial lock: false locks the cell against every building, true opens it.
  void ForceToggleIsAvailable(bool toggle);

 private:
  void PruneDeadPipes();
};

}  // namespace pg
