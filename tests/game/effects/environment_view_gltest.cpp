// The backdrop column in a window in its three views, each in another look: the
// home view (meadow, at its home stretch), the setup view of a board eight high
// (desert, stretched to seven) and the battle view after it (snow). Probes that the
// column and the look's field colour are drawn. With PG_SCREENSHOT_DIR set it
// writes environment-home.png, environment-setup.png and environment-battle.png.
#include <gtest/gtest.h>

#include "common/gl_fixture.h"
#include "engine/render/camera.h"
#include "game/effects/environment_controller.h"
#include "game/scene/environment_scene.h"

namespace pg {
namespace {

class EnvironmentViewGl : public test::GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    Scene& scene = engine->CreateScene("Game");
    GameObject& root = scene.CreateObject("Controllers");
    root.SetActive(false);
    env = &AddEnvironment(scene, root);
    env->camera = &AddMainCamera(scene, {0, 0}, 12, {0, 0, 0, 1});
    root.SetActive(true);
    env->Init();
  }
  void ExpectFieldAndColumn(float columnY) {
    const Color c = env->camera->backgroundColor;
    const test::Rgb field{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                          static_cast<int>(c.b * 255 + 0.5f)};
    EXPECT_TRUE(test::Near(PixelAtWorld({-4.9f, 9}), field)) << "the look's field colour";
    EXPECT_FALSE(test::Near(PixelAtWorld({0, columnY}), field, 30)) << "the column covers its middle";
  }

  EnvironmentController* env = nullptr;
};

TEST_F(EnvironmentViewGl, TheThreeViewsInTheThreeLooks) {
  env->SetEnvironment(0);
  RenderSeconds(0.6f);
  ExpectFieldAndColumn(env->HomeY());
  SaveScreenshot("environment-home.png");

  env->SetEnvironment(1);
  env->MoveToBuildingSetupPosition(8);
  env->TweenMiddleScale(7, Ease::OutQuad);
  RenderSeconds(0.6f);
  ExpectFieldAndColumn(env->BuildingSetupY());
  SaveScreenshot("environment-setup.png");

  env->SetEnvironment(2);
  env->MoveToBattleTarget();
  RenderSeconds(0.6f);
  ExpectFieldAndColumn(env->BattleY());
  SaveScreenshot("environment-battle.png");
}

}  // namespace
}  // namespace pg
