/*
 * Decides whether a cell can take a building and tracks the pipes that feed it. A building in
 * flight holds the cell through Reserve until AddBuilding records its landing. IsAvailable
 * combines the lock, that reservation and the occupant with the building the board reports as
 * held, so its answer changes with what is being dragged.
 */
#include "game/board/board_cell_data.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "game/board/board_cell.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/pipe.h"

namespace pg {

BoardCellData::BoardCellData(BoardCell* cell_, BoardCellType cellType_, Vec2 position_)
    : available(cellType_ == BoardCellType::Normal), position(position_), cellType(cellType_), cell(cell_) {}

// A building marked for destruction can still be reached through its Ref, so the pending flag is
// checked too; otherwise it would go on occupying the cell.
Building* BoardCellData::Building() const {
  pg::Building* b = building.TryGet();
  if (!b || b->gameObject().destroyPending()) return nullptr;
  return b;
}

void BoardCellData::Reserve(pg::Building* incoming) { reservedBy = incoming; }

bool BoardCellData::IsReservedAgainst(const pg::Building* other) const {
  pg::Building* r = reservedBy.TryGet();
  return r && !r->gameObject().destroyPending() && r != other;
}

bool BoardCellData::IsAvailable() const {
  if (forceUnavailable) return false;
  BoardController* board = BoardController::Instance();
  pg::Building* held = board ? board->activeDraggableBuilding.TryGet() : nullptr;
  // The held building's own reservation does not block it. With nothing held, any living
  // reservation does.
  if (IsReservedAgainst(held)) return false;
  pg::Building* occupant = Building();
  if (!occupant) return available;
  return held && occupant->AcceptsOnStack(*held);
}

// On a stack of height 2 at y = 1 the result is 1 + 3 * 0.15 = 1.45.
Vec2 BoardCellData::Position() const {
  if (const pg::Building* b = Building(); b && b->IsStackable())
    return {position.x, position.y + static_cast<float>(b->StackHeight() + 1) * kStackStep};
  return position;
}

void BoardCellData::AddBuilding(pg::Building* incoming) {
  // Another building's landing leaves the reservation in place.
  if (reservedBy.TryGet() == incoming) reservedBy.reset();
  const bool incomingStacks = incoming && incoming->IsStackable();
  available = incomingStacks;
  if (cellType == BoardCellType::Shop) {
    building = incoming;
    return;
  }
  pg::Building* occupant = Building();
  // The last test keeps a building added again to its own cell from being stacked on itself.
  if (occupant && occupant->IsStackable() && incomingStacks && occupant != incoming) {
    // A merge: the occupant stays and the dropped one removes itself after landing.
    available = occupant->TakeOnStack(*incoming);
  } else {
    building = incoming;
  }
  // Comes last so that the lock also overrides what a merge returned.
  if (forceUnavailable) available = false;
}

void BoardCellData::RemoveBuilding() {
  building.reset();
  available = true;
}

void BoardCellData::PruneDeadPipes() {
  std::erase_if(weaponPipes, [](const Ref<Pipe>& p) { return !p; });
}

void BoardCellData::AddWeaponCellData(Pipe* pipe) {
  PruneDeadPipes();
  // A pipe listed twice would still count as feeding the cell after one removal.
  if (std::find(weaponPipes.begin(), weaponPipes.end(), pipe) == weaponPipes.end())
    weaponPipes.emplace_back(pipe);
}

void BoardCellData::RemoveWeaponCellData(Pipe* pipe) {
  PruneDeadPipes();
  auto it = std::find(weaponPipes.begin(), weaponPipes.end(), pipe);
  if (it != weaponPipes.end()) weaponPipes.erase(it);
}

void BoardCellData::SetWeaponType(Pipe* pipe, bool active) {
  if (active)
    AddWeaponCellData(pipe);
  else
    RemoveWeaponCellData(pipe);
  // With two pipes listed, removing one keeps the cell a Weapon cell and plays the icon's pop-in
  // again.
  bool fed = !weaponPipes.empty();
  cellType = fed ? BoardCellType::Weapon : BoardCellType::Normal;
  if (BoardCell* view = Cell()) view->ToggleWeaponCellIcon(fed);
}

std::optional<int> BoardCellData::GetNeighborIndex(Enums::Location location) const {
  for (const NeighborCell& n : neighbors)
    if (n.location == location) return n.id;
  return std::nullopt;
}

void BoardCellData::ForceToggleIsAvailable(bool toggle) {
  forceUnavailable = !toggle;
  available = toggle;
}

}  // namespace pg
