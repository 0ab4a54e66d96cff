/*
 * Checks how a feedback button answers presses and changes of state: its listeners, sound,
 * haptics, animation, colours, sprite and hit area. The fixture builds one button with a text
 * child, and swaps in recorders for haptics and sound requests. Taps go through the scripted
 * pointer at the button's place on the screen, and frames are then run so that animations advance.
 * The frame counts matter, since many checks look at a button halfway through a movement and again
 * once it should be at rest.
 */
#include "game/ui/feedback_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/ui_fixture.h"
#include "engine/object/game_object.h"
#include "engine/platform/haptics.h"
#include "engine/ui/ui_text.h"
#include "game/effects/sound_controller.h"
#include "game/ui/button_click_event.h"

namespace pg {
namespace {

using Anim = ButtonFeedback::AnimationType;

::testing::AssertionResult Near(Color a, Color e) {
  // The largest difference in any one channel decides, so a wrong alpha fails as surely as a wrong
  // red. The failure text shows the actual colour.
  const float d = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b), std::abs(a.a - e.a)});
  if (d < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.r << "," << a.g << "," << a.b << "," << a.a << ")";
}

std::shared_ptr<ButtonFeedback> Feedback(Anim accepted, Anim refused) {
  auto f = std::make_shared<ButtonFeedback>();
  f->interactableAnimation.type = accepted;
  f->nonInteractableAnimation.type = refused;
  // Both animations get a force of 0.2, which is why an accepted pop shrinks the button to 1 - 0.2
  // = 0.8.
  f->interactableAnimation.force = f->nonInteractableAnimation.force = 0.2f;
  return f;
}

class FeedbackButtonTest : public test::UiFixture {
 protected:
  FeedbackButtonTest() {
    GameObject& controllers = scene.CreateObject("Controllers");
    sounds = &controllers.AddComponent<SoundController>();
    sounds->recordRequests = true;
    sounds->Init();
    Haptics::SetEnabled(true);
    image = &ImageBox("BattleButton", kCentre, {300, 120});
    object = &image->gameObject();
    button = &object->AddComponent<FeedbackButton>();
    label = &Box("Label", {150, 60}, {300, 120}, object).gameObject().AddComponent<UiText>();
    button->onClick.Subscribe([this] {
      ++clicks;
      // Refuses the press from inside its own click, after it has been counted. That press must
      // then sound and feel refused although clicks went up.
      if (refuseInListener) button->OverrideAnimation(false);
    });
  }
  void TapButton() {
    script.Tap(ToScreen(kCentre));
    RunFrames(2);
  }
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const auto& p : sounds->played()) names.push_back(p.name);
    return names;
  }

  static constexpr Vec2 kCentre{400, 600};
  RecordingHaptics haptics;
  // Declared after the recorder it refers to, so the recorder is built first and destroyed last.
  ScopedHapticsBackend scopedHaptics{haptics};
  SoundController* sounds = nullptr;
  UiImage* image = nullptr;
  GameObject* object = nullptr;
  FeedbackButton* button = nullptr;
  UiText* label = nullptr;
  int clicks = 0;
  bool refuseInListener = false;
};

struct PressCase {
  const char* name;
  bool interactable;
  bool refuseInListener;
  bool skipClickSound;
  bool withFeedback;
  int clicks;
  std::vector<std::string> sounds;
  std::vector<HapticCue> cues;
  float scaleDuringFeedback;  // pop on an accepted press, shake (no scale change) on a refused one
};

TEST_F(FeedbackButtonTest, APressIsAnsweredBySoundHapticsAndAnimationByWhetherItWasAccepted) {
  // Sound and haptics are independent: skipping the click sound leaves the light cue, and having
  // no feedback asset leaves the sound but gives no cue and no movement.
  const PressCase cases[] = {
      {"accepted", true, false, false, true, 1, {"ui_click"}, {HapticCue::Light}, 0.8f},
      {"not interactable", false, false, false, true, 0, {"ui_clickError"}, {HapticCue::Failure}, 1},
      {"refused by its listener", true, true, false, true, 1, {"ui_clickError"}, {HapticCue::Failure}, 1},
      {"without a click sound", true, false, true, true, 1, {}, {HapticCue::Light}, 0.8f},
      {"without a feedback asset", true, false, false, false, 1, {"ui_click"}, {}, 1},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    haptics.played.clear();
    // The sound list keeps growing over all the cases, unlike the haptics list cleared above. Its
    // length is noted here so that only the names added by this press are compared.
    const size_t soundsBefore = sounds->played().size();
    button->SetInteractable(c.interactable);
    button->skipClickSound = c.skipClickSound;
    button->buttonFeedback = c.withFeedback ? Feedback(Anim::Pop, Anim::Shake) : nullptr;
    refuseInListener = c.refuseInListener;
    TapButton();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(haptics.played, c.cues);
    const std::vector<std::string> all = SoundNames();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(soundsBefore), all.end()), c.sounds);
    if (!c.sounds.empty()) {
      EXPECT_FLOAT_EQ(sounds->played().back().volume, 0.3f);
      EXPECT_FLOAT_EQ(sounds->played().back().pitch, 1);
    }
    RunFrames(10);  // the pop's shrink takes 0.2 s
    // Twelve frames have run since the tap, counting the two in TapButton, so the pop is near its
    // smallest. A shake leaves the scale at 1.
    EXPECT_NEAR(object->transform().localScale().x, c.scaleDuringFeedback, 0.05f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1) << "every press ends at rest";
    EXPECT_NEAR(object->transform().localEulerAngles().z, 0, 1e-3f);
  }
}

