// The autoplay player's button presses on the whole game scene with its UI: a
// button the screens show is pressed through the pointer and the UI's routing, a
// press the UI refuses is reported instead of replaced, and only a button the
// screens lack is replaced by its call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/content_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/core/engine.h"
#include "engine/input/scripted_pointer.h"
#include "engine/log/log.h"
#include "engine/object/scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "game/flow/game_controller.h"
#include "game/ui/feedback_button.h"
#include "sim/flow_buttons.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

class FlowButtonsTest : public ::testing::Test {
  testing::ScopedDataFolder dataFolder_;  // outlives the engine

 protected:
  FlowButtonsTest() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    engine.pointer().SetSource(&script);
    battle = std::make_unique<ScriptedBattle>(engine, testing::GameContent());
    buttons = std::make_unique<FlowButtons>(*battle, script, [this] {
      battle->RunFrames();
      ++frames;
    });
  }
  ~FlowButtonsTest() override {
    buttons.reset();
    battle.reset();
    engine.pointer().SetSource(nullptr);
  }

  GameObject& ScreenCanvas() const { return *battle->scene().Find("ScreenCanvas"); }
  // A screen-canvas box of 300 x 200 reference pixels at `centre` (from the
  // bottom-left corner), on top of everything drawn before it.
  GameObject& Box(const std::string& name, Vec2 centre) const {
    GameObject& g = battle->scene().CreateObject(name, &ScreenCanvas());
    RectTransform& r = g.AddComponent<RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetSizeDelta({300, 200});
    r.SetAnchoredPosition(centre);
    g.AddComponent<UiImage>();
    return g;
  }
  // The home screen's battle button as the screen binds it.
  FeedbackButton& BattleButton() {
    GameObject& g = Box(std::string(ScreenButtonName(ScreenButton::HomeBattle)), {660, 400});
    FeedbackButton& b = g.AddComponent<FeedbackButton>();
    b.onClick.Subscribe([this] {
      ++clicks;
      battle->game().StartBattle();
    });
    return b;
  }
  // Whether pressing the battle button throws PressRefused with `reason` in its text.
  bool RefusedFor(const std::string& reason) {
    try {
      buttons->StartBattle();
    } catch (const PressRefused& refused) {
      return std::string(refused.what()).find(reason) != std::string::npos;
    }
    return false;
  }

  ScopedLogCapture quiet;
  Engine engine{7};
  UiModule ui{engine.services()};
  ScriptedPointer script;
  std::unique_ptr<ScriptedBattle> battle;
  std::unique_ptr<FlowButtons> buttons;
  int frames = 0;
  int clicks = 0;
};

TEST_F(FlowButtonsTest, AButtonOnScreenIsPressedThroughThePointerAndTheUi) {
  FeedbackButton& button = BattleButton();
  buttons->StartBattle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(buttons->pressedOnScreen(), 1);
  EXPECT_EQ(buttons->calledDirectly(), 0);
  EXPECT_GE(frames, 2) << "a press and a release, a frame each";
  EXPECT_TRUE(battle->game().battleStarting());
  EXPECT_NE(button.currentSelectionState(), FeedbackButton::SelectionState::Pressed) << "released";
}

TEST_F(FlowButtonsTest, AButtonTheScreensLackIsReplacedByItsCall) {
  buttons->StartBattle();
  EXPECT_EQ(buttons->calledDirectly(), 1);
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(battle->game().battleStarting());
}

TEST_F(FlowButtonsTest, AButtonStillFadingInIsPressedOnceItTakesPresses) {
  FeedbackButton& button = BattleButton();
  button.SetInteractable(false);
  const int readyAt = 30;
  // The test's own frame counter turns the button on, as a panel's fade would.
  buttons = std::make_unique<FlowButtons>(*battle, script, [&] {
    battle->RunFrames();
    if (++frames == readyAt) button.SetInteractable(true);
  });
  buttons->StartBattle();
  EXPECT_EQ(clicks, 1);
  EXPECT_GE(frames, readyAt);
}

// The setup screen's battle button warns first (an unfed weapon, unspent coins):
// the player presses the warning's battle button, and only when it shows.
TEST_F(FlowButtonsTest, TheStartWaveWarningIsPressedWhenItShows) {
  battle->ChooseLevel(1);
  for (bool warns : {false, true}) {
    SCOPED_TRACE(warns ? "the warning shows" : "no warning");
    GameObject& start = Box(std::string(ScreenButtonName(ScreenButton::SetupStartWave)), {400, 400});
    GameObject& confirm = Box(std::string(ScreenButtonName(ScreenButton::WarningStartWave)), {900, 1400});
    FeedbackButton& startButton = start.AddComponent<FeedbackButton>();
    FeedbackButton& confirmButton = confirm.AddComponent<FeedbackButton>();
    confirmButton.SetInteractable(false);
    startButton.onClick.Subscribe([&, warns] {
      if (warns)
        confirmButton.SetInteractable(true);
      else
        battle->game().StartWave();
    });
    confirmButton.onClick.Subscribe([&] {
      confirmButton.SetInteractable(false);
      battle->game().StartWave();
    });
    buttons->StartWave();
    battle->RunFrames();
    EXPECT_TRUE(battle->InBattle());
    EXPECT_EQ(buttons->pressedOnScreen(), warns ? 2 : 1);
    EXPECT_EQ(buttons->calledDirectly(), 0);
    battle->EndWave();
    battle->RunGameSeconds(1);
    battle->scene().DestroyImmediate(start);
    battle->scene().DestroyImmediate(confirm);
    buttons = std::make_unique<FlowButtons>(*battle, script, [this] { battle->RunFrames(); });
  }
}

// A refused press is reported and nothing stands in for it.
TEST_F(FlowButtonsTest, APressTheUiRefusesIsReportedNotReplaced) {
  struct Case {
    const char* name;
    std::function<void(FeedbackButton&)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"disabled", [](FeedbackButton& b) { b.SetInteractable(false); }, "not interactable"},
      {"covered", [this](FeedbackButton&) { Box("Cover", {700, 420}); }, "covered by Cover"},
      {"off screen", [](FeedbackButton& b) { b.gameObject().SetActive(false); }, "not on screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeedbackButton& button = BattleButton();
    c.spoil(button);
    EXPECT_TRUE(RefusedFor(c.reason));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(buttons->calledDirectly(), 0);
    EXPECT_FALSE(battle->game().battleStarting()) << "no direct call stood in";
    for (GameObject* g : {battle->scene().Find("Cover"), &button.gameObject()})
      if (g) battle->scene().DestroyImmediate(*g);
  }
}

}  // namespace
}  // namespace pg
