// Enemy: hit points by combat power, stuns and knockbacks with their cooldown and
// the boss rules, hit effects, death, the walk to the wall and the attack, and how
// booked shots settle or give their booking back.
#include "game/enemies/enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/melee_attacker.h"

namespace pg::test {
namespace {

// Shared helpers for the enemy tests. They read the position from the transform and the stun from
// the animator's flag, so the tests judge what a player would see.
class EnemyTest : public BattleFixture {
 protected:
  // A still enemy (speed 0) well inside the field, after the game clock passed
  // the longest cooldown (a boss's).
  Enemy& Standing(EnemyType type = EnemyType::Melee, int health = 100) {
    Enemy& e = Spawn(EnemyTemplate(type, Stats(health)), {0, 5});
    RunSeconds(2.1f);
    return e;
  }
  static Vec2 Position(const Enemy& e) { return e.transform().position().xy(); }
  static bool Stunned(const Enemy& e) { return e.animator->GetBool("Stunned"); }
};

struct HitPoints {
  int health, growth, cp, expected;
};

TEST_F(EnemyTest, HitPointsGrowWithCombatPowerButNeverBelowTheBase) {
  // The maximum is health + growth * (CP - 1): 100 + 10 * 4 = 140 at CP 5 and 100 at CP 1. CP 0
  // counts as 1. A growth of -10 would give 60 at CP 5, but the base of 100 is the floor.
  for (const HitPoints& c : {HitPoints{100, 10, 5, 140}, HitPoints{100, 10, 1, 100}, HitPoints{100, 10, 0, 100},
                             HitPoints{100, -10, 5, 100}}) {
    Enemy& e = Spawn(EnemyTemplate(EnemyType::Melee, Stats(c.health, c.growth)), {0, 5}, c.cp);
    EXPECT_EQ(e.GetMaxHealth(), c.expected) << c.health << " + " << c.growth << " per CP at CP " << c.cp;
    EXPECT_EQ(e.GetHealth(), c.expected);
    EXPECT_GE(e.CP, 1);
  }
}

struct HitCase {
  const char* name;
  EnemyType type;
  int damage;
  bool shouldStun, shouldKnockBack;
  bool stunned;  // "Stunned" on right after the hit
  float pushed;  // distance moved up once the stun is over
};

// GoogleTest picks this up when it prints the parameter, so a failure shows the case's name
// instead of the struct's raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTest : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, StunsAndPushesAsTheKindAndFlagsSay) {
  const HitCase& c = GetParam();
  Enemy& e = Standing(c.type);
  const Vec2 before = Position(e);
  e.OnTakeDamage(c.damage, Rarity::Rare, {0, 1}, c.shouldStun, c.shouldKnockBack);
  EXPECT_EQ(Stunned(e), c.stunned);
  // One second lets the stun and a possible push run out, so the distance is measured at rest.
  RunSeconds(1);
  EXPECT_NEAR(Position(e).y - before.y, c.pushed, 1e-3f);
  EXPECT_NEAR(Position(e).x, before.x, 1e-4f);
  EXPECT_FALSE(Stunned(e)) << "the stun ends by itself";
  if (Enemy::IsBoss(c.type)) EXPECT_EQ(e.knockBackCooldown, 2) << "every hit on a boss sets its cooldown";
}

// The rows pair each flag with both kinds of enemy. A stun request beats a knockback on a normal
// enemy, while a boss takes only the stun of a knockback. The killing hit deals 99 of 100: the 1
// hit point left is within the 1 % margin at which an enemy dies, so no stun begins.
INSTANTIATE_TEST_SUITE_P(
    KindsAndFlags, HitTest,
    ::testing::Values(HitCase{"StunOnlyHolds", EnemyType::Melee, 5, true, false, true, 0},
                      HitCase{"KnockBackPushes", EnemyType::Melee, 5, false, true, true, 1},
                      HitCase{"StunWinsOverKnockBack", EnemyType::Melee, 5, true, true, true, 0},
                      HitCase{"PlainHitNeitherStunsNorPushes", EnemyType::Melee, 5, false, false, false, 0},
                      HitCase{"KillingHitStartsNoStun", EnemyType::Melee, 99, false, true, false, 0},
                      HitCase{"BossIgnoresStunOnly", EnemyType::BossMelee, 5, true, false, false, 0},
                      HitCase{"BossKnockBackStunsWithoutPush", EnemyType::BossMelee, 5, false, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CooldownCase {
  float cooldown;
  std::vector<float> hitTimes;  // seconds after the first hit
  int pushes;
};

TEST_F(EnemyTest, KnockBacksWaitForTheCooldownSinceTheLastOne) {
  // With a cooldown of 0.5 the hit at 0.3 comes too early and the one at 0.8 pushes again, which
  // makes 2. With a cooldown of 2 the hit at 0.8 is refused and the one at 2.1 accepted.
  for (const CooldownCase& c : {CooldownCase{0.5f, {0, 0.3f, 0.8f}, 2}, CooldownCase{2, {0, 0.8f}, 1},
                                CooldownCase{2, {0, 2.1f}, 2}}) {
    GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(1000));
    // The cooldown is set on the template, so the spawned copy starts out with it.
    t.GetComponent<Enemy>()->knockBackCooldown = c.cooldown;
    Enemy& e = Spawn(t, {0, 5});
    // The wait is longer than the largest cooldown in the table, so the first hit is never the one
    // refused.
    RunSeconds(2.5f);
    const float start = Now();
    const float y0 = Position(e).y;
    // Time advances in whole frames up to each hit. The 1e-4 of slack in the wait absorbs
    // rounding, so a frame that lands on the mark is not followed by another.
    for (float at : c.hitTimes) {
      while (Now() - start + 1e-4f < at) RunFrames();
      e.OnTakeDamage(1, Rarity::Common, {0, 1}, false, true);
    }
    RunSeconds(1);
    // Each accepted knockback moves the enemy up by exactly 1, so the distance covered counts the
    // pushes.
    EXPECT_NEAR(Position(e).y - y0, static_cast<float>(c.pushes), 1e-3f) << "cooldown " << c.cooldown;
  }
}

struct PushCase {
  Vec2 travel;
  Vec2 push;
};

TEST_F(EnemyTest, KnockBackFollowsTheShotWithinFortyFiveDegreesOfUp) {
  const float d = std::sqrt(0.5f);
  // No travel pushes straight up. (0.5, 1) leans about 27 degrees, within the limit, and is only
  // normalised: divided by its length 1.118 it gives (0.4472, 0.8944). Sideways and downward shots
  // are turned to 45 degrees on their own side, and the push stays 1 long however large the travel
  // is.
  for (const PushCase& c : {PushCase{{0, 1}, {0, 1}}, PushCase{{0, 0}, {0, 1}}, PushCase{{0.5f, 1}, {0.4472f, 0.8944f}},
                            PushCase{{1, 0}, {d, d}}, PushCase{{-3, 0}, {-d, d}}, PushCase{{2, -2}, {d, d}}}) {
    Enemy& e = Standing();
    const Vec2 before = Position(e);
    e.ApplyKnockBack(c.travel, false);
    RunSeconds(1);
    const Vec2 moved = Position(e) - before;
    EXPECT_NEAR(moved.x, c.push.x, 1e-3f) << "travel " << c.travel.x << ", " << c.travel.y;
    EXPECT_NEAR(moved.y, c.push.y, 1e-3f) << "travel " << c.travel.x << ", " << c.travel.y;
  }
}

// A hit that passes the cooldown after the stun's switch-off step but before its
// sequence ends must not switch "Stunned" on again: nothing would switch it off.
TEST_F(EnemyTest, AHitLateInAStunLeavesNoStunBehind) {
  GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(1000));
  // Without a cooldown, only the stun still running can keep the second hit from starting another
  // one.
  t.GetComponent<Enemy>()->knockBackCooldown = 0;
  Enemy& e = Spawn(t, {0, 5});
  RunSeconds(1);
  e.OnTakeDamage(1, Rarity::Common, {0, 1}, false, true);
  ASSERT_TRUE(Stunned(e));
  while (Stunned(e)) RunFrames();
  e.OnTakeDamage(1, Rarity::Common, {0, 1}, false, true);  // the sequence's last step is still to come
  // This is ample time for the first sequence to finish, so a flag still on here would stay on for
  // good.
  RunSeconds(1.5f);
  EXPECT_FALSE(Stunned(e));
  e.OnTakeDamage(1, Rarity::Common, {0, 1}, false, true);
  EXPECT_TRUE(Stunned(e)) << "once the stun is over the next hit stuns again";
}

TEST_F(EnemyTest, AHitShowsItsNumberSparkSoundFlashAndOneHealthBar) {
  GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(100));
  // The renderer is added to the template before spawning, so that the copy has a sprite for the
  // flash to work on.
  SpriteRenderer& body = t.transform().Find("Visual")->gameObject().AddComponent<SpriteRenderer>();
  (void)body;
  Enemy& e = Spawn(t, {1, 5});
  // The target point is moved to 5.5, above the enemy at 5, so the number's height proves that it
  // starts at the target.
  e.target->transform().SetPosition({1, 5.5f, 0});
  e.OnTakeDamage(12, Rarity::Epic, {0, 1}, false, false);
  e.OnTakeDamage(3, Rarity::Epic, {0, 1}, false, false);

  ASSERT_EQ(vfx->damageNumbers().size(), 2u);
  EXPECT_EQ(vfx->damageNumbers()[0].text, "12");
  EXPECT_EQ(vfx->damageNumbers()[0].fontSize, 50);
  EXPECT_EQ(vfx->damageNumbers()[0].color, panels->GetDefaultColor(PanelController::DefaultColors::Normal));
  EXPECT_NEAR(vfx->damageNumbers()[0].worldPos.y, 5.5f, 1e-5f);
  ASSERT_EQ(particles->played().size(), 2u);
  EXPECT_EQ(particles->played()[0].type, TypeOfParticleToEmit::OnHit);
  EXPECT_EQ(particles->played()[0].rarity, Rarity::Epic);
  EXPECT_EQ(sounds->played().back().name, "sfx_onHit");
  EXPECT_EQ(sounds->played().back().pitch, 1.5f);
  EXPECT_EQ(vfx->healthBarsShown(), 1) << "one bar, from the first hit on";

  SpriteRenderer* sprite = e.animator->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_TRUE(sprite->sharedMaterial);
  EXPECT_EQ(sprite->sharedMaterial->shader(), EnemyWaveController::kFlashShader);
  // A few frames in, the fill must be above zero; half a second later it must be back at exactly
  // zero, or the sprite would stay tinted.
  RunFrames(5);
  EXPECT_GT(sprite->sharedMaterial->GetFloat("_Fill"), 0);
  RunSeconds(0.5f);
  EXPECT_EQ(sprite->sharedMaterial->GetFloat("_Fill"), 0);
}

TEST_F(EnemyTest, DeathPaysItsCoinsOnceTurnsOffItsColliderAndTheBodyGoes) {
  const int bankBefore = bank->GetAmount(CurrencyType::Coin);
  for (int coins : {3, 0}) {
    // The effects and the kill counter keep running totals across both rows, so each row compares
    // against the values from just before it.
    const size_t launchedBefore = vfx->coinsLaunched().size();
    const int killsBefore = hud->currentEnemiesKilled;
    Enemy& e = Spawn(EnemyTemplate(EnemyType::Melee, Stats(50)), {0, 5}, 1, coins);
    // Switched on by hand, so that the check below can show death switching it off.
    e.IsTargetable = true;
    int deaths = 0;
    e.OnDeath.Subscribe([&](Enemy* who) { deaths += who == &e; });
    Ref<Enemy> ref(e);
    e.OnTakeDamage(10, Rarity::Common, {0, 1}, false, false);  // a health bar is up
    Kill(e);
    // The second kill must change nothing: the checks below allow one death event, one kill and at
    // most one coin launch.
    Kill(e);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(e.dead);
    EXPECT_FALSE(e.IsTargetable);
    EXPECT_FALSE(e.collider->enabled());
    EXPECT_TRUE(e.animator->GetBool("Died"));
    EXPECT_EQ(vfx->healthBarsLive(), 0);
    EXPECT_EQ(hud->currentEnemiesKilled, killsBefore + 1);
    EXPECT_EQ(vfx->coinsLaunched().size(), launchedBefore + (coins > 0 ? 1 : 0)) << coins << " coins";
    if (coins > 0) EXPECT_EQ(vfx->coinsLaunched().back().amount, coins);
    // The two waits add up to 1.55 s, on either side of the 1.5 s after which the body is removed.
    // Past that point only the Ref may be asked, since e refers to a destroyed enemy.
    RunSeconds(1.4f);
    EXPECT_TRUE(ref.alive()) << "the body stays for its death clip";
    RunSeconds(0.15f);
    EXPECT_FALSE(ref.alive()) << "gone 1.5 s after death at the latest";
  }
  // The rows drop 3 and 0 coins, so the bank may grow by 3 in total; paying on both kills would
  // show as 6.
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin) - bankBefore, 3) << "the dropped coins are credited";
}

