#pragma once
// TutorialBoard: what the board tutorials reach of the board, the shop's pieces
// and the drag switch. The board lies above the tutorials, so the scene supplies
// this over the real board; tests supply a small fake. Pieces are the children
// of the buildings' parent in hierarchy order, named by a key that stays valid
// while the piece lives.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"

namespace pg {

enum class TutorialPieceKind { Weapon, WeaponPipe, NormalPipe, SourcePipe };
enum class TutorialPieceEvent { DragStart, DragEnd, Switch };

struct TutorialPiece {
  uint64_t key = 0;
  TutorialPieceKind kind = TutorialPieceKind::Weapon;
  std::string id;  // the building's ID
  bool purchased = false;
  int cellIndex = 0;
  Vec3 position;
};

class TutorialBoard {
 public:
  virtual ~TutorialBoard() = default;

  virtual std::vector<TutorialPiece> Pieces() const = 0;
  // None once the piece is gone (sold, stacked away, cleared).
  virtual std::optional<TutorialPiece> Piece(uint64_t key) const = 0;
  // A locked piece refuses to be lifted.
  virtual void SetLocked(uint64_t key, bool locked) = 0;
  // The listener runs on the piece's event; a token of 0 for a piece gone.
  virtual EventToken Subscribe(uint64_t key, TutorialPieceEvent event, std::function<void()> listener) = 0;
  virtual void Unsubscribe(uint64_t key, TutorialPieceEvent event, EventToken token) = 0;

  // Every cell of the board, shop slots and trash included.
  virtual std::vector<int> CellIds() const = 0;
  virtual bool HasCell(int cell) const = 0;
  virtual bool IsAvailable(int cell) const = 0;
  // true: force-open; false: closed until force-opened again or the board is rebuilt.
  virtual void ForceToggleIsAvailable(int cell, bool open) = 0;
  virtual void ToggleTutorialHighlight(int cell, bool on) = 0;  // nothing for a cell without a view
  virtual std::optional<Vec3> CellPosition(int cell) const = 0;
  virtual std::optional<uint64_t> Occupant(int cell) const = 0;
  // The cell next to the source pipe on the side of the level's water exit.
  virtual std::optional<int> WaterCellNeighbour() const = 0;

  virtual void SetDragDisabled(bool disabled) = 0;
  // The coins cover the shop's reroll price in force.
  virtual bool CanAffordReroll() const = 0;
};

}  // namespace pg
