#pragma once
// EnemyPool: a pool of enemies by race and type. The waves create and destroy
// their enemies instead, so nothing in the game draws from it. Every enemy is of
// one class, so each template gets a store of its own rather than one per class.
#include <memory>
#include <vector>

#include "game/core/object_pool.h"
#include "game/core/type_pool.h"
#include "game/enemies/enemy.h"

namespace pg {

class EnemyPool final : public ComponentOf<EnemyPool, TypePool<Enemy>> {
 public:
  EnemyPool() { manualPoolInitialization = true; }

  // Builds a store for every template in `poolsInfo` of that race.
  void ManualInitPool(Enemy::Race race);
  // An enemy from the first store whose template has that race and type, or null.
  Enemy* Get(Enemy::Race race, Enemy::Type type);

 private:
  Transient<std::vector<std::unique_ptr<ObjectPool<Enemy>>>> stores_;
};

}  // namespace pg
