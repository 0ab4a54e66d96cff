/*
 * Answers the board tutorials' questions about pieces and cells from the live game controllers.
 * Nothing is cached: a call fetches the controller it needs, and a missing one gives an empty
 * result, false or no action. Pieces are named by a 64-bit key made from the object's handle. Find
 * turns a key back into a Building by walking the children of the shop's spawn parent, so a caller
 * may go on holding the key of a piece that is gone.
 */
#include "game/scene/scene_tutorial_board.h"

#include "engine/object/game_object.h"
#include "game/board/board_cell.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/board/pipe.h"
#include "game/core/currency_type.h"
#include "game/progression/currency_controller.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

GameObject* PiecesParent() {
  BuildingShopController* shop = BuildingShopController::Instance();
  return shop ? shop->buildingSpawnParent.get() : nullptr;
}

// A piece marked for destruction can still be among the children, so it is treated as gone. Null
// passes through, for children without a Building.
Building* Live(Building* b) { return b && !b->gameObject().destroyPending() ? b : nullptr; }

// A Building that is not a Pipe counts as a Weapon, so a new kind of building needs its own test
// before the last return.
TutorialPieceKind KindOf(const Building& b) {
  if (const auto* pipe = dynamic_cast<const Pipe*>(&b)) {
    switch (pipe->pipeType) {
      case PipeType::Weapon:
        return TutorialPieceKind::WeaponPipe;
      case PipeType::Init:
        return TutorialPieceKind::SourcePipe;
      default:
        return TutorialPieceKind::NormalPipe;
    }
  }
  return TutorialPieceKind::Weapon;
}

// A new event kind needs its case here: Subscribe and Unsubscribe dereference the result.
Event<Building*>* EventOf(Building& b, TutorialPieceEvent event) {
  switch (event) {
    case TutorialPieceEvent::DragStart:
      return &b.onDragStart;
    case TutorialPieceEvent::DragEnd:
      return &b.onDragEnd;
    case TutorialPieceEvent::Switch:
      return &b.onSwitch;
  }
  return nullptr;
}

TutorialPiece Describe(const Building& b) {
  return {SceneTutorialBoard::KeyOf(b), KindOf(b), b.ID, b.purchased, b.cellIndex, b.transform().position()};
}

}  // namespace

uint64_t SceneTutorialBoard::KeyOf(const Building& building) {
  const Handle h = building.handle();
  // Slot in the upper half, generation in the lower: slot 3 with generation 7 gives 3 * 2^32 + 7 =
  // 12884901895. The cast comes first because shifting a 32-bit value by 32 is undefined.
  return (static_cast<uint64_t>(h.slot) << 32) | h.generation;
}

Building* SceneTutorialBoard::Find(uint64_t key) const {
  GameObject* parent = PiecesParent();
  if (!parent) return nullptr;
  for (Transform* child : parent->transform().children())
    if (Building* b = Live(child->gameObject().GetComponent<Building>()); b && KeyOf(*b) == key) return b;
  return nullptr;
}

std::vector<TutorialPiece> SceneTutorialBoard::Pieces() const {
  std::vector<TutorialPiece> pieces;
  if (GameObject* parent = PiecesParent())
    for (Transform* child : parent->transform().children())
      if (Building* b = Live(child->gameObject().GetComponent<Building>())) pieces.push_back(Describe(*b));
  return pieces;
}

std::optional<TutorialPiece> SceneTutorialBoard::Piece(uint64_t key) const {
  if (Building* b = Find(key)) return Describe(*b);
  return std::nullopt;
}

void SceneTutorialBoard::SetLocked(uint64_t key, bool locked) {
  if (Building* b = Find(key)) b->ForceToggleIsNonInteractable(locked);
}

EventToken SceneTutorialBoard::Subscribe(uint64_t key, TutorialPieceEvent event,
                                         std::function<void()> listener) {
  Building* b = Find(key);
  if (!b) return {};
  // The wrapper owns the moved listener and drops the Building argument. The token belongs to this
  // one event of this one piece, so Unsubscribe needs the same key and event.
  return EventOf(*b, event)->Subscribe([listener = std::move(listener)](Building*) { listener(); });
}

// Does nothing once the piece is gone, since the event is a member of the piece.
void SceneTutorialBoard::Unsubscribe(uint64_t key, TutorialPieceEvent event, EventToken token) {
  if (Building* b = Find(key)) EventOf(*b, event)->Unsubscribe(token);
}

std::vector<int> SceneTutorialBoard::CellIds() const {
  std::vector<int> ids;
  if (const BoardController* board = BoardController::Instance())
    for (const auto& [id, cell] : board->boardCells) ids.push_back(id);
  return ids;
}

bool SceneTutorialBoard::HasCell(int cell) const {
  const BoardController* board = BoardController::Instance();
  return board && board->GetCellData(cell);
}

bool SceneTutorialBoard::IsAvailable(int cell) const {
  const BoardController* board = BoardController::Instance();
  const BoardCellData* data = board ? board->GetCellData(cell) : nullptr;
  return data && data->IsAvailable();
}

void SceneTutorialBoard::ForceToggleIsAvailable(int cell, bool open) {
  const BoardController* board = BoardController::Instance();
  if (BoardCellData* data = board ? board->GetCellData(cell) : nullptr) data->ForceToggleIsAvailable(open);
}

void SceneTutorialBoard::ToggleTutorialHighlight(int cell, bool on) {
  const BoardController* board = BoardController::Instance();
  // A cell can have data but no view; then there is nothing to highlight.
  if (BoardCellData* data = board ? board->GetCellData(cell) : nullptr)
    if (BoardCell* view = data->Cell()) view->ToggleTutorialHighlight(on);
}

std::optional<Vec3> SceneTutorialBoard::CellPosition(int cell) const {
  const BoardController* board = BoardController::Instance();
  const BoardCellData* data = board ? board->GetCellData(cell) : nullptr;
  if (!data) return std::nullopt;
  // The view's world position wins. A cell without a view falls back to its data's x and y at z 0.
  if (const BoardCell* view = data->Cell()) return view->transform().position();
  return Vec3{data->position.x, data->position.y, 0};
}

// The key leads back through Find only while the building is a child of the shop's spawn parent.
std::optional<uint64_t> SceneTutorialBoard::Occupant(int cell) const {
  const BoardController* board = BoardController::Instance();
  const BoardCellData* data = board ? board->GetCellData(cell) : nullptr;
  if (const Building* b = data ? data->Building() : nullptr) return KeyOf(*b);
  return std::nullopt;
}

std::optional<int> SceneTutorialBoard::WaterCellNeighbour() const {
  const BoardController* board = BoardController::Instance();
  const BoardCellData* water = board ? board->GetWaterCellNeighbour() : nullptr;
  if (!water) return std::nullopt;
  // The board hands out the cell's data without its id, so the id is found by comparing addresses.
  // A non-null water implies a non-null board.
  for (const auto& [id, cell] : board->boardCells)
    if (cell.get() == water) return id;
  return std::nullopt;
}

void SceneTutorialBoard::SetDragDisabled(bool disabled) {
  if (DraggingController* drag = DraggingController::Instance()) drag->ToggleDisableDrag(disabled);
}

bool SceneTutorialBoard::CanAffordReroll() const {
  const BuildingShopController* shop = BuildingShopController::Instance();
  const CurrencyController* bank = CurrencyController::Instance();
  // An exact match is enough: 10 coins pay a price of 10.
  return shop && bank && bank->GetAmount(CurrencyType::Coin) >= shop->PriceInForce();
}

}  // namespace pg
