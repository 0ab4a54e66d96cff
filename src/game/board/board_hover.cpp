// BoardController: the hover of a held building and the weapon-cell bookkeeping.
#include "game/board/board_cell.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/board/pipe.h"
#include "game/effects/vibrations.h"

namespace pg {

// The return value alone says whether a drop is accepted, so callers may act on index only when it
// is true; closestIndexCommitTracking also names a refusing cell. Over a refusing cell 7 the first
// call gives 7 and 7, the next -1 and 7, both with false.
bool BoardController::UpdateCellAvailable(Building* building, Vec2 targetPosition, int& index,
                                          int& closestIndexCommitTracking, bool& isSwitching) {
  isSwitching = false;
  index = -1;
  closestIndexCommitTracking = -1;
  if (!building) return false;
  const int c = GetClosestAvailableCellIndex(targetPosition, building->purchased);
  std::shared_ptr<BoardCellData> cell = Record(c);
  if (!cell) return false;

  // The last cell felt is remembered apart from the marker's cell, so holding still over one cell
  // vibrates once and not on each call.
  if (cell != vibrationCache) {
    Vibrations::VibrateSoft();
    vibrationCache = cell;
  }
  BuildingShopController* shop = BuildingShopController::Instance();

  // A shop slot refuses the drop, so an offer let go here flies back to its resting place
  // unbought.
  if (cell->cellType == BoardCellType::Shop) {
    lastUpdateCellAvailable = cell;
    ResetAllCellAvailable();
    index = closestIndexCommitTracking = c;
    return false;
  }
  // With disableTrash set, the trash cell falls through to the ordinary checks below.
  if (cell->cellType == BoardCellType::Trash && !disableTrash) {
    index = closestIndexCommitTracking = c;
    lastUpdateCellAvailable = cell;
    ResetAllCellAvailable();
    if (shop) shop->OpenTrash(building);
    return true;
  }
  // Leaving the trash has to clear isHoveringTrash, because the landing sells a building that
  // still carries it.
  if (building->isHoveringTrash && shop) shop->CloseTrash(building);

  // A swap sends the occupant to the held building's old cell, so the held one must be bought: an
  // offer's old cell is a shop slot. A cell that reports itself available skips this and takes a
  // plain drop.
  Building* occupant = cell->Building();
  // A cell with a building in flight to it takes no swap either.
  if (occupant && building->purchased && !occupant->isNonInteractable && !occupant->isForceNoneInteractable &&
      !cell->IsAvailable() && !cell->forceUnavailable && !cell->IsReservedAgainst(building)) {
    isSwitching = true;
    index = closestIndexCommitTracking = c;
    lastUpdateCellAvailable = cell;
    ResetAllCellAvailable();
    if (BoardCell* view = cell->Cell()) view->SetCellSelection(true, false, 0);
    return true;
  }

  const bool accepted = cell->IsAvailable();
  // The marker is already drawn for this cell; only the answer is refreshed, since availability
  // can change while the pointer rests.
  if (cell == lastUpdateCellAvailable) {
    index = accepted ? c : -1;
    closestIndexCommitTracking = c;
  } else {
    lastUpdateCellAvailable = cell;
    ResetAllCellAvailable();
    index = closestIndexCommitTracking = c;
    if (BoardCell* view = cell->Cell()) view->SetCellSelection(accepted, false, 0);
  }
  return accepted;
}

void BoardController::ResetAllCellAvailable() {
  for (auto& [id, record] : boardCells)
    if (BoardCell* view = record->Cell()) view->ResetCellSelection();
}

void BoardController::SetWeaponCellData(int cellIndex, const std::vector<Enums::Location>& locations) {
  BoardCellData* cell = GetCellData(cellIndex);
  if (!cell) return;
  auto* pipe = dynamic_cast<Pipe*>(cell->Building());
  if (!pipe) return;
  for (Enums::Location side : locations)
    if (BoardCellData* n = GetCellData(cell->GetNeighborIndex(side))) n->SetWeaponType(pipe, true);
}

// The pipe comes from the caller and not from the cell, so its marks can still be dropped once the
// cell has lost its occupant.
void BoardController::UnSetWeaponCellData(int cellIndex, Pipe* pipe,
                                          const std::vector<Enums::Location>& locations) {
  BoardCellData* cell = GetCellData(cellIndex);
  if (!cell) return;
  for (Enums::Location side : locations)
    if (BoardCellData* n = GetCellData(cell->GetNeighborIndex(side))) n->SetWeaponType(pipe, false);
}

void BoardController::UpdateAllWeaponPipes() {
  for (auto& [id, record] : boardCells) {
    Building* fed = record->Building();
    if (!fed) continue;
    // An empty list is passed on as well; that is how a weapon learns that its last filled pipe
    // has drained.
    std::vector<Pipe*> filled;
    for (const Ref<Pipe>& p : record->weaponPipes)
      if (Pipe* pipe = p.TryGet(); pipe && pipe->GetLiquidState() == Pipe::LiquidState::Filled)
        filled.push_back(pipe);
    fed->OnFeedChanged(filled);
  }
  OnBuildingInteractionAftermath.Raise();
}

}  // namespace pg
