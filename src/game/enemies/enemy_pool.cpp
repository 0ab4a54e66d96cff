/*
 * Builds one object pool for each usable prefab of a chosen race and hands out enemies by race and
 * type. ManualInitPool has to run for a race before Get can serve it; until then Get returns null.
 */
#include "game/enemies/enemy_pool.h"

namespace pg {

void EnemyPool::ManualInitPool(Enemy::Race race) {
  if (!poolParent) poolParent = &gameObject();
  for (const PoolInfo& info : poolsInfo) {
    Enemy* prefab = info.prefab.TryGet();
    if (!prefab) {
      TovLog::LogError("[" + gameObject().name() + "] prefab missing in poolsInfo!", this);
      continue;
    }
    if (prefab->race != race) continue;
    GameObject* parent = info.parent ? info.parent.get() : poolParent.get();
    stores_.push_back(std::make_unique<ObjectPool<Enemy>>(prefab, info.initialSize, parent));
  }
}

Enemy* EnemyPool::Get(Enemy::Race race, Enemy::Type type) {
  // The first pool that matches decides, even if it yields no enemy.
  for (auto& store : stores_) {
    const Enemy* prefab = store->GetPrefab();
    if (!prefab || prefab->race != race || prefab->type != type) continue;
    Enemy* enemy = store->Get();
    if (enemy) enemy->SetOwner(this);
    return enemy;
  }
  return nullptr;
}

}  // namespace pg
