#pragma once
// BoardController: the board of the running battle. Builds the grid from a layout
// (one view and one record per cell, the liquid source, three shop-slot cells and
// the trash cell), answers cell queries, decides where a held building may land,
// keeps each cell's occupant and raises the two board events. Cells are kept by
// id; every board-wide search walks them in id order.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "game/board/board_cell_data.h"
#include "game/core/enums.h"
#include "game/core/mono_singleton.h"

namespace pg {

class BoardCell;
struct BoardDataSO;
class Building;
class Pipe;

class BoardController final : public MonoSingleton<BoardController> {
 public:
  const BoardDataSO* currentBoardData = nullptr;
  Ref<GameObject> cellPrefab;  // template carrying a BoardCell
  Ref<GameObject> cellParent;
  Vec2 boardCenterPosition{0, 0};
  float cellSpace = 1;
  float additionalYSpacing = 0.12f;
  // [0] hover marker for an allowed drop, [1] its extension piece; sprite names.
  std::array<std::string, 2> selectionSprites;
  std::array<std::string, 2> selectionSpritesError;
  std::map<int, std::shared_ptr<BoardCellData>> boardCells;
  Ref<Building> activeDraggableBuilding;
  Event<> OnBuildingInteraction;
  Event<> OnBuildingInteractionAftermath;
  float cellScaleTime = 0.15f;
  float cellBetweenDelay = 0.04f;
  float waterScaleTime = 0.25f;
  Ease cellEase = Ease::OutBack;
  Ease waterEase = Ease::OutBack;
  std::vector<Ref<GameObject>> _cellsToAnimate;
  Ref<GameObject> _waterToAnimate;
  bool disableTrash = false;
  // Hover bookkeeping; both survive between drags (and, harmlessly, rebuilds).
  std::shared_ptr<BoardCellData> lastUpdateCellAvailable;
  std::shared_ptr<BoardCellData> vibrationCache;

  void InstantiateBoard(const BoardDataSO* boardData);

  BoardCellData* GetCellData(std::optional<int> index) const;
  BoardCellData* GetNeighbourCellData(int index, Enums::Location location) const;
  BoardCellData* GetWaterCellNeighbour() const;
  std::vector<BoardCellData*> GetAllBoardCellData() const;
  // The cell nearest to a point (ties to the lower id); -1 without cells. Bought
  // buildings never consider shop slots, offers never consider the trash.
  int GetClosestAvailableCellIndex(Vec2 targetPosition, bool purchased) const;

  void ForceBuildingPlacement(int index, Building* building);
  void OnBuildingPlaced(Building* building, int index);
  void OnBuildingRemoved(int index);
  void InvokeBuildingInteractionAftermath() { OnBuildingInteractionAftermath.Raise(); }

  // Shows the merge hint on every stack `dragging` could merge onto; hides them all for null.
  void EnableStackAnimationForAllStackableWeapons(Building* dragging);
  bool HasBoardActiveWeapons() const;

  // Hover: which cell a drop of `building` at `targetPosition` would go to, and
  // whether it is accepted. Redraws the hover marker when the nearest cell changes.
  bool UpdateCellAvailable(Building* building, Vec2 targetPosition, int& index,
                           int& closestIndexCommitTracking, bool& isSwitching);
  void ResetAllCellAvailable();

  // Weapon cells: the neighbours of cell `cellIndex` on the given sides list (or
  // drop) the pipe standing there.
  void SetWeaponCellData(int cellIndex, const std::vector<Enums::Location>& locations);
  void UnSetWeaponCellData(int cellIndex, Pipe* pipe, const std::vector<Enums::Location>& locations);
  // Tells every placed weapon its filled feeding pipes, then raises the aftermath.
  void UpdateAllWeaponPipes();

  // Empties every pipe on the board whose cell id is not in `skip`.
  void ResetAllNoneConnectedBuildingLiquid(const std::unordered_set<int>& skip);

 protected:
  void OnInitialized() override {}

 private:
  Vec2 GridPosition(int column, int row, int width, int height) const;
  void RevealBoard();
  std::shared_ptr<BoardCellData> Record(int index) const;
  Transient<Sequence> revealSequence_;
};

}  // namespace pg