TEST_F(FeedbackButtonTest, ATintTransitionFadesTheTargetsToTheDisabledColoursAndBack) {
  auto look = std::make_shared<ButtonTransition>();
  look->transition = ButtonTransition::Transition::ColorTintOnly;
  button->SetButtonTransition(look);
  // Gathers the graphics to be tinted; the label is found as the single text among them.
  button->UpdateImageArray();
  ASSERT_EQ(button->targetTexts.size(), 1u);
  button->SetInteractable(false);
  RunFrames(10);  // the fade ignores the time scale and lasts fadeDuration
  // The image and the text have disabled colours of their own: the image only turns more
  // transparent, while the label turns red.
  EXPECT_TRUE(Near(image->color, {1, 1, 1, 0.6f}));
  EXPECT_TRUE(Near(label->color, {0.9f, 0.1f, 0.1f, 1}));
  EXPECT_EQ(button->currentSelectionState(), FeedbackButton::SelectionState::Disabled);
  button->SetInteractable(true);
  RunFrames(10);
  EXPECT_TRUE(Near(image->color, Color::White()));
  EXPECT_TRUE(Near(label->color, Color::White()));
}

TEST_F(FeedbackButtonTest, ASpriteSwapShowsTheDisabledSpriteAndRestoresTheOwnOne) {
  auto look = std::make_shared<ButtonTransition>();
  look->spriteSwap.disabledSprite = "ui_button_grey";
  image->sprite = "ui_button_green";
  button->SetButtonTransition(look);
  button->SetInteractable(false);
  // No frame is run before this check: the swap happens within SetInteractable, unlike the tint,
  // which takes time to fade.
  EXPECT_EQ(image->sprite, "ui_button_grey");
  button->SetInteractable(true);
  EXPECT_EQ(image->sprite, "ui_button_green");
}

TEST_F(FeedbackButtonTest, AButtonSquashedFlatHitsNothingAndIsPressableAgainOnceItGrowsBack) {
  UiImage& behind = ImageBox("Behind", kCentre, {600, 400});
  // Placed at the lowest sibling index and larger than the button, so it gets the press only when
  // the button doesn't take it.
  behind.transform().SetSiblingIndex(0);
  auto& behindCounter = behind.gameObject().AddComponent<test::EventCounter>();
  object->transform().SetLocalScale({1, 0, 1});  // a squeeze at its deepest
  TapButton();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behindCounter.clicks, 1) << "the press falls through to what lies below";
  object->transform().SetLocalScale({1, 1, 1});
  TapButton();
  EXPECT_EQ(clicks, 1);

  auto squeeze = std::make_shared<ButtonFeedback>();
  // At a force of 1 the squeeze can take the height all the way to zero, the flat state set by
  // hand above.
  squeeze->interactableAnimation = {Anim::Squeeze, {ButtonFeedback::SqueezeDirection::Horizontal, 1}, 1, 0.3f, 10, 1};
  button->buttonFeedback = squeeze;
  for (int press = 0; press < 10; ++press) {  // presses while it swings through zero
    script.Tap(ToScreen(kCentre));
    RunFrames(1);
  }
  RunFrames(30);
  EXPECT_FLOAT_EQ(object->transform().localScale().y, 1);
  // How many of the ten quick taps hit depends on how flat the button was at each one, so the test
  // counts only from here.
  const int before = clicks;
  TapButton();
  EXPECT_EQ(clicks, before + 1);
}

TEST_F(FeedbackButtonTest, TheClickPunchSquashesAnInteractableButtonAndWobblesAnotherOne) {
  object->AddComponent<ButtonClickEvent>();
  for (bool interactable : {true, false}) {
    SCOPED_TRACE(interactable ? "interactable" : "not interactable");
    button->SetInteractable(interactable);
    TapButton();
    RunFrames(4);
    const Transform& t = object->transform();
    // Each check compares a movement with the flag, so it also demands that the other kind of
    // movement is absent: no wobble when interactable, no squash when not.
    EXPECT_EQ(std::abs(t.localScale().x - 1) > 0.01f, interactable);
    // A small negative turn can be reported as just under 360 degrees, so an angle near either end
    // counts as unturned.
    EXPECT_EQ(std::abs(t.localEulerAngles().z) > 0.01f && std::abs(t.localEulerAngles().z - 360) > 0.01f,
              !interactable);
    RunFrames(20);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
  }
}

}  // namespace
}  // namespace pg
