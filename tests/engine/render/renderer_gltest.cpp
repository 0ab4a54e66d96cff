#include <gtest/gtest.h>

#include "common/gl_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace pg {
namespace {

class RendererGl : public test::GlFixture {
 protected:
  void SetUp() override {
    test::GlFixture::SetUp();
    if (IsSkipped()) return;
    scene = &engine->CreateScene("test");
    GameObject& camObj = scene->CreateObject("Camera");
    camObj.SetTag("MainCamera");
    Camera& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 10;
    cam.backgroundColor = {0, 0, 1, 1};
  }
  Scene* scene = nullptr;
};

TEST_F(RendererGl, LaterLayersDrawOverEarlierOnesAndTheBackgroundShowsElsewhere) {
  GameObject& a = scene->CreateObject("red");
  auto& red = a.AddComponent<ShapeRenderer>();
  red.size = {4, 4};
  red.color = {1, 0, 0, 1};
  red.sortingOrder = 2;
  GameObject& b = scene->CreateObject("green");
  b.transform().SetPosition({1, 0, 0});
  auto& green = b.AddComponent<ShapeRenderer>();
  green.size = {4, 4};
  green.color = {0, 1, 0, 1};
  green.sortingOrder = 1;
  RenderFrame();
  EXPECT_TRUE(test::Near(PixelAtWorld({0.5f, 0}), {255, 0, 0}));
  EXPECT_TRUE(test::Near(PixelAtWorld({2.5f, 0}), {0, 255, 0}));
  EXPECT_TRUE(test::Near(PixelAtWorld({-4, 6}), {0, 0, 255}));
  EXPECT_EQ(render->stats().drawCalls, 1);
}

}  // namespace
}  // namespace pg
