// The weapon squash: a strike shortens the graphic along the struck axis with the
// struck edge fixed, overlapping strikes add up, and it always comes back to rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/scene_fixture.h"
#include "engine/tween/tween_engine.h"
#include "game/weapons/squisher.h"

namespace pg {
namespace {

class SquisherTest : public test::SceneFixture {
 protected:
  // A graphic of rest scale 1 centred on a measured sprite of 1 x 2 units, with
  // an optional counter-scaled child.
  Squisher& Graphic(bool withChild) {
    GameObject& g = scene.CreateObject("Graphic");
    auto& sprite = g.AddComponent<SpriteRenderer>();
    sprite.size = {1, 2};
    Squisher& s = g.AddComponent<Squisher>();
    s.measureSprite = &sprite;
    if (withChild) s.unsquashedWeapon = &scene.CreateObject("Turret", &g);
    return s;
  }
};

TEST_F(SquisherTest, AStrikeFromBelowShortensTheGraphicWithItsBottomEdgeFixedThenRestores) {
  Squisher& s = Graphic(true);
  Transform& t = s.transform();
  Transform& child = s.unsquashedWeapon->transform();
  s.HitDown();
  float shortest = 1, childAtShortest = 1;
  for (int i = 0; i < 6; ++i) {  // 0.1 s
    RunFrames();
    const float height = t.localScale().y;
    // The bottom edge of a 2-unit graphic stays at -1 while it shrinks.
    EXPECT_NEAR(t.position().y - height, -1, 1e-5f) << "frame " << i;
    EXPECT_FLOAT_EQ(t.localScale().x, 1) << "the other axis keeps its size";
    if (height < shortest) {
      shortest = height;
      childAtShortest = child.localScale().y;
    }
  }
  EXPECT_NEAR(shortest, 0.8f, 1e-5f) << "20 % of its height at the turn, 0.05 s in";
  EXPECT_NEAR(childAtShortest, 1.25f, 1e-5f) << "the child keeps its size: 0.8 x 1.25 = 1";
  RunFrames(2);
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(t.position(), (Vec3{0, 0, 0}));
  EXPECT_NEAR(child.localScale().y, 1, 1e-6f);
}

TEST_F(SquisherTest, OverlappingStrikesFromEverySideReturnExactlyToRest) {
  for (bool withChild : {false, true}) {
    SCOPED_TRACE(withChild);
    Squisher& s = Graphic(withChild);
    s.HitRight();
    RunFrames();
    s.HitUp();  // 0.017 s later, while the first is still out
    RunFrames();
    s.HitLeft();
    s.HitDown();
    RunFrames(12);
    EXPECT_NEAR(s.transform().localScale().x, 1, 1e-5f);
    EXPECT_NEAR(s.transform().localScale().y, 1, 1e-5f);
    EXPECT_NEAR(s.transform().position().x, 0, 1e-5f);
    EXPECT_NEAR(s.transform().position().y, 0, 1e-5f);
    if (withChild) EXPECT_NEAR(s.unsquashedWeapon->transform().localScale().x, 1, 1e-5f);
    scene.Destroy(s.gameObject());
    RunFrames();
  }
}

TEST_F(SquisherTest, DestroyingTheGraphicEndsItsSquash) {
  Squisher& s = Graphic(false);
  s.HitLeft();
  RunFrames();
  scene.Destroy(s.gameObject());
  RunFrames();
  EXPECT_EQ(engine.tweens().activeCount(), 0);
}

}  // namespace
}  // namespace pg
