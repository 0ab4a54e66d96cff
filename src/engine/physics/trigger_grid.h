#pragma once
// Internal to src/engine/physics: the index of the trigger shapes, kept outside
// Box2D. Triggers never make solid contacts, so Box2D has nothing to do with them;
// in its tree a swarm of fast triggers would be fattened along their paths and
// every step would search them against one another.
// Grids of several cell sizes, so that a dense swarm of small triggers and a few
// large ones both cost little: each entry sits in the grid whose cells are just
// larger than its box, in the one cell holding the box's centre (boxes larger than
// the largest cell go to a list every query visits), so a move is at most one swap
// out of a cell and into another.
#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

#include "engine/physics/cell_table.h"

namespace pg::physics_detail {

struct ColliderRecord;

// Where a record sits in the grid; owned by the record.
struct GridSlot {
  bool placed = false;
  int level = 0;
  uint64_t key = 0;    // packed cell coordinates
  uint32_t cell = 0;   // the cell's index in its level's table
  uint32_t index = 0;  // in the cell
};

class TriggerGrid {
 public:
  static constexpr int kLevels = 7;
  static constexpr float kSmallestCell = 0.25f;  // each level's cells are twice as large

  // Puts the record in the grid at this box, or moves it there.
  void Place(ColliderRecord& rec, GridSlot& slot, const b2AABB& box);
  void Remove(GridSlot& slot);

  // Calls visit(record) for every entry whose box overlaps `box`.
  template <class Visit>
  void Query(const b2AABB& box, Visit&& visit) const;

  // Every entry, in no particular order.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const Cells& level : cells_)
      for (const auto& cell : level.cells())
        for (const Entry& e : cell) visit(*e.rec);
  }

 private:
  struct Entry {
    b2AABB box;  // kept in the cell, so a query reads the cell's boxes in a row
    ColliderRecord* rec;
    GridSlot* slot;
  };
  using Cells = CellTable<std::vector<Entry>>;
  // Not a b2Vec2: its constructor leaves it unset, and a stale NaN as the pad
  // makes every query of the level miss.
  struct HalfExtent {
    float x = 0, y = 0;
  };
  static float CellSize(int level) { return kSmallestCell * static_cast<float>(1 << level); }
  static int LevelOf(const b2AABB& box);  // kLevels: oversize, all in cell 0
  static uint64_t CellOf(int level, const b2AABB& box);
  static int32_t CellCoord(float v, float cellSize);
  static uint64_t Pack(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }

  void DropEmptyCells(int level);

  Cells cells_[kLevels + 1];         // by level; the last holds the oversize boxes
  size_t placed_[kLevels + 1] = {};  // entries on each level
  HalfExtent maxHalf_[kLevels + 1];  // no box on the level is larger
};

template <class Visit>
void TriggerGrid::Query(const b2AABB& box, Visit&& visit) const {
  auto visitCell = [&](const std::vector<Entry>& cell) {
    for (const Entry& e : cell)
      if (b2TestOverlap(e.box, box)) visit(*e.rec);
  };
  for (const auto& cell : cells_[kLevels].cells()) visitCell(cell);
  for (int level = 0; level < kLevels; ++level) {
    const Cells& cells = cells_[level];
    if (placed_[level] == 0) continue;
    // An entry's centre lies at most its half extent outside any box it overlaps.
    const float size = CellSize(level);
    const HalfExtent pad = maxHalf_[level];
    const int64_t x0 = CellCoord(box.lowerBound.x - pad.x, size),
                  x1 = CellCoord(box.upperBound.x + pad.x, size);
    const int64_t y0 = CellCoord(box.lowerBound.y - pad.y, size),
                  y1 = CellCoord(box.upperBound.y + pad.y, size);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<int64_t>(cells.size())) {
      for (const auto& cell : cells.cells()) visitCell(cell);  // fewer cells than the query spans
      continue;
    }
    for (int64_t x = x0; x <= x1; ++x)
      for (int64_t y = y0; y <= y1; ++y)
        if (uint32_t at = cells.Find(Pack(static_cast<int32_t>(x), static_cast<int32_t>(y)));
            at != Cells::kNone)
          visitCell(cells[at]);
  }
}

}  // namespace pg::physics_detail
