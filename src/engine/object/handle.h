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
Handle Acquire(void* target);
void Release(Handle h);
bool Alive(Handle h);
void* Target(Handle h);  // nullptr when dead
}  // namespace handles

}  // namespace pg
