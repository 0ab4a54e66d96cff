// The world point under a UI object: through the camera for a screen canvas, the
// canvas's own placement for a world canvas, and none where it cannot be known.
#include "engine/ui/ui_world_point.h"

#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/input/screen_to_world.h"

namespace pg::test {
namespace {

class UiWorldPointTest : public UiFixture {
 protected:
  OrthoScreenMapping camera{{2, 3}, 10, {1320, 2868}};
};

TEST_F(UiWorldPointTest, AnIconOnTheScreenCanvasMapsThroughTheCamera) {
  engine.pointer().SetScreenToWorld(&camera);
  RectTransform& icon = Box("Icon", {1000, 2500}, {100, 100});
  EXPECT_FALSE(UiWorldPoint(icon.gameObject())) << "before the first layout";
  ui.UpdateLayout();
  const std::optional<Vec2> world = UiWorldPoint(icon.gameObject());
  ASSERT_TRUE(world);
  const Vec2 expected = camera.ScreenToWorld(ToScreen({1000, 2500}));
  EXPECT_NEAR(world->x, expected.x, 1e-4f);
  EXPECT_NEAR(world->y, expected.y, 1e-4f);

  engine.pointer().SetScreenToWorld(nullptr);
  EXPECT_FALSE(UiWorldPoint(icon.gameObject())) << "no camera mapping";
  EXPECT_FALSE(UiWorldPoint(scene.CreateObject("NotUi"))) << "no rect transform";
}

TEST_F(UiWorldPointTest, AnIconOnAWorldCanvasIsWhereTheCanvasPlacesIt) {
  GameObject& world = scene.CreateObject("WorldCanvas");
  world.AddComponent<RectTransform>().SetSizeDelta({200, 200});
  world.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
  world.transform().SetPosition({4, 1, 0});
  world.transform().SetLocalScale({0.01f, 0.01f, 1});
  RectTransform& icon = Box("Icon", {150, 100}, {100, 100}, &world);  // 50 canvas units right of centre
  ui.UpdateLayout();
  const std::optional<Vec2> at = UiWorldPoint(icon.gameObject());
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 4.5f, 1e-4f);
  EXPECT_NEAR(at->y, 1, 1e-4f);
}

}  // namespace
}  // namespace pg::test
