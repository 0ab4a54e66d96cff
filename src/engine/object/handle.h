#pragma once
// Generation-checked identity of engine objects. A handle outlives its object
// safely: once the object is gone, Alive() answers false for ever.
#include <cstdint>

namespace pg {

struct Handle {
  uint32_t slot = 0;  // 0 is never issued: a default handle is dead
  uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
};

namespace handles {

namespace detail {
struct Slot {
  void* target = nullptr;
  uint32_t generation = 1;
};
// Where the slot table lives, kept current by Acquire so Alive can be inlined.
// Constant-initialised: valid (and empty) before the first handle is issued.
struct TableView {
  const Slot* slots = nullptr;
  uint32_t count = 0;
  uint64_t releases = 0;
};
extern constinit TableView gTable;
}  // namespace detail

Handle Acquire(void* target);
void Release(Handle h);
void* Target(Handle h);  // nullptr when dead

inline bool Alive(Handle h) {
  const detail::TableView& t = detail::gTable;
  return h.slot != 0 && h.slot < t.count && t.slots[h.slot].generation == h.generation &&
         t.slots[h.slot].target != nullptr;
}

// Counts releases since start-up. Only Release kills a handle, so while this
// count stands still every handle found alive stays alive.
inline uint64_t ReleaseCount() { return detail::gTable.releases; }

}  // namespace handles

}  // namespace pg
