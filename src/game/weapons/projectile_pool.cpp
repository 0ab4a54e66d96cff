#include "game/weapons/projectile_pool.h"

namespace pg {

void ProjectilePool::AddLive(Projectile& p) {
  if (p.liveSlot_ >= 0) return;
  p.liveSlot_ = static_cast<int>(live_.size());
  live_.emplace_back(&p);
}

void ProjectilePool::RemoveLive(Projectile& p) {
  int slot = p.liveSlot_;
  if (slot < 0 || static_cast<size_t>(slot) >= live_.size() || live_[static_cast<size_t>(slot)].TryGet() != &p)
    return;
  // Swap with the last entry: O(1) whatever the number of shots in flight.
  live_[static_cast<size_t>(slot)] = live_.back();
  live_.pop_back();
  if (static_cast<size_t>(slot) < live_.size())
    if (Projectile* moved = live_[static_cast<size_t>(slot)].TryGet()) moved->liveSlot_ = slot;
  p.liveSlot_ = -1;
}

}  // namespace pg
