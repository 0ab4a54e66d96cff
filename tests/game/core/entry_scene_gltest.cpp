// Renders the loading screen and probes pixels: the bar's fill colour inside the
// filled part, the empty track past it, and the backdrop around the bar. With
// PG_SCREENSHOT_DIR set it also writes the frames as PNG files there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/gl_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/publisher_sdk.h"
#include "game/core/entry_scene_controller.h"
#include "game/scene/entry_scene.h"

namespace pg {
namespace {

constexpr test::Rgb kFill{255, 182, 39};   // middle band of loading_bar_fill.svg
constexpr test::Rgb kTrack{10, 31, 61};    // empty track of loading_bar_frame.svg
constexpr test::Rgb kGround{27, 79, 134};  // band of loading_backdrop.svg under the bar

class EntrySceneGl : public test::GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    loader = std::make_unique<SceneLoader>(*engine);
    engine->AddModule(*loader);
    engine->AddModule(sdk);
    BootGame(*loader);
    controller = engine->FindObjectOfType<EntrySceneController>();
    ASSERT_TRUE(controller);
  }
  void TearDown() override {
    if (engine) {
      engine->RemoveModule(sdk);
      if (loader) engine->RemoveModule(*loader);
    }
    test::GlFixture::TearDown();
    loader.reset();
  }
  // Frames until the loading text reads `text` (at most `limit`).
  bool RunUntilText(const std::string& text, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      RenderFrame();
      if (controller->loadingText->text == text) return true;
    }
    return false;
  }
  Vec2 FillPoint(float x) const { return {x, entry_layout::kBarY + entry_layout::kBarFillY}; }

  PublisherSdk sdk;
  std::unique_ptr<SceneLoader> loader;
  EntrySceneController* controller = nullptr;
};

TEST_F(EntrySceneGl, HalfFullBarShowsFillOnTheLeftTrackOnTheRightAndBackdropAround) {
  ASSERT_TRUE(RunUntilText("50%"));
  SaveScreenshot("loading-50.png");
  // Half of the 9.8-unit track from its left end at -4.9 is filled.
  EXPECT_TRUE(test::Near(PixelAtWorld(FillPoint(-4.0f)), kFill));
  EXPECT_TRUE(test::Near(PixelAtWorld(FillPoint(-1.0f)), kFill));
  EXPECT_TRUE(test::Near(PixelAtWorld(FillPoint(2.0f)), kTrack));
  EXPECT_TRUE(test::Near(PixelAtWorld(FillPoint(4.0f)), kTrack));
  EXPECT_TRUE(test::Near(PixelAtWorld({-5.6f, entry_layout::kBarY - 2.0f}), kGround));
  EXPECT_TRUE(test::Near(PixelAtWorld({5.6f, entry_layout::kBarY - 2.0f}), kGround));
}

TEST_F(EntrySceneGl, CompleteBarIsFilledToTheRightEnd) {
  ASSERT_TRUE(RunUntilText("COMPLETE"));
  SaveScreenshot("loading-complete.png");
  EXPECT_TRUE(test::Near(PixelAtWorld(FillPoint(-4.0f)), kFill));
  EXPECT_TRUE(test::Near(PixelAtWorld(FillPoint(4.2f)), kFill));
  EXPECT_TRUE(test::Near(PixelAtWorld({5.6f, entry_layout::kBarY - 2.0f}), kGround));
  // Every sprite and glyph of the loading screen batches into one draw call per camera.
  EXPECT_EQ(render->stats().drawCalls, render->stats().cameras);
}

}  // namespace
}  // namespace pg
