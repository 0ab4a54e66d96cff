// Enemy attacks on the wall: melee strikes and arrows on the attack clip's hit
// event, the arrows' flight, and calling arrows home when a battle ends.
#include <gtest/gtest.h>

#include "game/content/enemy_data.h"
#include "game/effects/animation_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_projectile.h"
#include "game/enemies/melee_attacker.h"
#include "game/enemies/ranged_attacker.h"
#include "game/enemies/wall_fixture.h"

namespace pg {
namespace {

class EnemyAttackTest : public test::WallFixture {
 protected:
  EnemyAttackTest() {
    stats.damage = 10;
    stats.damageGrowPerCP = 2;
    StartWall();
    EnterBattle();
  }

  // An enemy above the wall with the hit relay in its visual child. The attacker's
  // level is the difficulty's target wall level of its Init; its CP does not count.
  template <class Attacker>
  Attacker& MakeEnemy(int wallLevel, Vec2 at = {1, 9}) {
    GameObject& g = scene.CreateObject("Enemy");
    g.transform().SetPosition({at, 0});
    Enemy& enemy = g.AddComponent<Enemy>();
    enemy.stats = &stats;
    enemy.CP = 50;
    enemy.moveTarget = {at.x, 6.2f};
    Attacker& attacker = g.AddComponent<Attacker>();
    attacker.wallLevel = wallLevel;
    GameObject& visual = scene.CreateObject("Visual", &g);
    relay = &visual.AddComponent<AnimationTrigger>();
    GameObject& bow = scene.CreateObject("Bow", &g);
    bow.transform().SetLocalPosition({0, -0.5f, 0});
    if constexpr (std::is_same_v<Attacker, RangedAttacker>) attacker.projectileSpawnPosition = &bow;
    RunFrames();  // the attacker hooks itself to the relay before its first frame
    return attacker;
  }

  template <class Arrow>
  Arrow& Launch(Vec2 from, Vec2 to, float speed, int damage = 7) {
    Arrow& arrow = *arrows->Get<Arrow>();
    arrow.speed = speed;
    arrow.Init(from, to, damage);
    return arrow;
  }

