/*
 * Gives a test an engine that draws into a hidden window and lets it check the pixels. SetUp
 * creates the engine, window and renderer in that order; RenderFrame then steps the engine and
 * keeps a copy of the picture, which PixelAt and PixelAtWorld read, so a frame must be rendered
 * before they are asked.
 */
#include "common/gl_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace pg::test {

void GlFixture::SetUp() {
  engine = std::make_unique<Engine>(7);
  WindowOptions wo;
  wo.hidden = true;
  wo.width = width, wo.height = height;
  std::string error;
  window = Window::Create(wo, &error);
  // GL tests run under a display (scripts/with-display.sh); no context is a failure.
  ASSERT_TRUE(window) << "no GL context: " << error;
  render = RenderModule::Create(*engine, *window, options, &error);
  ASSERT_TRUE(render) << error;
  engine->AddModule(*window);
  engine->AddModule(*render);
}

void GlFixture::TearDown() {
  // Released in the reverse order of creation: the renderer goes while its window still exists,
  // and the engine goes last.
  render.reset();
  window.reset();
  engine.reset();
}

Camera& GlFixture::AddMainCamera(Scene& scene, Vec2 at, float orthographicSize, Color background) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({at, 0});
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = orthographicSize;
  camera.backgroundColor = background;
  return camera;
}

void GlFixture::RenderFrame(float delta) {
  engine->Frame(delta);
  pixels_ = render->ReadPixels(&pw_, &ph_);
}

void GlFixture::RenderSeconds(float seconds) {
  // Adding 0.5 rounds to the nearest frame at 60 a second: 0.5 s gives 30 frames.
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) RenderFrame();
}

void GlFixture::SaveScreenshot(const std::string& name, float worldTop, float worldBottom) {
  const char* dir = std::getenv("PG_SCREENSHOT_DIR");
  // Without the variable no picture is written, so ordinary runs leave no files.
  if (!dir) return;
  int w = 0, h = 0;
  const std::vector<uint8_t> frame = render->ReadPixels(&w, &h);
  int top = 0, bottom = h;
  if (const Camera* cam = Camera::main()) {
    // A bound that is not finite keeps the picture's own edge, as does a scene without a main
    // camera.
    if (std::isfinite(worldTop)) top = static_cast<int>(cam->WorldToScreenPoint({0, worldTop}).y);
    if (std::isfinite(worldBottom)) bottom = static_cast<int>(cam->WorldToScreenPoint({0, worldBottom}).y);
  }
  if (top > bottom) std::swap(top, bottom);
  // Keeps the band inside the picture: with a height of 800, rows -20 to 900 become 0 to 800.
  top = std::clamp(top, 0, h);
  bottom = std::clamp(bottom, top, h);
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  const std::vector<uint8_t> band(
      frame.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(top)),
      frame.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(bottom)));
  std::string error;
  EXPECT_TRUE(WritePng(std::string(dir) + "/" + name, w, bottom - top, band, &error)) << error;
}

Rgb GlFixture::PixelAt(int x, int y) {
  // Outside the last picture, or before there is one, the answer is -1 in each channel, which no
  // real pixel has.
  if (x < 0 || y < 0 || x >= pw_ || y >= ph_) return {-1, -1, -1};
  const uint8_t* p =
      pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(pw_) + static_cast<size_t>(x)) * 4;
  return {p[0], p[1], p[2]};
}

Rgb GlFixture::PixelAtWorld(Vec2 world) {
  Camera* cam = Camera::main();
  if (!cam) return {-1, -1, -1};
  Vec2 s = cam->WorldToScreenPoint(world);
  return PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
}

::testing::AssertionResult Near(Rgb a, Rgb e, int tol) {
  // Each channel is compared by itself: with a tolerance of 3, 100 matches 103 but not 104.
  if (std::abs(a.r - e.r) <= tol && std::abs(a.g - e.g) <= tol && std::abs(a.b - e.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << a.r << "," << a.g << "," << a.b << ") is not near ("
                                       << e.r << "," << e.g << "," << e.b << ")";
}

}  // namespace pg::test