TEST_F(EnemyTest, TheDeathClipsEndEventDestroysTheBodyAtOnce) {
  Enemy& e = Standing();
  Ref<Enemy> ref(e);
  Kill(e);
  e.animator->gameObject().GetComponent<AnimationTrigger>()->Trigger2();
  // One frame is far less than the 1.5 s limit, so it is the clip's event that removed the body.
  RunFrames();
  EXPECT_FALSE(ref.alive());
}

TEST_F(EnemyTest, WalksToItsWallPointAndAttacksOnceInRange) {
  // The level has to be set before the spawn, because the attacker takes it over while the enemy
  // is being set up.
  difficulty->targetWallLevel = 3;
  GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(100, 0, 4, 1));
  t.AddComponent<MeleeAttacker>();
  Enemy& e = Spawn(t, {2, 6});
  EXPECT_EQ(e.GetComponent<MeleeAttacker>()->wallLevel, 3);
  EXPECT_EQ(e.moveTarget.x, 2);
  EXPECT_GE(e.moveTarget.y, 0);
  EXPECT_LE(e.moveTarget.y, 0.5f);
  RunSeconds(0.9f);
  EXPECT_EQ(Position(e).y, 6) << "it waits for its jump-in";
  // Switched on by hand, so that the fall of the wall can be seen to switch it off again.
  e.IsTargetable = true;
  RunSeconds(3);
  EXPECT_LT((Position(e) - e.moveTarget).Magnitude(), 1);
  EXPECT_TRUE(e.animator->GetBool("Attacking"));
  EXPECT_FALSE(e.animator->GetBool("Moving"));
  EXPECT_FALSE(e.GetComponent<NavAgent>()->avoidance);

  Enemy& walker = Spawn(t, {-2, 6});
  // The second enemy has finished its jump-in by now but not its walk, so the wall falls while one
  // enemy attacks and the other is still moving.
  RunSeconds(1.7f);
  const Vec2 walking = Position(walker);
  EXPECT_LT(walking.y, 6) << "on its way";

  waves->InvokeAllEnemiesWallDestroyed();
  EXPECT_FALSE(e.animator->GetBool("Attacking"));
  EXPECT_TRUE(e.animator->GetBool("Idle"));
  EXPECT_FALSE(e.IsTargetable);
  RunSeconds(1);
  EXPECT_EQ(Position(walker), walking) << "with the wall down everyone stands idle";
}

