#include "engine/object/handle.h"

#include <vector>

namespace pg::handles {
namespace {

struct Slot {
  void* target = nullptr;
  uint32_t generation = 1;
};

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
  }
  t.slots[index].target = target;
  return {index, t.slots[index].generation};
}

void Release(Handle h) {
  if (!Alive(h)) return;
  Table& t = table();
  Slot& s = t.slots[h.slot];
  s.target = nullptr;
  ++s.generation;
  t.freeSlots.push_back(h.slot);
}

bool Alive(Handle h) {
  const Table& t = table();
  return h.slot != 0 && h.slot < t.slots.size() && t.slots[h.slot].generation == h.generation &&
         t.slots[h.slot].target != nullptr;
}

void* Target(Handle h) { return Alive(h) ? table().slots[h.slot].target : nullptr; }

}  // namespace pg::handles
