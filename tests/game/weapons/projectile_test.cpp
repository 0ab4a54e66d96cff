// The projectile base and its pool, on a scripted battle with real enemies:
// flight, the hit query, the fail-safe, and giving a missed shot's booking back.
#include <functional>

#include "projectile_fixture.h"

namespace pg::test {
namespace {

// Exercises what the projectile kinds share, mostly with the pebble as the plainest shot. Some
// tests fire through a shooter, which also books the damage on the target; others take a shot
// straight from the pool and launch it themselves, so no booking exists unless they make one. Both
// end by letting the pool fill up again and checking that hit points, live count and bookings
// agree.
class ProjectileTest : public ProjectileFixture {};

TEST_F(ProjectileTest, APebbleFliesToItsTargetAndDealsExactlyItsDamage) {
  Enemy& e = AddEnemy({0, 6});
  auto& gun = AddShooter<PebblePistolShooter>({0, 0}, 17);
  FireAt(gun, e);
  // Firing empties the weapon in the same call, so it is charging again before a frame has run.
  EXPECT_EQ(gun.currentState, Shooter::State::Charging);
  EXPECT_EQ(gun.chargeProgress, 0);
  auto* shot = Live<PebblePistolProjectile>();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(e.health()->futureHP, 100 - 17);  // booked at once
  RunFrames(10);
  EXPECT_GT(shot->transform().position().y, 1);  // on its way
  EXPECT_EQ(Hp(e), 100);
  RunUntilPoolFull();
  EXPECT_EQ(Hp(e), 100 - 17);
  EXPECT_EQ(pool->liveCount(), 0u);
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileTest, AShotWithNoDirectionStaysPutUntilItsFailSafe) {
  auto& shot = *pool->Get<StormPebbleProjectile>();
  shot.FireInDirection({0, 0}, {3, 3}, 5, Rarity::Common, true);
  // Still out after 60 frames and gone after 420, so the test brackets the fail-safe without
  // fixing its exact time.
  RunFrames(60);
  EXPECT_EQ(shot.transform().position().xy(), (Vec2{3, 3}));
  EXPECT_EQ(pool->liveCount(), 1u);
  RunFrames(6 * 60);
  EXPECT_EQ(pool->liveCount(), 0u);
  EXPECT_TRUE(shot.shouldDestroy);
}

TEST_F(ProjectileTest, TheTargetTakesTheHitWhenAnotherOverlapsTheHitCircle) {
  // The two squares share the strip from x = -0.2 to 0.2. The shot reaches their lower edge, y =
  // 5.6, at about x = -0.18, so it touches both at once and has to choose.
  Enemy& first = AddEnemy({0.2f, 6});  // earlier in query order
  Enemy& target = AddEnemy({-0.2f, 6});
  auto& gun = AddShooter<PebblePistolShooter>({0, 0}, 10);
  FireAt(gun, target);
  RunUntilPoolFull();
  EXPECT_EQ(Hp(target), 90);
  EXPECT_EQ(Hp(first), 100);
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileTest, AContactWhileSpentDoesNothing) {
  Enemy& e = AddEnemy({0, 6});
  auto& gun = AddShooter<PebblePistolShooter>({0, 0}, 10);
  FireAt(gun, e);
  // Set by hand to imitate a shot that has already had its hit, while its booking still stands.
  Live<PebblePistolProjectile>()->exploded = true;
  RunFrames(60);
  EXPECT_EQ(Hp(e), 100);
  EXPECT_EQ(pool->liveCount(), 1u);  // flies on, spent
  // Only the fail-safe ends this shot, and the booking must be given back there.
  RunUntilPoolFull();
  EXPECT_EQ(Hp(e), 100);
  EXPECT_TRUE(NoBookingLeft());
}

// Every way a booked shot can go back to its pool without dealing its damage
// gives its booking back, so the target stays a target for everyone else.
TEST_F(ProjectileTest, AMissedShotGivesItsBookingBack) {
  struct Case {
    const char* name;
    std::function<void(ProjectileFixture&, Enemy& target)> fire;
  };
  const Case cases[] = {
      {"fail-safe runs out",
       [](ProjectileFixture& f, Enemy& t) {
         f.FireAt(f.AddShooter<PebblePistolShooter>({0, 0}), t);
         t.transform().SetPosition({8, 6});  // steps aside: the shot flies past
       }},
      {"a rocket reaches the battle's end",
       [](ProjectileFixture& f, Enemy& t) {
         f.FireAt(f.AddShooter<ShoveShooter>({0, 0}), t);
         f.RunFrames(5);
         f.EnterState<IBuildingSetup>();
       }},
      {"a dagger whose fail-safe is off misses",
       [](ProjectileFixture& f, Enemy& t) {
         f.FireAt(f.AddShooter<DaggerShooter>({0, 0}), t);
         t.transform().SetPosition({8, 6});
       }},
      {"a bomb whose target walks off",
       [](ProjectileFixture& f, Enemy& t) {
         f.FireAt(f.AddShooter<BombCannonShooter>({0, 0}), t);
         t.transform().SetPosition({8, 6});
       }},
      {"a boomerang home again",
       [](ProjectileFixture& f, Enemy& t) { f.FireAt(f.AddShooter<BoomerangGun>({0, 0}), t); }},
      {"its contact finds no enemy in the hit circle",
       [](ProjectileFixture& f, Enemy& t) {
         f.FireAt(f.AddShooter<PebblePistolShooter>({0, 0}), t);
         t.transform().SetPosition({8, 6});
         GameObject& post = f.scene.CreateObject("post");  // tagged, but nobody's
         post.SetTag("Enemy");
         // The post lies across the line of fire from x = -2 to 2 and is not removed with the
         // enemies, so this case has to stay last in the table.
         post.transform().SetPosition({0, 3});
         post.AddComponent<BoxCollider2D>().SetSize({4, 0.1f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enemy& target = AddEnemy({0, 6});
    c.fire(*this, target);
    // Shows that there was a booking to give back; without it the check after the run would prove
    // nothing. The bomb passes too, as it is listed on its target without lowering the future hit
    // points.
    EXPECT_FALSE(target.reservedProjectiles.empty());
    RunUntilPoolFull(20);
    EXPECT_EQ(pool->liveCount(), 0u);
    EXPECT_TRUE(NoBookingLeft());
    for (const Ref<Enemy>& e : enemies)
      if (Enemy* alive = e.TryGet()) scene.DestroyImmediate(alive->gameObject());
    enemies.clear();
    // The rocket's case leaves the flow in building setup, and the next case needs the battle.
    EnterState<IBattle>();
  }
}

TEST_F(ProjectileTest, AShotReturnsToItsPoolOncePerLaunch) {
  auto& shot = *pool->Get<PebblePistolProjectile>();
  shot.FireInDirection({0, 1}, {0, 0}, 5, Rarity::Common, false);
  shot.ReturnToPool();
  shot.ReturnToPool();
  EXPECT_EQ(pool->liveCount(), 0u);
  // The store holds it once: the next two hand-outs are different objects.
  Projectile* a = pool->Get<PebblePistolProjectile>();
  // Had the second return stored the shot again, both calls would hand out the same object.
  Projectile* b = pool->Get<PebblePistolProjectile>();
  EXPECT_NE(a, b);
}

TEST_F(ProjectileTest, AFastShotAtASmallEnemyStillHitsAtTimeScaleSix) {
  engine.time().SetTimeScale(6);
  Enemy& e = AddEnemy({0, 9}, 100, 0.08f);
  auto& shot = *pool->Get<PebblePistolProjectile>();
  // Shot and enemy touch along only 0.36 units of the path (twice 0.1 + 0.08), so a check at the
  // end of each step alone could jump right over the enemy.
  shot.speed = 60;  // 1.2 units a step: far more than the two radii together
  shot.FireAtEnemy(e, {0, 0}, 10, Rarity::Common);
  // No shooter is involved, so the test makes the booking that the hit then has to settle.
  shot.ReserveDamageOn(e);
  RunUntilPoolFull();
  EXPECT_EQ(Hp(e), 90);
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileTest, RarityLooksFallBackToTheFirstEntry) {
  auto& shot = *pool->Get<PebblePistolProjectile>();
  shot.rarityVisualEntries = {{Rarity::Common, "grey", Color{0.5f, 0.5f, 0.5f, 1}},
                              {Rarity::Epic, "purple", Color{0.6f, 0, 1, 1}}};
  EXPECT_EQ(shot.GetSpriteForRarity(Rarity::Epic), "purple");
  EXPECT_EQ(shot.GetSpriteForRarity(Rarity::Relic), "grey");
  // Relic has no entry, and a red of 0.5 belongs to the first one; the second has 0.6.
  EXPECT_EQ(shot.GetColorForRarity(Rarity::Relic).r, 0.5f);
}

}  // namespace
}  // namespace pg::test
