#pragma once
// Internal to src/engine/physics: the cells of one grid, found by their packed
// coordinates in an open-addressing table (a node-based map spends its queries on
// cache misses). Cells live in one vector and keep their index until Rebuild.
#include <cstdint>
#include <vector>

namespace pg::physics_detail {

template <class Cell>
class CellTable {
 public:
  static constexpr uint32_t kNone = ~uint32_t{0};

  uint32_t Find(uint64_t key) const {
    if (keys_.empty()) return kNone;
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i] == kNone) return kNone;
      if (keys_[i] == key) return slots_[i];
    }
  }

  uint32_t FindOrAdd(uint64_t key) {
    if ((cells_.size() + 1) * 2 > keys_.size()) Grow();
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i] == kNone) {
        keys_[i] = key;
        slots_[i] = static_cast<uint32_t>(cells_.size());
        cells_.emplace_back();
        cellKeys_.push_back(key);
        return slots_[i];
      }
      if (keys_[i] == key) return slots_[i];
    }
  }

  Cell& operator[](uint32_t index) { return cells_[index]; }
  const Cell& operator[](uint32_t index) const { return cells_[index]; }
  const std::vector<Cell>& cells() const { return cells_; }
  size_t size() const { return cells_.size(); }

  // Drops the cells `keep` refuses; moved(cell, newIndex) is told where each kept one went.
  template <class Keep, class Moved>
  void Rebuild(Keep&& keep, Moved&& moved) {
    std::vector<Cell> old;
    old.swap(cells_);
    std::vector<uint64_t> oldKeys;
    oldKeys.swap(cellKeys_);
    keys_.assign(keys_.size(), 0);
    slots_.assign(slots_.size(), kNone);
    for (size_t i = 0; i < old.size(); ++i) {
      if (!keep(old[i])) continue;
      const uint32_t at = FindOrAdd(oldKeys[i]);
      cells_[at] = std::move(old[i]);
      moved(cells_[at], at);
    }
  }

 private:
  size_t Home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  void Grow() {
    const size_t capacity = keys_.empty() ? 64 : keys_.size() * 2;
    keys_.assign(capacity, 0);
    slots_.assign(capacity, kNone);
    mask_ = capacity - 1;
    for (size_t c = 0; c < cells_.size(); ++c)
      for (size_t i = Home(cellKeys_[c]);; i = (i + 1) & mask_)
        if (slots_[i] == kNone) {
          keys_[i] = cellKeys_[c];
          slots_[i] = static_cast<uint32_t>(c);
          break;
        }
  }

  std::vector<uint64_t> keys_;    // by table slot
  std::vector<uint32_t> slots_;   // by table slot: the cell's index, or kNone
  std::vector<Cell> cells_;       // by cell index
  std::vector<uint64_t> cellKeys_;  // by cell index
  size_t mask_ = 0;
};

}  // namespace pg::physics_detail
