// A feedback button on an open panel, pressed through the window's mouse events.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "ui_kit_fixture.h"

namespace pg::test {
namespace {

struct HomePanel : ComponentOf<HomePanel, Panel> {};

class FeedbackButtonGlTest : public UiKitFixture {
 protected:
  // Down and up are posted with a frame between them, so the press and the release arrive in
  // separate frames. Three more frames leave time for the click to reach its listener.
  void Click(Vec2 canvasPoint) {
    const Vec2 at = WindowPoint(canvasPoint);
    window->PostMouseEvent(WindowPointerEvent::Kind::Down, at);
    RenderFrame();
    window->PostMouseEvent(WindowPointerEvent::Kind::Up, at);
    for (int i = 0; i < 3; ++i) RenderFrame();
  }
};

TEST_F(FeedbackButtonGlTest, AClickPostedToTheWindowReachesTheButtonOnAnOpenPanelOnce) {
  GameObject& controllers = scene->CreateObject("Controllers");
  PanelController& panels = controllers.AddComponent<PanelController>();
  panels.canvas = canvasObject;
  GameObject& panelObject = scene->CreateObject("HomePanel", canvasObject);
  panelObject.AddComponent<RectTransform>().Stretch();
  panelObject.AddComponent<CanvasGroup>();
  HomePanel& home = panelObject.AddComponent<HomePanel>();

  constexpr Vec2 kButton{660, 700};
  // The button is a child of the panel, so closing the panel has to make it unclickable too.
  RectTransform& rect = Box("BattleButton", kButton, {520, 220}, &panelObject);
  rect.gameObject().AddComponent<UiImage>().sprite = "ui_button_green";
  FeedbackButton& button = rect.gameObject().AddComponent<FeedbackButton>();
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });

  panels.Init();  // closes the panel
  // Twenty frames let the closing settle, so the click tests a panel at rest and not one halfway.
  for (int i = 0; i < 20; ++i) RenderFrame();
  Click(kButton);
  EXPECT_EQ(clicks, 0) << "a closed panel takes no clicks";

  panels.OpenSinglePanel(home);
  for (int i = 0; i < 20; ++i) RenderFrame();
  EXPECT_FALSE(Near(PixelAtCanvas(kButton), Bytes(kBackdrop))) << "the button is drawn";
  Click(kButton);
  EXPECT_EQ(clicks, 1);
  // The button covers x from 400 to 920 and y from 590 to 810, so this point is well outside it.
  Click({100, 2700});
  EXPECT_EQ(clicks, 1) << "a click beside it is not the button's";
}

}  // namespace
}  // namespace pg::test
