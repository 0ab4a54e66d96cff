// EnemyPool: stores built for one race, handed out by race and type.
#include "game/enemies/enemy_pool.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace pg::test {
namespace {

using EnemyPoolTest = BattleFixture;

TEST_F(EnemyPoolTest, HandsOutEnemiesOfTheInitialisedRaceByType) {
  // The object is created inactive so that poolsInfo can be filled first; it is activated and
  // given its race only once the list is complete.
  GameObject& object = CreateInactive("EnemyPool");
  EnemyPool& pool = object.AddComponent<EnemyPool>();
  const EnemyDataSO& stats = Stats(10);
  for (GameObject* t : {&EnemyTemplate(EnemyType::Melee, stats), &EnemyTemplate(EnemyType::Ranged, stats),
                        &EnemyTemplate(EnemyType::Melee, stats, EnemyRace::Orcs)})
    pool.poolsInfo.push_back({t->GetComponent<Enemy>(), 2, nullptr});
  // An entry without a prefab is logged as an error and passed over: the Humans entries listed
  // beside it still hand out copies below.
  pool.poolsInfo.push_back({nullptr, 1, nullptr});
  object.SetActive(true);
  pool.ManualInitPool(EnemyRace::Humans);
  EXPECT_TRUE(log.sink().Contains("[EnemyPool] Error: [EnemyPool] prefab missing in poolsInfo!"));

  Enemy* ranged = pool.Get(EnemyRace::Humans, EnemyType::Ranged);
  ASSERT_NE(ranged, nullptr);
  EXPECT_EQ(ranged->type, EnemyType::Ranged);
  EXPECT_EQ(ranged->gameObject().parent(), &object) << "copies live under the pool";
  EXPECT_NE(pool.Get(EnemyRace::Humans, EnemyType::Melee), nullptr);
  EXPECT_EQ(pool.Get(EnemyRace::Orcs, EnemyType::Melee), nullptr) << "that race was not initialised";
  // Humans is initialised, but no Kamikaze template was listed, so the lookup gives null instead
  // of an enemy of another type.
  EXPECT_EQ(pool.Get(EnemyRace::Humans, EnemyType::Kamikaze), nullptr);
}

}  // namespace
}  // namespace pg::test
