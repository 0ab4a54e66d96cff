/*
 * Tests two effects: AnimateAndDestroy, which shrinks and removes the children of its listed
 * parents and then calls back, and SpriteSpawner, which lays out a row of copies. The clearing
 * runs over time, so its tests advance the scene and look at it midway and after the end.
 */
#include "game/effects/animate_and_destroy.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "game/effects/sprite_spawner.h"

namespace pg {
namespace {

class ClearAwayTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    GameObject& root = CreateInactive("Root");
    clear = &root.AddComponent<AnimateAndDestroy>();
    root.SetActive(true);
  }
  // Also enters the new parent in the component's list, so it has to be called before Play.
  GameObject& Parent(int children) {
    GameObject& p = scene.CreateObject("Parent");
    for (int i = 0; i < children; ++i) scene.CreateObject("Child", &p);
    clear->parents.emplace_back(&p);
    return p;
  }

  AnimateAndDestroy* clear = nullptr;
};

TEST_F(ClearAwayTest, EveryChildShrinksTogetherIsDestroyedAndTheCallbackRunsOnce) {
  GameObject& a = Parent(3);
  GameObject& b = Parent(3);
  int calls = 0;
  clear->Play([&] { ++calls; });
  RunSeconds(0.2f);
  EXPECT_EQ(a.transform().childCount() + b.transform().childCount(), 6) << "all still shrinking";
  // The last child of the second parent has already changed size, so the children do not wait for
  // one another.
  EXPECT_NE(b.transform().GetChild(2)->localScale(), (Vec3{1, 1, 1}));
  clear->Play([&] { ++calls; });  // a second reset while the first clears
  RunSeconds(0.2f);
  EXPECT_EQ(a.transform().childCount() + b.transform().childCount(), 0);
  // The second Play came during a running clear and was dropped along with its callback.
  EXPECT_EQ(calls, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(calls, 1);
  // Once done, the next clear-away runs.
  clear->Play([&] { ++calls; });
  RunFrames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(ClearAwayTest, EmptyParentsStillCallBack) {
  Parent(0);
  bool done = false;
  clear->Play([&] { done = true; });
  RunFrames(2);
  EXPECT_TRUE(done);
}

TEST_F(ClearAwayTest, TheSpriteSpawnerLaysOutItsRowAroundItsObject) {
  GameObject& g = scene.CreateObject("Spawner");
  // A child from before the spawn; the count of 4 below holds only if it is removed at once.
  scene.CreateObject("Old", &g);
  SpriteSpawner& spawner = g.AddComponent<SpriteSpawner>();
  spawner.sprite = "fx_puff";
  spawner.count = 4;
  spawner.spacing = 2;
  GameObject& smoke = scene.CreateTemplate("Smoke");
  spawner.smokeEffect = &smoke;
  spawner.SpawnSprites();
  ASSERT_EQ(g.transform().childCount(), 4);
  // Copies alternate right and left at growing distance. With a spacing of 2, index 1 lands at 2,
  // index 2 at -2 and index 3 at 2 * 2 = 4.
  const float expected[] = {0, 2, -2, 4};
  for (int i = 0; i < 4; ++i) {
    const Transform& copy = *g.transform().GetChild(i);
    EXPECT_EQ(copy.gameObject().name(), "Sprite_" + std::to_string(i));
    EXPECT_EQ(copy.localPosition().x, expected[i]);
    EXPECT_EQ(copy.childCount(), 1) << "with its smoke";
  }
}

}  // namespace
}  // namespace pg
