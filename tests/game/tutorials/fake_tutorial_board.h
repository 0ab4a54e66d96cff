/*
 * Keeps cells and pieces in plain public containers, so a test can set up a position, play drops
 * and read the result, while tutorial code reaches the same state through the TutorialBoard
 * overrides. Put links a piece and its cell both ways: the piece holds the cell index, the cell
 * holds the piece's key. Drop raises the piece's events as it goes, so listeners run inside the
 * call and may lock pieces or close cells before it returns.
 */
#pragma once
// FakeTutorialBoard: a board of numbered cells and named pieces that plays drops
// the way the real one does for the tutorials: a locked piece cannot be lifted,
// a drop on a closed cell goes back, an equal weapon stacks (the dragged one
// arrives, then goes), a drop on an unlocked piece swaps the two.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/tutorials/tutorial_board.h"

namespace pg::test {

class FakeTutorialBoard final : public TutorialBoard {
 public:
  struct FakePiece {
    TutorialPiece piece;
    std::string name;
    bool locked = false;
    // Set instead of erasing the piece, so its events stay alive while Drop or a listener is still
    // using them; lookups by name or key then skip it.
    bool gone = false;
    Event<> dragStart, dragEnd, onSwitch;
  };
  struct FakeCell {
    bool closed = false, highlighted = false;
    std::optional<uint64_t> occupant;
  };

  FakeTutorialBoard() {
    // Indexing creates the entry: cells 0 to 19 start open and empty, and Put adds shop slots such
    // as 100 to the same map on first use.
    for (int id = 0; id < 20; ++id) cells[id];
  }

  // A piece on a cell (bought unless it stands on a shop slot, 100 and up).
  uint64_t Put(const std::string& name, TutorialPieceKind kind, const std::string& id, int cell) {
    auto& p = pieces.emplace_back(std::make_unique<FakePiece>());
    p->name = name;
    p->piece = {nextKey++, kind, id, cell < 100, cell, {static_cast<float>(cell), 0, 0}};
    // Replaces the key of a piece already here, which would keep its old cellIndex, so put pieces
    // on empty cells.
    cells[cell].occupant = p->piece.key;
    return p->piece.key;
  }
  FakePiece* Named(const std::string& name) {
    for (auto& p : pieces)
      if (p->name == name && !p->gone) return p.get();
    return nullptr;
  }
  // Empties the shop slots, as a roll does.
  void ClearShop() {
    for (auto& p : pieces)
      if (!p->gone && !p->piece.purchased) Remove(*p);
  }

  // The player lifts `name` and drops it on `cell`; false when it could not be lifted.
  bool Drop(const std::string& name, int cell) {
    FakePiece* p = Named(name);
    if (!p || p->locked || dragDisabled) return false;
    p->dragStart.Raise();
    // Looked at only after dragStart, so cells that its listeners open or close count for this
    // drop.
    FakeCell& to = cells[cell];
    const int from = p->piece.cellIndex;
    FakePiece* occupant = to.occupant ? ByKey(*to.occupant) : nullptr;
    if (occupant == p || to.closed) {
      p->dragEnd.Raise();  // back where it was
      return true;
    }
    if (occupant && occupant->piece.kind == TutorialPieceKind::Weapon &&
        p->piece.kind == TutorialPieceKind::Weapon && occupant->piece.id == p->piece.id) {
      // Leave finds the old cell through cellIndex, so it has to run before the index changes.
      Leave(*p);
      p->piece.purchased = true;
      p->piece.cellIndex = cell;
      p->dragEnd.Raise();
      // Comes after dragEnd so listeners can still find the piece by key on the cell it reached.
      // That cell keeps the lower weapon, because Leave clears only a matching key.
      Remove(*p);  // stacked away
      return true;
    }
    if (occupant) {
      if (occupant->locked || !p->piece.purchased) {
        p->dragEnd.Raise();
        return true;
      }
      // Raised before either piece moves: onSwitch listeners see the old cells, dragEnd listeners
      // the new ones. Dragging a bought piece from cell 1 onto another on 11 makes from 1, so the
      // occupant goes to 1 and the dragged piece to 11.
      p->onSwitch.Raise();
      occupant->piece.cellIndex = from;
      cells[from].occupant = occupant->piece.key;
      to.occupant = p->piece.key;
      p->piece.cellIndex = cell;
      p->dragEnd.Raise();
      return true;
    }
    Leave(*p);
    to.occupant = p->piece.key;
    // Updated before dragEnd, since a refused drop raises the same event and only the piece's
    // state tells the two apart.
    p->piece.purchased = true;
    p->piece.cellIndex = cell;
    p->dragEnd.Raise();
    return true;
  }