TEST_F(EnemyTest, ABodyStaysWhereItFellEvenInTheMiddleOfAStun) {
  Enemy& e = Spawn(EnemyTemplate(EnemyType::Melee, Stats(100, 0, 4)), {0, 6});
  // By now the jump-in is over and the enemy is walking, so it has a movement that the end of the
  // stun could resume.
  RunSeconds(2.1f);
  e.OnTakeDamage(1, Rarity::Common, {0, 1}, true, false);
  Kill(e);
  const Vec2 fell = Position(e);
  // The wait outlasts the stun, whose end must not set a dead enemy walking again, but stays under
  // 1.5 s so that the body still exists when its position is read.
  RunSeconds(1.2f);
  EXPECT_EQ(Position(e), fell);
}

class BookingTest : public EnemyTest {
 protected:
  // The base set-up runs first, since Standing already spawns enemies and runs frames in the
  // battle it prepares.
  void SetUp() override {
    EnemyTest::SetUp();
    a = &Standing(EnemyType::Melee, 50);
    b = &Standing(EnemyType::Melee, 50);
  }
  Enemy* a = nullptr;
  Enemy* b = nullptr;
  FakeShot first, second;
};

TEST_F(BookingTest, AShotThatStrikesAnotherEnemyGivesBackOnlyItsOwnBooking) {
  // Two bookings of 30 exceed the 50 hit points: the future value stops at 0 and the enemy counts
  // as doomed while its current hit points are untouched.
  a->ReserveDamage(30, first);
  a->ReserveDamage(30, second);
  EXPECT_TRUE(a->WillDie());
  // The first shot strikes the other enemy, so a gets that booking back: 50 - 30 = 20, with the
  // second shot still counted.
  first.Hit(b);
  // Dropping every booking would read 50 while `second` still flies.
  EXPECT_EQ(a->health()->futureHP, 20);
  EXPECT_EQ(a->reservedProjectiles, std::vector<BookedShot*>{&second});
  // Hit only reports the strike; the damage is dealt separately below. Once it lands, current and
  // future hit points agree at 20.
  second.Hit(a);
  EXPECT_TRUE(a->reservedProjectiles.empty()) << "a landed shot is settled";
  EXPECT_EQ(a->health()->futureHP, 20) << "its booking is spent by the damage it deals";
  a->OnTakeDamage(30, Rarity::Common, {0, 1}, false, false);
  EXPECT_EQ(a->GetHealth(), 20);
  first.Hit(b);  // a late second call for a booking already given back
  EXPECT_EQ(a->health()->futureHP, 20);
}

