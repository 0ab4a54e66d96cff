// The UI in a real window: mouse events posted to the window reach a UI handler,
// and the UI draws above the world.
#include <gtest/gtest.h>

#include "common/gl_fixture.h"
#include "common/ui_fixture.h"
#include "engine/platform/window_pointer.h"

namespace pg::test {
namespace {

class UiWindowTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    ui = std::make_unique<UiModule>(engine->services());
    render->AddOverlay(*ui);
    mouse = std::make_unique<WindowPointerConnection>(*window, engine->pointer());
  }
  void TearDown() override {
    mouse.reset();
    render->RemoveOverlay(*ui);
    ui.reset();  // before the engine whose services it joined
    GlFixture::TearDown();
  }
  std::unique_ptr<UiModule> ui;
  std::unique_ptr<WindowPointerConnection> mouse;
};

TEST_F(UiWindowTest, AClickPostedToTheWindowReachesTheButtonOnce) {
  Scene& scene = engine->CreateScene("ui");
  AddMainCamera(scene, {0, 0}, 5, {0, 0, 1, 1});
  GameObject& root = scene.CreateObject("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  GameObject& button = scene.CreateObject("Button", &root);
  RectTransform& r = button.AddComponent<RectTransform>();
  r.SetSizeDelta({400, 200});  // centred on the screen
  button.AddComponent<UiImage>().color = {1, 0, 0, 1};
  EventCounter& events = button.AddComponent<EventCounter>();

  RenderFrame();
  const int cx = Screen::width() / 2, cy = Screen::height() / 2;
  EXPECT_TRUE(Near(PixelAt(cx, cy), {255, 0, 0}));  // the UI above the world
  EXPECT_TRUE(Near(PixelAt(cx, 20), {0, 0, 255}));  // the world's clear colour elsewhere
  const Vec2 at{static_cast<float>(cx), static_cast<float>(cy)};
  window->PostMouseEvent(WindowPointerEvent::Kind::Down, at);
  RenderFrame();
  window->PostMouseEvent(WindowPointerEvent::Kind::Up, at);
  for (int i = 0; i < 5; ++i) RenderFrame();
  EXPECT_EQ(events.downs, 1);
  EXPECT_EQ(events.clicks, 1);
  // A click beside it is not the button's.
  window->PostMouseEvent(WindowPointerEvent::Kind::Down, {20, 20});
  RenderFrame();
  window->PostMouseEvent(WindowPointerEvent::Kind::Up, {20, 20});
  RenderFrame();
  EXPECT_EQ(events.clicks, 1);
}

}  // namespace
}  // namespace pg::test