  std::vector<TutorialPiece> Pieces() const override {
    std::vector<TutorialPiece> out;
    for (const auto& p : pieces)
      if (!p->gone) out.push_back(p->piece);
    return out;
  }
  std::optional<TutorialPiece> Piece(uint64_t key) const override {
    if (const FakePiece* p = ByKey(key)) return p->piece;
    return std::nullopt;
  }
  void SetLocked(uint64_t key, bool locked) override {
    if (FakePiece* p = ByKey(key)) p->locked = locked;
  }
  EventToken Subscribe(uint64_t key, TutorialPieceEvent event, std::function<void()> listener) override {
    FakePiece* p = ByKey(key);
    return p ? EventOf(*p, event).Subscribe(std::move(listener)) : EventToken{};
  }
  void Unsubscribe(uint64_t key, TutorialPieceEvent event, EventToken token) override {
    if (FakePiece* p = ByKey(key)) EventOf(*p, event).Unsubscribe(token);
  }
  // Ascending, and includes shop slots once used: after Put on 100 the list is 0 to 19, then 100.
  std::vector<int> CellIds() const override {
    std::vector<int> ids;
    for (const auto& [id, cell] : cells) ids.push_back(id);
    return ids;
  }
  bool HasCell(int cell) const override { return cells.count(cell) > 0; }
  bool IsAvailable(int cell) const override {
    auto it = cells.find(cell);
    return it != cells.end() && !it->second.closed && !it->second.occupant;
  }
  void ForceToggleIsAvailable(int cell, bool open) override { cells[cell].closed = !open; }
  void ToggleTutorialHighlight(int cell, bool on) override { cells[cell].highlighted = on; }
  std::optional<Vec3> CellPosition(int cell) const override {
    if (!HasCell(cell)) return std::nullopt;
    return Vec3{static_cast<float>(cell), 1, 0};
  }
  std::optional<uint64_t> Occupant(int cell) const override {
    auto it = cells.find(cell);
    return it == cells.end() ? std::nullopt : it->second.occupant;
  }
  std::optional<int> WaterCellNeighbour() const override { return waterNeighbour; }
  void SetDragDisabled(bool disabled) override { dragDisabled = disabled; }
  bool CanAffordReroll() const override { return rerollAffordable; }

  // The board's free cells a drop could land on.
  std::vector<int> OpenCells() const {
    std::vector<int> open;
    for (const auto& [id, cell] : cells)
      if (!cell.closed && !cell.occupant && id < 100) open.push_back(id);
    return open;
  }
  std::vector<std::string> Movable() const {
    std::vector<std::string> out;
    for (const auto& p : pieces)
      if (!p->gone && !p->locked) out.push_back(p->name);
    return out;
  }

  std::map<int, FakeCell> cells;
  std::vector<std::unique_ptr<FakePiece>> pieces;
  std::optional<int> waterNeighbour = 2;
  bool dragDisabled = false;
  bool rerollAffordable = true;

 private:
  FakePiece* ByKey(uint64_t key) const {
    for (const auto& p : pieces)
      if (p->piece.key == key && !p->gone) return p.get();
    return nullptr;
  }
  static Event<>& EventOf(FakePiece& p, TutorialPieceEvent event) {
    return event == TutorialPieceEvent::DragStart ? p.dragStart
           : event == TutorialPieceEvent::DragEnd ? p.dragEnd
                                                  : p.onSwitch;
  }
  void Leave(FakePiece& p) {
    if (auto it = cells.find(p.piece.cellIndex); it != cells.end() && it->second.occupant == p.piece.key)
      it->second.occupant.reset();
  }
  void Remove(FakePiece& p) {
    Leave(p);
    p.gone = true;
  }
  uint64_t nextKey = 1;
};

}  // namespace pg::test
