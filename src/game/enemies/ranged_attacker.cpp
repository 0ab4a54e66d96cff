/*
 * On each relay trigger, takes one arrow from the projectile pool and launches it toward the
 * enemy's moveTarget, carrying damage computed for wallLevel at the moment of firing.
 */
#include "game/enemies/ranged_attacker.h"

#include "game/content/enemy_data.h"
#include "game/core/pool_controller.h"
#include "game/effects/animation_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_projectile_pool.h"

namespace pg {
namespace {

// A new arrow type needs an enumerator and a case here; without the case its shots are dropped.
EnemyProjectile* TakeArrow(EnemyProjectilePool& pool, RangedAttacker::ProjectileType type) {
  switch (type) {
    case RangedAttacker::ProjectileType::BossArrow:
      return pool.Get<BossArrowProjectile>();
    case RangedAttacker::ProjectileType::RedArrow:
      return pool.Get<RedArrowProjectile>();
    case RangedAttacker::ProjectileType::GreenArrow:
      return pool.Get<GreenArrowProjectile>();
  }
  return nullptr;  // a value outside the three fires nothing
}

}  // namespace

void RangedAttacker::Start() {
  if (AnimationTrigger* relay = GetComponentInChildren<AnimationTrigger>(true))
    onTriggered_ = ScopedSubscription(relay->OnTriggered, [this] { ShootProjectile(); });
}

void RangedAttacker::ShootProjectile() {
  const Enemy* enemy = GetComponent<Enemy>();
  // The checks for stats and pool come before TakeArrow, so no arrow is taken from the pool unless
  // it can also be launched.
  if (!enemy || !enemy->stats) return;
  PoolController* pools = PoolController::Instance();
  EnemyProjectilePool* pool = pools ? pools->GetPoolManager<EnemyProjectilePool>() : nullptr;
  if (!pool) return;
  EnemyProjectile* arrow = TakeArrow(*pool, projectileType);
  if (!arrow) return;
  const GameObject* from = projectileSpawnPosition.TryGet();
  // Without a live spawn object the arrow starts at the attacker's own position.
  const Vec2 start = (from ? from->transform() : transform()).position().xy();
  arrow->Init(start, enemy->moveTarget, enemy->stats->GetDamage(wallLevel));
}

}  // namespace pg
