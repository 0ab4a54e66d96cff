/*
 * Tests the backdrop column: its stretch, its slides between the home, setup and battle views, and
 * the switching of looks. SetUp wires the camera and starts the controller, which begins a slide
 * home at once. Tests of later slides therefore first run 0.6 s to let that one finish. Expected
 * heights are given relative to the target objects, so they do not depend on where the scene
 * places these.
 */
#include "game/effects/environment_controller.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/render/camera.h"
#include "game/scene/environment_scene.h"

namespace pg {
namespace {

class EnvironmentTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    GameObject& root = CreateInactive("Root");
    env = &AddEnvironment(scene, root);
    camera = &scene.CreateObject("Main Camera", &root).AddComponent<Camera>();
    env->camera = camera;
    // Well away from the home position, so the slide at start-up has a distance to cover.
    env->environmentParent->transform().SetPosition({0, 12, 0});  // wherever the scene left it
    root.SetActive(true);
    env->Init();
  }
  float ParentY() const { return env->environmentParent->transform().position().y; }
  static float Y(const Ref<GameObject>& g) { return g->transform().position().y; }
  float MiddleScaleShown() const { return env->middle->transform().localScale().y; }

  EnvironmentController* env = nullptr;
  Camera* camera = nullptr;
};

TEST_F(EnvironmentTest, StartUpStretchesTheColumnToTwoAndSlidesHome) {
  EXPECT_EQ(env->middleScale, 2);
  EXPECT_EQ(MiddleScaleShown(), 2);
  EXPECT_EQ(env->top->transform().localPosition().y, 2);
  // The two ends sit as far from the middle as it is stretched, here 2 up and 2 down.
  EXPECT_EQ(env->bottom->transform().localPosition().y, -2);
  RunSeconds(0.25f);
  // Halfway through, the column is still above its goal, so it slides and does not jump.
  EXPECT_GT(ParentY(), Y(env->mainMenuTarget) + 4);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(ParentY(), Y(env->mainMenuTarget) + 4);
}

TEST_F(EnvironmentTest, ABoardOfHeightEightStretchesToSevenAndPlacesTheSetupAndBattleViews) {
  RunSeconds(0.6f);
  env->MoveToBuildingSetupPosition(8);
  env->TweenMiddleScale(7, Ease::OutQuad);
  RunSeconds(0.6f);
  // The setup view lies the board height plus 1 above its target: 8 gives 9, and 6 gives 7 in a
  // later test.
  EXPECT_FLOAT_EQ(ParentY(), Y(env->buildingSetupTarget) + 9);
  EXPECT_FLOAT_EQ(env->middleScale, 7);
  EXPECT_FLOAT_EQ(MiddleScaleShown(), 7);
  EXPECT_FLOAT_EQ(env->bottom->transform().localPosition().y, -7);
  env->MoveToBattleTarget();
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(ParentY(), Y(env->battleTarget) + 9);

  // The game is over: home in a second while the column shrinks back.
  env->MoveToHomePosition(1);
  env->TweenMiddleScaleToHome(1);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(ParentY(), Y(env->mainMenuTarget) + 4);
  EXPECT_FLOAT_EQ(env->middleScale, 2);
}

TEST_F(EnvironmentTest, ANewSlideCancelsTheRunningOneWhereItIs) {
  RunSeconds(0.6f);
  Tween setup = env->MoveToBuildingSetupPosition(8);
  RunSeconds(0.15f);
  const float midway = ParentY();
  env->MoveToBattleTarget();
  // Only one slide may move the column at a time, or both would write its position in the same
  // frame.
  EXPECT_FALSE(setup.IsActive());
  RunFrames();
  EXPECT_NEAR(ParentY(), midway, 0.5f) << "goes on from where the setup slide stopped";
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(ParentY(), env->BattleY());
}

// The setup phase chains its set-up on the returned slide, so "already there"
// must be told right: an inactive slide means "go on at once".
TEST_F(EnvironmentTest, TheRememberedSetupSlideStartsNothingWhenAlreadyThere) {
  RunSeconds(0.6f);
  env->MoveToBuildingSetupPosition(6);
  RunSeconds(0.6f);
  // Called without a height, it goes by the last one given, 6, and the column already stands
  // there.
  EXPECT_FALSE(env->MoveToBuildingSetupPosition().IsActive());
  env->MoveToBattleTarget();
  RunSeconds(0.6f);
  // If both views lay at the same height, the slide back would have nowhere to go and the check
  // after it would mean nothing.
  ASSERT_NE(ParentY(), env->BuildingSetupY());
  Tween back = env->MoveToBuildingSetupPosition();
  EXPECT_TRUE(back.IsActive());
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(ParentY(), Y(env->buildingSetupTarget) + 7);
}

TEST_F(EnvironmentTest, ALookShowsOneChildUnderEachLookParentAndSetsTheBackground) {
  // Indexes outside 0 to 2 are clamped: 7 shows look 2 and -3 shows look 0.
  const struct { int index, shown; } cases[] = {{1, 1}, {2, 2}, {0, 0}, {7, 2}, {-3, 0}};
  for (const auto& k : cases) {
    env->SetEnvironment(k.index);
    for (const Ref<GameObject>& parent :
         {env->environmentPropsParent, env->baseTopsParent, env->middleParent, env->baseBottomParent}) {
      const std::vector<Transform*>& looks = parent->transform().children();
      ASSERT_EQ(looks.size(), 3u);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(looks[static_cast<size_t>(i)]->gameObject().activeSelf(), i == k.shown)
            << parent->name() << " look " << i << " for index " << k.index;
    }
    // The controller's middle piece must follow the look, since each look has its own.
    EXPECT_EQ(env->middle.get(), &env->middleParent->transform().GetChild(k.shown)->gameObject());
    EXPECT_EQ(camera->backgroundColor, env->environmentColors[static_cast<size_t>(k.shown)]);
  }
  // With equal colours the background check could pass without the colour ever being set.
  EXPECT_NE(env->environmentColors[0], env->environmentColors[1]);
}

}  // namespace
}  // namespace pg
