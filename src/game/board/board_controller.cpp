/*
 * Builds the table of cells from board data and answers lookups by cell index. InstantiateBoard
 * creates the grid, links neighbours, places the source pipe, adds the shop and trash cells and
 * then starts the reveal. Later placements and removals go through OnBuildingPlaced and
 * OnBuildingRemoved, which update the table before raising OnBuildingInteraction. Grid ids,
 * neighbour links and shop ids all rest on the same row-by-row numbering, so a change to it must
 * reach all three.
 */
#include "game/board/board_controller.h"

#include <limits>

#include "engine/log/log.h"
#include "engine/object/scene.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/board_cell.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/board/pipe.h"
#include "game/content/board_data.h"
#include "game/content/prefab_holder.h"
#include "game/core/tov_log.h"
#include "game/flow/game_controller.h"

namespace pg {
namespace {

// Sides in the order their neighbours are listed, with the grid step toward each.
struct SideStep {
  Enums::Location side;
  int dc, dr;
};
// Row 0 is the bottom row, because GridPosition adds to y as the row grows; Top is therefore a
// step of +1.
constexpr SideStep kNeighbourOrder[] = {
    {Enums::Location::Bottom, 0, -1},
    {Enums::Location::Left, -1, 0},
    {Enums::Location::Top, 0, 1},
    {Enums::Location::Right, 1, 0},
};

// The seconds over which all cell reveals start, whatever the board's size.
constexpr float kRevealSpread = 0.5f;

}  // namespace

// Centres the grid on boardCenterPosition. With 5 columns, a cellSpace of 2 and a centre at x = 0,
// column 0 lies at -4 and column 4 at 4. The additional spacing widens rows only.
Vec2 BoardController::GridPosition(int column, int row, int width, int height) const {
  float rowSpace = cellSpace + additionalYSpacing;
  float x = boardCenterPosition.x - cellSpace * static_cast<float>(width - 1) / 2 +
            cellSpace * static_cast<float>(column);
  float y = boardCenterPosition.y - rowSpace * static_cast<float>(height - 1) / 2 +
            rowSpace * static_cast<float>(row);
  return {x, y};
}

void BoardController::InstantiateBoard(const BoardDataSO* boardData) {
  GameController* game = GameController::Instance();
  // With no GameController the trash stays enabled.
  disableTrash = game && game->currentLevelIndex == 0;
  log::Info(disableTrash ? "True" : "False", this);
  if (!boardData) {
    log::Error("BoardData is null. Cannot instantiate board.", this);
    return;
  }
  currentBoardData = boardData;
  boardCells.clear();
  _cellsToAnimate.clear();
  _waterToAnimate.reset();

  Scene& scene = *gameObject().scene();
  const int width = boardData->Width;
  const int height = boardData->Height;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      // On a board 5 wide, column 2 of row 1 has id 7.
      const int id = r * width + c;
      // A layout short of cells (the loader refuses those) reads as rock past its end.
      const BoardCellType type = static_cast<size_t>(id) < boardData->cells.size()
                                     ? boardData->cells[static_cast<size_t>(id)]
                                     : BoardCellType::None;
      const Vec2 pos = GridPosition(c, r, width, height);
      BoardCell* view = nullptr;
      if (GameObject* prefab = cellPrefab.get()) {
        GameObject& copy = scene.Instantiate(*prefab, cellParent.get());
        copy.transform().SetPosition({pos, 0});
        copy.transform().SetRotation(Quat::Identity());
        view = copy.GetComponent<BoardCell>();
        if (view) {
          view->SetData(id, type == BoardCellType::Normal);
          if (type == BoardCellType::None) view->EnableRock();
        }
        copy.SetName(fmt::format("Board Cell [{0}] ({1})", id, EnumName(type)));
        // Scale 0 hides the view until RevealBoard grows it.
        copy.transform().SetLocalScale({0, 0, 0});
        _cellsToAnimate.emplace_back(&copy);
      }
      // The record is made even when there is no prefab to show it, so lookups and placement do
      // not depend on a view; it then carries a null one.
      boardCells[id] = std::make_shared<BoardCellData>(view, type, pos);
    }
  }

  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      BoardCellData& record = *boardCells[r * width + c];
      for (const SideStep& s : kNeighbourOrder) {
        int nc = c + s.dc;
        int nr = r + s.dr;
        // Cells on the border list fewer neighbours: on a board of 2 by 2 or more, id 0 has just
        // Top and Right. A missing side later reads as no index.
        if (nc >= 0 && nc < width && nr >= 0 && nr < height)
          record.AddNeighbor(NeighborCell(nr * width + nc, s.side));
      }
    }
  }

  int sourceId = -1;
  for (auto& [id, record] : boardCells) {
    if (record->cellType == BoardCellType::Init) {
      sourceId = id;
      break;
    }
  }
  // Leaving here, or below for want of a pipe, skips the shop and trash cells and the reveal, so
  // the views stay at scale 0.
  if (sourceId < 0) {
    TovLog::LogError("No water cell found in board!", this);
    return;
  }
  PrefabHolder* prefabs = PrefabHolder::Instance();
  const PipeTemplate* sourceTemplate =
      prefabs ? prefabs->GetPipe(Pipe::PipeType::Init, boardData->waterExitLocation) : nullptr;
  GameObject* sourceObject = sourceTemplate ? sourceTemplate->object.get() : nullptr;
  const Pipe* sourcePipe = sourceObject ? sourceObject->GetComponent<Pipe>() : nullptr;
  if (!sourcePipe) {
    TovLog::LogError("Can't spawn Init pipe!", this);
    return;
  }
  BuildingShopController* shop = BuildingShopController::Instance();
  GameObject* spawnParent = shop ? shop->buildingSpawnParent.get() : nullptr;
  Pipe* source = scene.Instantiate(*sourcePipe, spawnParent);
  source->transform().SetPosition({boardCells[sourceId]->Position(), 0});
  source->transform().SetRotation(Quat::Identity());
  source->Init();
  // Goes around OnBuildingPlaced, so listeners hear no interaction while the board is still being
  // built.
  ForceBuildingPlacement(sourceId, source);
  // Hidden like the cells; its growth is scheduled after theirs.
  source->transform().SetLocalScale({0, 0, 0});
  _waterToAnimate = &source->gameObject();

  // The shop slots and the trash are cells too, outside the grid.
  const int gridCount = width * height;
  std::vector<int> shopIndexes;
  if (shop) {
    for (size_t i = 0; i < shop->pipeShopSlots.size(); ++i) {
      // A slot without an object still gets a record, at a default position, which keeps the ids
      // in step with the slot numbers.
      GameObject* slot = shop->pipeShopSlots[i].get();
      Vec2 pos = slot ? slot->transform().position().xy() : Vec2{};
      // On a board of 5 by 4 with three slots, the grid has ids 0 to 19, the shop 20 to 22 and the
      // trash 23.
      int id = gridCount + static_cast<int>(i);
      boardCells[id] = std::make_shared<BoardCellData>(nullptr, BoardCellType::Shop, pos);
      shopIndexes.push_back(id);
    }
    shop->SetShopIndexes(shopIndexes);
    GameObject* trash = shop->trashSlot.get();
    Vec2 trashPos = trash ? trash->transform().position().xy() : Vec2{};
    boardCells[gridCount + static_cast<int>(shop->pipeShopSlots.size())] =
        std::make_shared<BoardCellData>(nullptr, BoardCellType::Trash, trashPos);
  }
  RevealBoard();
}

