#pragma once
// ProjectilePool: the pool manager of every projectile: one first-in-first-out
// store per concrete projectile class, filled from poolsInfo. It also keeps the
// registry of the projectiles that are out (handed out and not yet returned), so
// nothing needs to scan the scene for live shots.
#include <cstddef>
#include <vector>

#include "engine/object/ref.h"
#include "game/core/type_pool.h"
#include "game/weapons/projectile.h"

namespace pg {

class ProjectilePool final : public ComponentOf<ProjectilePool, TypePool<Projectile>> {
 public:
  // The projectiles out of the pool, in no particular order; entries are live.
  const std::vector<Ref<Projectile>>& live() const { return live_; }
  size_t liveCount() const { return live_.size(); }

  // Kept by the projectiles themselves as they leave and re-enter.
  void AddLive(Projectile& p);
  void RemoveLive(Projectile& p);

 private:
  Transient<std::vector<Ref<Projectile>>> live_;
};

}  // namespace pg
