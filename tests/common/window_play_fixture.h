#pragma once
// The whole game in a real window, played by a person's mouse only: the game scene
// with its screens drawn above the battle view, every press and drag posted to the
// window as mouse events, which reach the game through the window's event queue
// as a player's would. Helpers find where a button or a world point is on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/game_window_fixture.h"
#include "engine/input/pointer.h"
#include "engine/object/game_object.h"
#include "engine/platform/window.h"
#include "engine/platform/window_pointer.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/ui/feedback_button.h"
#include "sim/scripted_battle.h"

namespace pg::test {

class WindowPlayFixture : public GameWindowFixture {
 protected:
  void BeforeTheScene() override {
    ui = std::make_unique<UiModule>(engine->services());
    ui->SetResources(&render->font(), &render->atlas());
    render->AddOverlay(*ui);
    mouse = std::make_unique<WindowPointerConnection>(*window, engine->pointer());
    engine->pointer().SetScreenToWorld(&cameraMapping);
  }
  void TearDown() override {
    battle.reset();
    mouse.reset();
    if (engine) engine->pointer().SetScreenToWorld(nullptr);
    if (ui) render->RemoveOverlay(*ui);
    ui.reset();
    GameWindowFixture::TearDown();
  }

  // Window pixels (origin top-left, y down) of a screen point (origin bottom-left).
  Vec2 ToWindow(Vec2 screen) const { return {screen.x, static_cast<float>(height) - screen.y}; }
  // The box a UI object is drawn in, screen pixels (origin bottom-left).
  static Rect ScreenRectOf(const RectTransform& rect) {
    const Rect local = rect.rect();
    const Vec2 a = rect.rootMatrix().Apply(local.min), b = rect.rootMatrix().Apply(local.max());
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo, hi - lo};
  }
  // Where the centre of a UI object is drawn, in window pixels.
  Vec2 WindowPointOf(const RectTransform& rect) const {
    const Rect r = rect.rect();
    return ToWindow(rect.rootMatrix().Apply(r.center()));
  }
  Vec2 WindowPointOfWorld(Vec2 world) const { return ToWindow(cameraMapping.WorldToScreen(world)); }

  // A press and release at a window point, a few frames apart as a hand makes them.
  void Click(Vec2 windowPoint) {
    window->PostMouseEvent(WindowPointerEvent::Kind::Down, windowPoint);
    battle->RunFrames(2);
    window->PostMouseEvent(WindowPointerEvent::Kind::Up, windowPoint);
    battle->RunFrames(2);
  }
  // The same on the centre of a UI object.
  void Click(const GameObject& target) {
    const RectTransform* rect = target.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << target.name() << " has no rect";
    Click(WindowPointOf(*rect));
  }
  void Click(const Component& target) { Click(target.gameObject()); }
  // Clicks a button where it is drawn; fails the test when it is not shown.
  void Press(FeedbackButton* button, const std::string& what) {
    ASSERT_NE(button, nullptr) << what << " is missing";
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << what << " is not shown";
    Click(*button);
  }
  // A drag from one window point to another through a few moves, held still at
  // the end for `holdFrames` (a dragged building follows the finger with a lag).
  void Drag(Vec2 from, Vec2 to, int moves = 8, int holdFrames = 0) {
    window->PostMouseEvent(WindowPointerEvent::Kind::Down, from);
    battle->RunFrames(2);
    for (int i = 1; i <= moves; ++i) {
      window->PostMouseEvent(WindowPointerEvent::Kind::Move,
                             from + (to - from) * (static_cast<float>(i) / moves));
      battle->RunFrames(1);
    }
    battle->RunFrames(holdFrames);
    window->PostMouseEvent(WindowPointerEvent::Kind::Up, to);
    battle->RunFrames(2);
  }

  std::unique_ptr<UiModule> ui;
  std::unique_ptr<WindowPointerConnection> mouse;
  MainCameraScreenMapping cameraMapping;
};

}  // namespace pg::test
