#pragma once
// EnemyProjectile: an arrow shot by a ranged enemy. It flies in a straight line
// from the bow to the enemy's point on the wall line at `speed` world units per
// second of game time, strikes the wall when it gets there, and goes back to the
// pool that handed it out. Its class keys the pool's stores, so each arrow kind
// has its own template.
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/core/owned_by_pool.h"
#include "game/core/poolable.h"

namespace pg {

class BasePool;
class EnemyProjectilePool;

class EnemyProjectile : public ComponentOf<EnemyProjectile>, public IPoolable, public IOwnedByPool {
 public:
  float speed = 10;  // world units per second; template value

  bool isInited() const { return isInited_; }
  Vec2 endPosition() const { return endPosition_; }
  int damage() const { return damage_; }
  EnemyProjectilePool* Owner() const;

  // Places the arrow at the start, turns its tip (local +y) to the end point and
  // sets it flying.
  void Init(Vec2 startPosition, Vec2 endPosition, int damage);

  void SetOwner(BasePool* owner) override;
  void OnExitPool() override;
  void OnEnterPool() override;

 protected:
  void Update() override;

 private:
  // Strikes the wall where the arrow is and goes back to its pool.
  void DealDamage();

  Ref<EnemyProjectilePool> owner_;
  bool isInited_ = false;
  Vec2 endPosition_;
  int damage_ = 0;
};

class BossArrowProjectile final : public ComponentOf<BossArrowProjectile, EnemyProjectile> {};
class RedArrowProjectile final : public ComponentOf<RedArrowProjectile, EnemyProjectile> {};
class GreenArrowProjectile final : public ComponentOf<GreenArrowProjectile, EnemyProjectile> {};

}  // namespace pg
