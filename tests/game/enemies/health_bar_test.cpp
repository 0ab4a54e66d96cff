/*
 * Checks health bars that are taken from a pool and bound to a target's HealthManager. The
 * target's damage and death events set the coloured bar at once, while the white bar slides after
 * it over the following frames. The bar also follows the target's anchor every frame, so tests of
 * movement and sliding must run frames before they look. Despawning, binding to nothing or losing
 * the target sends the bar back to the pool, where it must let go of its former target before it
 * is reused.
 */
#include "game/enemies/health_bar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/health_manager.h"
#include "game/vfx/bar_fill.h"
#include "game/vfx/vfx_pool_fixture.h"

namespace pg {
namespace {

class HealthBarTest : public test::VfxPoolFixture {
 protected:
  // Builds a target with full hit points and an anchor 0.8 above it. The anchor is a child, so
  // moving the target carries it along.
  HealthManager& AddTarget(int maxHP, Vec3 at = {}) {
    GameObject& g = scene.CreateObject("Target");
    g.transform().SetPosition(at);
    HealthManager& hm = g.AddComponent<HealthManager>();
    hm.Init(maxHP);
    GameObject& anchor = scene.CreateObject("HealthBarPoint", &g);
    anchor.transform().SetLocalPosition({0, 0.8f, 0});
    hm.healthBarPosition = &anchor;
    return hm;
  }
  HealthBar& Bind(HealthManager& hm) { return *pool->Get<EnemyNormalHealthBar>()->Init(&hm); }
  static float Coloured(const HealthBar& bar) { return bar.colouredBar->value(); }
  static float White(const HealthBar& bar) { return bar.whiteBar->value(); }
};

TEST_F(HealthBarTest, AHitDropsTheColouredBarAtOnceAndTheWhiteBarCatchesUp) {
  HealthManager& hm = AddTarget(100);
  HealthBar& bar = Bind(hm);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  EXPECT_EQ(Coloured(bar), 1);
  hm.TakeDamage(50);
  // No frame has run since the hit, so the coloured bar must have been set inside TakeDamage, by
  // its event.
  EXPECT_EQ(Coloured(bar), 0.5f);
  RunSeconds(0.15f);
  const float sliding = White(bar);
  EXPECT_LT(sliding, 1);
  EXPECT_GT(sliding, 0.5f);
  hm.TakeDamage(25);  // the slide restarts from where it is
  RunFrames();
  // A slide that restarted from the full bar would stand above the earlier reading here.
  EXPECT_LE(White(bar), sliding);
  EXPECT_GT(White(bar), 0.25f);
  RunSeconds(0.4f);
  EXPECT_EQ(White(bar), 0.25f);
  EXPECT_EQ(Coloured(bar), 0.25f);
}

TEST_F(HealthBarTest, TheFillIsTheClampedFractionAndZeroWithoutHitPoints) {
  const struct {
    int current, max;
    float expected;
  } cases[] = {{150, 100, 1}, {-20, 100, 0}, {30, 120, 0.25f}, {0, 0, 0}, {5, 0, 0}};
  HealthManager& hm = AddTarget(100);
  HealthBar& bar = Bind(hm);
  for (const auto& c : cases) {
    // The fields are written directly to reach states that ordinary hits do not produce, such as
    // 150 of 100 or a maximum of 0. Raising the event then makes the bar read them again.
    hm.currentHP = c.current;
    hm.maxHP = c.max;
    hm.OnDamaged.Raise(1);
    EXPECT_FALSE(std::isnan(Coloured(bar)));
    EXPECT_EQ(Coloured(bar), c.expected) << c.current << "/" << c.max;
  }
}

TEST_F(HealthBarTest, TheBarFollowsItsAnchorAndDeathEmptiesIt) {
  HealthManager& hm = AddTarget(40, {1, 2, 0});
  HealthBar& bar = Bind(hm);
  hm.transform().SetPosition({-3, 5, 0});
  RunFrames();
  // The anchor's offset is kept: 5 + 0.8 = 5.8.
  EXPECT_EQ(bar.transform().position(), (Vec3{-3, 5.8f, 0}));
  hm.Die();
  EXPECT_EQ(Coloured(bar), 0);
  RunSeconds(0.4f);
  EXPECT_EQ(White(bar), 0);
}

TEST_F(HealthBarTest, DespawnShrinksTheBarAwayAndAReusedBarIgnoresItsFormerTarget) {
  HealthManager& first = AddTarget(100);
  HealthBar& bar = Bind(first);
  RunSeconds(0.3f);
  bar.Despawn();
  // The shrinking is caught halfway at 0.15 s and must be over at 0.25 s, when the bar is inactive
  // and has no target.
  RunSeconds(0.15f);
  EXPECT_TRUE(bar.gameObject().activeSelf()) << "still shrinking";
  EXPECT_LT(bar.transform().localScale().x, 1);
  RunSeconds(0.1f);
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_EQ(bar.target(), nullptr);

  // Every other copy is handed out before this one comes round again.
  HealthManager& second = AddTarget(100);
  HealthBar* again = nullptr;
  // The number of copies bounds the search, so a bar that never comes back ends the loop and fails
  // the check below instead of hanging the test.
  for (size_t i = 0; i < Copies<EnemyNormalHealthBar>() && again != &bar; ++i)
    again = pool->Get<EnemyNormalHealthBar>()->Init(&second);
  ASSERT_EQ(again, &bar);
  // A bar still listening to the first target would drop to 0.1 here.
  first.TakeDamage(90);
  EXPECT_EQ(Coloured(bar), 1) << "no longer bound to the first target";
  second.TakeDamage(60);
  EXPECT_EQ(Coloured(bar), 0.4f);
}

// A bar taken for nothing, or left behind by a target that vanished, goes back
// to the pool, so the pool makes no new copies however often it happens.
TEST_F(HealthBarTest, BarsWithoutATargetGoBackToThePool) {
  const size_t copies = Copies<EnemyNormalHealthBar>();
  for (int i = 0; i < 100; ++i) {
    EnemyNormalHealthBar* bar = pool->Get<EnemyNormalHealthBar>();
    EXPECT_EQ(bar->Init(nullptr), nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf());
  }
  for (int i = 0; i < 100; ++i) {
    HealthManager& hm = AddTarget(10);
    Bind(hm);
    scene.Destroy(hm.gameObject());
    // The frames let the destruction take effect and the bar notice that its target is gone before
    // the next one is bound.
    RunFrames(2);
  }
  // With 200 bars taken in all, even one kind of bar failing to return would force the pool to
  // make new copies.
  EXPECT_EQ(Copies<EnemyNormalHealthBar>(), copies);
  EXPECT_TRUE(Shown<EnemyNormalHealthBar>().empty());
}

}  // namespace
}  // namespace pg
