#pragma once
// A hidden window with the render module, for tests that draw and read pixels back.
// Fails when no GL context can be made: run it through scripts/with-display.sh.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"

namespace pg::test {

struct Rgb {
  int r, g, b;
};

class GlFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Pixel of the last frame, top-left origin.
  Rgb PixelAt(int x, int y);
  // Pixel under a world point seen by the main camera.
  Rgb PixelAtWorld(Vec2 world);
  void RenderFrame(float delta = 1.0f / 60);
  // Frames of 1/60 s drawn and read back, as many as `seconds` hold.
  void RenderSeconds(float seconds);
  // The scene's main camera at `at`, showing `orthographicSize` world units above
  // and below its centre over `background`.
  Camera& AddMainCamera(Scene& scene, Vec2 at, float orthographicSize, Color background);
  // With PG_SCREENSHOT_DIR set, writes the last frame there as `name`: the band
  // between two world heights seen by the main camera, or the whole frame.
  void SaveScreenshot(const std::string& name, float worldTop = kWholeFrame,
                      float worldBottom = -kWholeFrame);
  static constexpr float kWholeFrame = std::numeric_limits<float>::infinity();

  std::unique_ptr<Engine> engine;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderModule> render;
  RenderOptions options;  // set before SetUp runs to change assets
  int width = 540, height = 1174;

 private:
  std::vector<uint8_t> pixels_;
  int pw_ = 0, ph_ = 0;
};

// Colours within a tolerance per channel.
::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 12);

}  // namespace pg::test
