#pragma once
// EnemyProjectilePool: the store of enemy arrows, one queue per arrow class. It
// remembers the arrows it has handed out until they come back, so a battle that
// ends (won, lost or reset) can call every arrow still in the air home before it
// can strike the wall.
#include <vector>

#include "engine/object/ref.h"
#include "game/core/type_pool.h"
#include "game/enemies/enemy_projectile.h"

namespace pg {

class EnemyProjectilePool final : public ComponentOf<EnemyProjectilePool, TypePool<EnemyProjectile>> {
 public:
  // Returns every arrow handed out and not yet back.
  void ReturnAllInFlight();
  int inFlightCount() const;

 private:
  friend class EnemyProjectile;
  void NoteHandedOut(EnemyProjectile& arrow);
  void NoteReturned(EnemyProjectile& arrow);

  Transient<std::vector<Ref<EnemyProjectile>>> inFlight_;
};

}  // namespace pg