  EnemyDataSO stats;
  AnimationTrigger* relay = nullptr;
};

TEST_F(EnemyAttackTest, MeleeStrikeOnTheHitEventDealsTheDamageOfTheTargetWallLevel) {
  MakeEnemy<MeleeAttacker>(3);
  relay->Trigger();
  EXPECT_EQ(health->currentHP, 500 - 16);
  relay->Trigger2();  // the death clip's end is not a strike
  EXPECT_EQ(health->currentHP, 500 - 16);
}

TEST_F(EnemyAttackTest, RangedShotFliesFromTheBowToTheEnemysWallPointAndDealsTheSameDamage) {
  RangedAttacker& archer = MakeEnemy<RangedAttacker>(3, {1, 9});
  archer.projectileType = RangedAttacker::ProjectileType::GreenArrow;
  relay->Trigger();
  ASSERT_EQ(arrows->inFlightCount(), 1);
  EXPECT_EQ(health->currentHP, 500) << "not before it arrives";
  const auto flying = scene.FindObjectsOfType<GreenArrowProjectile>();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->endPosition(), Vec2(1, 6.2f));
  EXPECT_NEAR(flying[0]->transform().position().y, 8.5f, 0.2f) << "starts at the bow";
  RunSeconds(1);
  EXPECT_EQ(health->currentHP, 500 - 16);
  EXPECT_EQ(arrows->inFlightCount(), 0);
  EXPECT_FALSE(flying[0]->gameObject().activeSelf()) << "back in its pool";
}

TEST_F(EnemyAttackTest, EachArrowKindFiresItsOwnClassAndAnUnknownKindFiresNothing) {
  RangedAttacker& archer = MakeEnemy<RangedAttacker>(0);
  struct Row {
    RangedAttacker::ProjectileType type;
    const std::type_info* fired;
  };
  using T = RangedAttacker::ProjectileType;
  for (Row r :
       {Row{T::BossArrow, &typeid(BossArrowProjectile)}, Row{T::RedArrow, &typeid(RedArrowProjectile)},
        Row{T::GreenArrow, &typeid(GreenArrowProjectile)}, Row{static_cast<T>(7), nullptr}}) {
    archer.projectileType = r.type;
    relay->Trigger();
    std::vector<const std::type_info*> fired;
    for (EnemyProjectile* a : scene.FindObjectsOfType<EnemyProjectile>())
      if (a->isInited()) fired.push_back(&typeid(*a));
    if (r.fired) {
      ASSERT_EQ(fired.size(), 1u);
      EXPECT_EQ(*fired[0], *r.fired);
    } else {
      EXPECT_TRUE(fired.empty());
    }
    arrows->ReturnAllInFlight();
  }
}

// Where the arrow strikes and in which frame, by speed and distance.
TEST_F(EnemyAttackTest, ArrowStrikesWhenItStopsGettingNearerOrWouldPassItsMark) {
  struct Row {
    const char* what;
    float speed;
    float distance;
    int strikeFrame;  // 1 = the first frame
  };
  const float perFrame = 1.0f / 60;
  for (Row r :
       {Row{"speed 0 strikes at once", 0, 2, 1}, Row{"one frame would overshoot", 1.5f / perFrame, 1, 1},
        Row{"just under a frame short", 0.95f / perFrame, 1, 1},  // 0.05 left: arrived
        Row{"two frames", 0.6f / perFrame, 1, 2}}) {
    SCOPED_TRACE(r.what);
    health->Init(500);
    const Vec2 start{0, 6.2f + r.distance};
    const Vec2 end{0, 6.2f};
    EnemyProjectile& arrow = Launch<RedArrowProjectile>(start, end, r.speed);
    int frame = 0;
    while (health->currentHP == 500 && frame < 10) {
      ++frame;
      RunFrames();
    }
    EXPECT_EQ(frame, r.strikeFrame);
    EXPECT_EQ(health->currentHP, 493);
    EXPECT_FALSE(arrow.isInited());
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    // The number shows at the chunk nearest where the arrow struck: the middle one.
    ASSERT_FALSE(Numbers().empty());
    EXPECT_NEAR(Numbers().back()->transform().position().x, ChunkWorld(0, 1).x, 0.6f)
        << "popped out near there";
  }
}

// Clearing the field at the end of a battle calls the arrows home with the enemies.
TEST_F(EnemyAttackTest, ClearingTheEnemiesCallsEveryFlyingArrowHome) {
  Launch<BossArrowProjectile>({-2, 12}, {-2, 6.2f}, 2);
  Launch<RedArrowProjectile>({0, 12}, {0, 6.2f}, 2);
  Launch<GreenArrowProjectile>({2, 12}, {2, 6.2f}, 2);
  RunFrames();
  ASSERT_EQ(arrows->inFlightCount(), 3);
  waves->ClearEnemies();
  EXPECT_EQ(arrows->inFlightCount(), 0);
  for (EnemyProjectile* a : scene.FindObjectsOfType<EnemyProjectile>(true)) {
    EXPECT_FALSE(a->isInited());
    EXPECT_FALSE(a->gameObject().activeSelf());
  }
  RunSeconds(4);
  EXPECT_EQ(health->currentHP, 500);
  EXPECT_FALSE(capture.sink().Contains("already in its pool"));
  // The pool hands them out again.
  EnemyProjectile& again = Launch<RedArrowProjectile>({0, 7}, {0, 6.2f}, 60);
  EXPECT_TRUE(again.isInited());
}

TEST_F(EnemyAttackTest, AnArrowLandingAfterTheBattleEndedDoesNotLoseIt) {
  health->Init(5);
  Launch<RedArrowProjectile>({0, 9}, {0, 6.2f}, 3, 50);
  RunFrames();
  EndBattle();  // the last wave was cleared while it flew
  RunSeconds(2);
  EXPECT_EQ(health->currentHP, 5);
  EXPECT_EQ(game->battlesLost(), 0);
  EXPECT_EQ(arrows->inFlightCount(), 0);
}

}  // namespace
}  // namespace pg