TEST_F(BookingTest, CancellingAMissGivesItsBookingBackOnce) {
  a->ReserveDamage(40, first);
  a->ReserveDamage(40, second);
  // The result is 50 - 40 = 10. Adding 40 to the future value clamped at 0 would give 40 and
  // forget the part of the bookings that went past zero.
  a->CancelReservation(40, first);
  EXPECT_EQ(a->health()->futureHP, 10);
  EXPECT_EQ(a->reservedProjectiles, std::vector<BookedShot*>{&second});
  EXPECT_FALSE(first.onProjectileHit) << "the shot no longer reports to this enemy";
  // The repeated cancel finds no booking of the first shot and changes nothing; cancelling the
  // second then restores the full 50.
  a->CancelReservation(40, first);
  a->CancelReservation(40, second);
  EXPECT_EQ(a->health()->futureHP, 50);
  EXPECT_FALSE(a->WillDie());
}

TEST_F(BookingTest, AnAreaShotRegistersWithoutBookingAndLeavesOnAnyHit) {
  // An area shot is listed, so the enemy hears of its strike, but takes nothing from the future
  // hit points. Either kind of hit, on another enemy or on this one, has to clear the entry.
  a->ReserveDamageAOE(first);
  EXPECT_EQ(a->health()->futureHP, 50);
  EXPECT_EQ(a->reservedProjectiles.size(), 1u);
  first.Hit(b);
  EXPECT_TRUE(a->reservedProjectiles.empty());
  a->ReserveDamageAOE(second);
  second.Hit(a);
  EXPECT_TRUE(a->reservedProjectiles.empty());
}

}  // namespace
}  // namespace pg::test
