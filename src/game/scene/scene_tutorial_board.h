#pragma once
// SceneTutorialBoard: the board tutorials' view of the real board, the shop's
// pieces (the children of the shop's spawn parent) and the drag switch.
#include "engine/object/component.h"
#include "game/tutorials/tutorial_board.h"

namespace pg {

class Building;

class SceneTutorialBoard final : public ComponentOf<SceneTutorialBoard>, public TutorialBoard {
 public:
  std::vector<TutorialPiece> Pieces() const override;
  std::optional<TutorialPiece> Piece(uint64_t key) const override;
  void SetLocked(uint64_t key, bool locked) override;
  EventToken Subscribe(uint64_t key, TutorialPieceEvent event, std::function<void()> listener) override;
  void Unsubscribe(uint64_t key, TutorialPieceEvent event, EventToken token) override;

  std::vector<int> CellIds() const override;
  bool HasCell(int cell) const override;
  bool IsAvailable(int cell) const override;
  void ForceToggleIsAvailable(int cell, bool open) override;
  void ToggleTutorialHighlight(int cell, bool on) override;
  std::optional<Vec3> CellPosition(int cell) const override;
  std::optional<uint64_t> Occupant(int cell) const override;
  std::optional<int> WaterCellNeighbour() const override;

  void SetDragDisabled(bool disabled) override;
  bool CanAffordReroll() const override;

  static uint64_t KeyOf(const Building& building);

 private:
  Building* Find(uint64_t key) const;
};

}  // namespace pg
