#pragma once
// TutorialOverlayFixture: a screen canvas with the game's dim and hand over it
// and a tutorial controller holding them, for tests of the lift, the dim's
// routing and the hand's placement.
#include "common/ui_fixture.h"
#include "engine/input/screen_to_world.h"
#include "game/scene/tutorials_scene.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"

namespace pg::test {

class TutorialOverlayFixture : public UiFixture {
 protected:
  TutorialOverlayFixture() {
    canvas->scaler.matchWidthOrHeight = 0.5f;  // as the game's screen canvas
    controller.Init();
    AddTutorialOverlay(scene, canvasObject, controller);
    engine.pointer().SetScreenToWorld(&camera);
  }
  ~TutorialOverlayFixture() override { engine.pointer().SetScreenToWorld(nullptr); }

  // A button of the screen below the dim.
  FeedbackButton& Button(const std::string& name, Vec2 centre) {
    UiImage& image = ImageBox(name, centre, {200, 120});
    image.gameObject().transform().SetSiblingIndex(0);  // below the dim and the hand
    return image.gameObject().AddComponent<FeedbackButton>();
  }
  // Where the hand's tip is on the screen.
  Vec2 HandTip() {
    ui.UpdateLayout();
    return controller.handRect->rootMatrix().Apply({0, 0});
  }
  void Click(Vec2 screen) {
    script.Press(screen).NextFrame().Release(screen);
    while (!script.finished()) RunFrames();
    RunFrames();
  }

  OrthoScreenMapping camera{{0, 0}, 8, {1320, 2868}};
  TutorialController& controller =
      scene.CreateObject("TutorialController").AddComponent<TutorialController>();
};

}  // namespace pg::test
