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
#include "game/progression/currency_controller.h"
#include "game/ui/feedback_button.h"
#include "sim/flow_buttons.h"
#include "sim/screen_buttons.h"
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

  // An image over the whole screen canvas, on top of everything drawn before it.
  void Cover(const FeedbackButton&) const {
    GameObject& g = battle->scene().CreateObject("Cover", battle->scene().Find("ScreenCanvas"));
    g.AddComponent<RectTransform>().Stretch();
    g.AddComponent<UiImage>();
  }
  // The navigation bar's battle button in the menu, counting its clicks.
  FeedbackButton& BattleButton() {
    FeedbackButton& b = *FindScreenButton(ScreenButton::HomeBattle);
    b.onClick.Subscribe([this] { ++clicks; });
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

TEST(FlowButtonsWithoutScreens, AButtonTheScreensLackIsReplacedByItsCall) {
  testing::ScopedDataFolder dataFolder;
  ScopedLogCapture quiet;
  Engine engine{7};  // no UI module: the screens take no presses
  ScriptedPointer script;
  engine.pointer().SetSource(&script);
  {
    ScriptedBattle battle(engine, testing::GameContent());
    int frames = 0;
    FlowButtons buttons(battle, script, [&] {
      battle.RunFrames();
      ++frames;
    });
    buttons.StartBattle();
    EXPECT_EQ(buttons.calledDirectly(), 1);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(battle.game().battleStarting());
  }
  engine.pointer().SetSource(nullptr);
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

// With coins left on an early level the setup screen's battle button warns first:
// the player presses the warning's battle button, and only when it shows.
TEST_F(FlowButtonsTest, TheStartWaveWarningIsPressedWhenItShows) {
  battle->Equip({"Pebble Popper"});
  battle->ChooseLevel(1);
  battle->Place("Pipe_Straight_Bottom-Top_Weapon", 7);
  battle->PlaceWeapon("Pebble Popper", 6);
  ASSERT_TRUE(battle->RunUntil([&] { return battle->IsFed(6); }, 60 * 10));
  CurrencyController::Instance()->OverrideAmount(100, CurrencyType::Coin, false);
  buttons->StartWave();
  battle->RunFrames();
  EXPECT_TRUE(battle->InBattle());
  EXPECT_EQ(buttons->pressedOnScreen(), 2) << "the battle button, then the warning's";
  EXPECT_EQ(buttons->calledDirectly(), 0);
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
      {"covered", [this](FeedbackButton& b) { Cover(b); }, "covered by Cover"},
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
    if (GameObject* cover = battle->scene().Find("Cover")) battle->scene().DestroyImmediate(*cover);
    button.SetInteractable(true);
    button.gameObject().SetActive(true);
  }
}

}  // namespace
}  // namespace pg