void BoardController::RevealBoard() {
  const size_t n = _cellsToAnimate.size();
  // Twenty cells start 0.025 s apart, the last at 0.475 s, and the source pipe starts at 0.5 s
  // plus cellScaleTime, just after that cell is done. The test avoids dividing by zero on an empty
  // board.
  if (n > 0) cellBetweenDelay = kRevealSpread / static_cast<float>(n);
  // A reveal still running would otherwise scale its objects alongside the new one.
  revealSequence_.Kill();
  Sequence sequence = tween::MakeSequence();
  // A view destroyed in the meantime leaves a gap in the timing; the others keep their start
  // times.
  for (size_t i = 0; i < n; ++i)
    if (GameObject* view = _cellsToAnimate[i].TryGet())
      sequence.Insert(static_cast<float>(i) * cellBetweenDelay,
                      tween::Scale(view->transform(), Vec3::One(), cellScaleTime).SetEase(cellEase));
  if (GameObject* water = _waterToAnimate.TryGet())
    sequence.Insert(static_cast<float>(n) * cellBetweenDelay + cellScaleTime,
                    tween::Scale(water->transform(), Vec3::One(), waterScaleTime).SetEase(waterEase));
  revealSequence_ = sequence;
}

// Hands out shared ownership, so the caller's record outlives a rebuild of the board. Plain
// pointers from GetCellData may dangle once InstantiateBoard clears the table.
std::shared_ptr<BoardCellData> BoardController::Record(int index) const {
  auto it = boardCells.find(index);
  return it == boardCells.end() ? nullptr : it->second;
}

