/*
 * Files each trigger box under a level chosen by its size and a cell chosen by its centre. The
 * GridSlot remembers that place, so a later Place or Remove reaches the entry without searching.
 * Slots and entries point at each other, so whatever moves an entry must also update its slot.
 */
#include "engine/physics/trigger_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pg::physics_detail {

int32_t TriggerGrid::CellCoord(float v, float cellSize) {
  const float c = std::floor(v * (1.0f / cellSize));  // cell sizes are powers of two: exact
  constexpr float kLimit = static_cast<float>(1 << 28);
  // Clamping before the cast matters, since converting a float outside the int32_t range is
  // undefined.
  if (!(c > -kLimit)) return -(1 << 28);  // NaN lands here too
  if (!(c < kLimit)) return 1 << 28;
  return static_cast<int32_t>(c);
}

int TriggerGrid::LevelOf(const b2AABB& box) {
  const b2Vec2 extent = box.upperBound - box.lowerBound;
  const float largest = std::max(extent.x, extent.y);
  // A box 0.6 by 0.3 has a largest side of 0.6, which passes 0.25 and 0.5 and fits the 1.0 cells
  // of level 2.
  for (int level = 0; level < kLevels; ++level)
    if (largest <= CellSize(level)) return level;
  return kLevels;  // NaN too
}

uint64_t TriggerGrid::CellOf(int level, const b2AABB& box) {
  if (level == kLevels) return 0;
  const b2Vec2 centre = box.GetCenter();
  const float size = CellSize(level);
  return Pack(CellCoord(centre.x, size), CellCoord(centre.y, size));
}

void TriggerGrid::Place(ColliderRecord& rec, GridSlot& slot, const b2AABB& box) {
  const int level = LevelOf(box);
  const uint64_t key = CellOf(level, box);
  const b2Vec2 half = 0.5f * (box.upperBound - box.lowerBound);
  HalfExtent& maxHalf = maxHalf_[level];
  // Grown before the early return below, because Query widens its search by this pad and would
  // miss a box larger than it.
  maxHalf = {std::max(maxHalf.x, half.x), std::max(maxHalf.y, half.y)};
  if (slot.placed && slot.level == level && slot.key == key) {
    cells_[level][slot.cell][slot.index].box = box;
    return;
  }
  // Must come before FindOrAdd: removing can rebuild the table and renumber its cells.
  Remove(slot);
  Cells& cells = cells_[level];
  const uint32_t at = cells.FindOrAdd(key);
  std::vector<Entry>& cell = cells[at];
  slot.placed = true;
  slot.level = level;
  slot.key = key;
  slot.cell = at;
  slot.index = static_cast<uint32_t>(cell.size());
  cell.push_back({box, &rec, &slot});
  ++placed_[level];
}

void TriggerGrid::Remove(GridSlot& slot) {
  if (!slot.placed) return;
  std::vector<Entry>& cell = cells_[slot.level][slot.cell];
  Entry& gone = cell[slot.index];
  // The last entry fills the gap, so its slot needs the new index; if the removed entry is itself
  // last, this changes nothing.
  gone = cell.back();
  gone.slot->index = slot.index;
  cell.pop_back();
  slot.placed = false;
  // Emptied cells stay (swarms pass through the same cells again) until they
  // clearly outnumber the entries.
  if (--placed_[slot.level] * 4 + 256 < cells_[slot.level].size()) DropEmptyCells(slot.level);
}

// With 10 entries left on a level, Remove calls this once the table has more than 296 cells.
void TriggerGrid::DropEmptyCells(int level) {
  HalfExtent& maxHalf = maxHalf_[level];
  maxHalf = {};  // the boxes still there say how large they are
  cells_[level].Rebuild([](const std::vector<Entry>& cell) { return !cell.empty(); },
                        [&](std::vector<Entry>& cell, uint32_t at) {
                          for (Entry& e : cell) {
                            // Rebuilding gives the surviving cells new indices, which the slots
                            // must follow.
                            e.slot->cell = at;
                            const b2Vec2 half = 0.5f * (e.box.upperBound - e.box.lowerBound);
                            maxHalf = {std::max(maxHalf.x, half.x), std::max(maxHalf.y, half.y)};
                          }
                        });
}

}  // namespace pg::physics_detail
