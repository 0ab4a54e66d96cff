/*
 * Drives a SceneLoader through engine frames and checks when a scene's steps run, what progress
 * reads meanwhile and when the scene is built. Each test registers a definition (a name, a list of
 * steps and a build callback) and loads it by the index Register returned, either in one call or
 * as an operation that Engine::Frame advances. The lambdas count their runs in locals or in the
 * fixture's built counter, which shows that work happens once per load and not too early.
 */
#include "engine/core/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace pg {
namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() { engine.AddModule(loader); }
  void Frame() { engine.Frame(1.0f / 60); }
  Engine engine;
  // Takes a reference to engine, so it must stay declared after it: members are built in
  // declaration order.
  SceneLoader loader{engine};
  int built = 0;
};

TEST_F(SceneLoaderTest, ProgressClimbsOneStepPerFrameAndWaitsAtNinetyUntilActivationIsAllowed) {
  engine.CreateScene("entry");
  int steps = 0;
  auto step = [&] { ++steps; };
  int index = loader.Register({"game", {step, step, step}, [&](Scene& s) {
                                 ++built;
                                 s.CreateObject("thing");
                               }});
  auto op = loader.LoadSceneAsync(index);
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    Frame();
    // With three steps each one is worth 0.9 / 3, so the five samples are 0.3, 0.6, 0.9, 0.9, 0.9;
    // the last two frames have no step left to run.
    seen.push_back(op->progress());
  }
  EXPECT_EQ(steps, 3);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_FLOAT_EQ(seen[0], 0.3f);
  EXPECT_FLOAT_EQ(seen[1], 0.6f);
  EXPECT_FLOAT_EQ(seen[4], 0.9f);
  EXPECT_EQ(built, 0);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(loader.GetSceneByBuildIndex(index), nullptr);

  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(built, 1);
  Scene* game = loader.GetSceneByBuildIndex(index);
  ASSERT_NE(game, nullptr);
  EXPECT_NE(game->Find("thing"), nullptr);
  EXPECT_EQ(engine.activeScene().name(), "entry");  // additive: the first scene stays active

  engine.UnloadScene(*game);
  Frame();
  EXPECT_EQ(loader.GetSceneByBuildIndex(index), nullptr);
}

TEST_F(SceneLoaderTest, SceneWithoutStepsIsLoadedAtOnceAndUnknownIndicesLoadNothing) {
  int index = loader.Register({"empty", {}, nullptr});
  auto op = loader.LoadSceneAsync(index);
  // No frame has run yet: with nothing to wait for, progress starts at the 0.9 that means only
  // activation is left.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(loader.LoadSceneAsync(7), nullptr);
  EXPECT_EQ(loader.LoadScene(-1), nullptr);
}

// A step or a build may register further scenes (a menu adding its levels); the
// definition being run must survive the registry growing under it.
TEST_F(SceneLoaderTest, StepsAndBuildsMayRegisterFurtherScenes) {
  auto registerMany = [this] {
    for (int i = 0; i < 16; ++i) loader.Register({"more", {}, nullptr});
  };
  int steps = 0;
  int index = loader.Register({"menu",
                               {[this, &steps, registerMany] {
                                 registerMany();
                                 ++steps;
                               }},
                               [this, registerMany](Scene& s) {
                                 registerMany();
                                 ++built;
                                 s.CreateObject("thing");
                               }});
  Scene* now = loader.LoadScene(index);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(built, 1);

  auto op = loader.LoadSceneAsync(index);
  for (int i = 0; i < 3 && !op->isDone(); ++i) Frame();
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(built, 2);
  // Each load calls registerMany twice, once in the step and once in the build, so two loads add
  // four batches of 16 to the one menu: 65.
  EXPECT_EQ(loader.sceneCount(), 1 + 16 * 4);
}

}  // namespace
}  // namespace pg