// Taking an optional lets the result of GetNeighborIndex be passed straight in, so a step off the
// grid ends as null without a separate check.
BoardCellData* BoardController::GetCellData(std::optional<int> index) const {
  if (!index) return nullptr;
  auto it = boardCells.find(*index);
  return it == boardCells.end() ? nullptr : it->second.get();
}

BoardCellData* BoardController::GetNeighbourCellData(int index, Enums::Location location) const {
  BoardCellData* cell = GetCellData(index);
  if (!cell) return nullptr;
  return GetCellData(cell->GetNeighborIndex(location));
}

// Null before a board is set, when it has no Init cell, or when the exit side points off the grid.
BoardCellData* BoardController::GetWaterCellNeighbour() const {
  if (!currentBoardData) return nullptr;
  for (auto& [id, record] : boardCells)
    if (record->cellType == BoardCellType::Init)
      return GetNeighbourCellData(id, currentBoardData->waterExitLocation);
  return nullptr;
}

std::vector<BoardCellData*> BoardController::GetAllBoardCellData() const {
  std::vector<BoardCellData*> all;
  all.reserve(boardCells.size());
  for (auto& [id, record] : boardCells) all.push_back(record.get());
  return all;
}

// Compares distance alone: occupied, reserved and rock cells compete too, so the index says
// nothing about whether a drop is allowed there. Purchased buildings skip shop cells and others
// skip the trash. The result is -1 when no cell qualifies, and a tie keeps the cell met first.
int BoardController::GetClosestAvailableCellIndex(Vec2 targetPosition, bool purchased) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (auto& [id, record] : boardCells) {
    if (purchased && record->cellType == BoardCellType::Shop) continue;
    if (!purchased && record->cellType == BoardCellType::Trash) continue;
    // Measured to the bare position, so a tall weapon stack does not shift its cell's distance.
    float d = Vec2::Distance(record->position, targetPosition);
    if (best < 0 || d < bestDistance) {
      best = id;
      bestDistance = d;
    }
  }
  return best;
}

// An unknown index or a null building changes nothing. Otherwise the cell and both indexes on the
// building are set together, so they agree.
void BoardController::ForceBuildingPlacement(int index, Building* building) {
  BoardCellData* cell = GetCellData(index);
  if (!cell || !building) return;
  cell->AddBuilding(building);
  building->cellIndex = index;
  building->cachedCellIndex = index;
}

// Listeners run after the table is updated and so find the new occupant. They are told even when
// the index matches no cell.
void BoardController::OnBuildingPlaced(Building* building, int index) {
  if (BoardCellData* cell = GetCellData(index)) cell->AddBuilding(building);
  OnBuildingInteraction.Raise();
}

void BoardController::OnBuildingRemoved(int index) {
  if (BoardCellData* cell = GetCellData(index)) cell->RemoveBuilding();
  OnBuildingInteraction.Raise();
}

// A null building turns the hints off on the stacks outside the shop. With a building, hints are
// only switched on, so those from an earlier drag last until a call with null.
void BoardController::EnableStackAnimationForAllStackableWeapons(Building* dragging) {
  for (auto& [id, record] : boardCells) {
    if (record->cellType == BoardCellType::Shop) continue;
    Building* stack = record->Building();
    if (!stack || !stack->IsStackable()) continue;
    if (!dragging) {
      stack->ShowStackHint(false);
    } else if (stack != dragging && stack->AcceptsOnStack(*dragging)) {
      stack->ShowStackHint(true);
    }
  }
}

// Building() filters out occupants about to be destroyed, so a dying weapon does not count.
bool BoardController::HasBoardActiveWeapons() const {
  for (auto& [id, record] : boardCells)
    if (const Building* b = record->Building(); b && b->IsFed()) return true;
  return false;
}

void BoardController::ResetAllNoneConnectedBuildingLiquid(const std::unordered_set<int>& skip) {
  for (auto& [id, record] : boardCells) {
    if (skip.contains(id)) continue;
    // The cast gives null for an empty cell as well as for a building that is not a pipe, so both
    // are passed over.
    if (auto* pipe = dynamic_cast<Pipe*>(record->Building())) pipe->ResetLiquid();
  }
}

}  // namespace pg
