/*
 * Issues handles from a growing slot table and reuses freed slots, last freed first, with a
 * generation that tells occupants apart.
 */
#include "engine/object/handle.h"

#include <vector>

namespace pg::handles {

namespace detail {
constinit TableView gTable;
}  // namespace detail

namespace {

using detail::Slot;

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 reserved
  std::vector<uint32_t> freeSlots;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Handle Acquire(void* target) {
  Table& t = table();
  uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
    // Growth may move the array, so the view that Alive reads is refreshed here.
    detail::gTable.slots = t.slots.data();
    detail::gTable.count = static_cast<uint32_t>(t.slots.size());
  }
  t.slots[index].target = target;
  return {index, t.slots[index].generation};
}

void Release(Handle h) {
  if (!Alive(h)) return;
  Table& t = table();
  Slot& s = t.slots[h.slot];
  s.target = nullptr;
  // With slot 5 at generation 1, handle {5, 1} dies here and the next occupant gets {5, 2}.
  ++s.generation;
  ++detail::gTable.releases;
  t.freeSlots.push_back(h.slot);
}

void* Target(Handle h) { return Alive(h) ? table().slots[h.slot].target : nullptr; }

}  // namespace pg::handles
