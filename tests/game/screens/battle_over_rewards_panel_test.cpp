// The battle-over rewards screen on the whole game scene: the result and chest
// sequence in order and on time, the chest's animator driving the upgrades and the
// opening, the loot rows and icons the opening makes, and the icons' gold reaching
// the display exactly once the menu has collected them.
#include "game/screens/battle_over_rewards_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/currency_type.h"
#include "game/effects/sound_controller.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/progression/chest_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/battle_over_reward_ui_item.h"
#include "game/screens/currency_panel.h"
#include "game/screens/screen_effect.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/battle_over_reward_particle.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Heard {
  std::string name;
  float pitch;
  float at;  // seconds after SetData
};

class RewardsScreenTest : public test::SimBattleFixture {
 protected:
  void SetUp() override {
    SimBattleFixture::SetUp();
    sounds().recordRequests = true;
  }
  static SoundController& sounds() { return *SoundController::Instance(); }
  static BattleOverRewardsPanel& Screen() { return *PanelController::GetPanel<BattleOverRewardsPanel>(); }
  static int Gold() { return CurrencyController::Instance()->GetAmount(CurrencyType::Gold); }
  static int ShownGold() { return CurrencyController::Instance()->GetDisplayedAmount(CurrencyType::Gold); }

  // Opens the screen alone and hands it the battle's result, as the game-over state does.
  void Show(float share, std::vector<RewardData> rewards) {
    PanelController::Instance()->OpenSinglePanel<BattleOverRewardsPanel>();
    heardFrom_ = sounds().played().size();
    elapsed_ = 0;
    Screen().SetData(share, std::move(rewards));
  }
  // Runs frames until the continue button can be pressed, keeping every sound but
  // the bar's pops with its time; false if that takes longer than `seconds`.
  bool RunUntilContinue(float seconds = 12) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (Screen().continueEnabled()) return true;
      battle->RunFrames();
      elapsed_ += kFrame;
      const auto& played = sounds().played();
      for (; heardFrom_ < played.size(); ++heardFrom_)
        if (played[heardFrom_].name != "sfx_pop")
          heard.push_back({played[heardFrom_].name, played[heardFrom_].pitch, elapsed_});
    }
    return Screen().continueEnabled();
  }
  float elapsed() const { return elapsed_; }
  std::vector<std::string> HeardNames() const {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.name);
    return names;
  }
  std::vector<float> TimesOf(const std::string& name) const {
    std::vector<float> times;
    for (const Heard& h : heard)
      if (h.name == name) times.push_back(h.at);
    return times;
  }
  static std::vector<BattleOverRewardUIItem*> ShownRows() {
    std::vector<BattleOverRewardUIItem*> rows;
    for (const Ref<BattleOverRewardUIItem>& row : Screen().rewardItems)
      if (BattleOverRewardUIItem* r = row.TryGet(); r && r->gameObject().activeSelf()) rows.push_back(r);
    return rows;
  }
  static const ChestData& Chest(int index) { return *ChestController::Instance()->GetChestData(index); }

  std::vector<Heard> heard;

 private:
  size_t heardFrom_ = 0;
  float elapsed_ = 0;
};

// The result, the fall of the chest, one checkpoint and one upgrade per fifth
// reached (each upgrade a tenth higher), and the opening; the bar reaches each
// fifth at A = T + 0.08 after the chest sequence starts at 2.35 s.
TEST_F(RewardsScreenTest, TheSequenceUpgradesTheChestOncePerFifthReachedAndThenOpensIt) {
  struct Case {
    float share;
    int chest;
    const char* result;
    int levelShown;  // with the controller's index at 3
  };
  const Case cases[] = {
      {0.1f, 0, "FAILED", 4},            // lost early: no checkpoint
      {0.55f, 2, "FAILED", 4},           // checkpoints 0 and 1
      {1, 5, "SUCCESSFUL", 3},           // won: the index has already moved on
      {0.9999999f, 5, "SUCCESSFUL", 3},  // a win a rounding short of 1 still reaches the fifth
      {1.7f, 5, "SUCCESSFUL", 3},        // clamped
  };
  battle->game().currentLevelIndex = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    heard.clear();
    Show(c.share, {{"Gold", RewardType::Gold, 3}});
    ASSERT_TRUE(RunUntilContinue());

    std::vector<std::string> expected{"sfx_chestFall"};
    for (int i = 0; i < c.chest; ++i) expected.insert(expected.end(), {"sfx_checkpoint", "sfx_chestUpgrade"});
    expected.push_back("sfx_chestOpen");
    EXPECT_EQ(HeardNames(), expected);

    const float a = Screen().defaultAnimationTime + 0.08f;
    const std::vector<float> checkpoints = TimesOf("sfx_checkpoint");
    for (size_t i = 0; i < checkpoints.size(); ++i)
      EXPECT_NEAR(checkpoints[i], 2.35f + a * static_cast<float>(i + 1), 2 * kFrame) << "checkpoint " << i;
    std::vector<float> pitches;
    for (const Heard& h : heard)
      if (h.name == "sfx_chestUpgrade") pitches.push_back(h.pitch);
    for (size_t i = 0; i < pitches.size(); ++i) EXPECT_FLOAT_EQ(pitches[i], 1 + static_cast<float>(i) / 10);
    ASSERT_EQ(TimesOf("sfx_chestFall").size(), 1u);
    EXPECT_NEAR(TimesOf("sfx_chestFall")[0], 1.35f, 2 * kFrame);

    EXPECT_EQ(Screen().currentChestIndex, c.chest);
    for (int i = 0; i < BattleOverRewardsPanel::kCheckpointCount; ++i) {
      const Transform& point = Screen().checkPoints[static_cast<size_t>(i)]->transform();
      EXPECT_EQ(point.GetChild(0)->gameObject().activeSelf(), i >= c.chest)
          << "checkpoint " << i << " unreached";
    }
    EXPECT_EQ(Screen().chestImageOpened->sprite, Chest(c.chest).artOpened);
    EXPECT_TRUE(Screen().chestImageOpened->gameObject().activeSelf()) << "the open clip shows the opened art";
    EXPECT_FALSE(Screen().chestImage->gameObject().activeSelf());
    EXPECT_EQ(Screen().winConditionText->text(), c.result);
    EXPECT_EQ(Screen().levelText->text(), "LEVEL " + std::to_string(c.levelShown));
    EXPECT_EQ(Screen().coffetiParicle->gameObject().activeSelf(), std::string(c.result) == "SUCCESSFUL");
    EXPECT_EQ(Screen().rainParticle->gameObject().activeSelf(), std::string(c.result) == "FAILED");
  }
}

// The chest's open event, fired by its animator 0.2 s into the open clip, fills
// the loot and the button works once the loot has faded in (T later). Without the
// event the fail-safe opens the chest instead, and the button still works.
TEST_F(RewardsScreenTest, TheOpenEventEnablesTheButtonAndTheFailSafeCoversItsAbsence) {
  const float openTrigger = 2.35f + 5 * (0.5f + 0.08f) * 0.1f + 0.5f;  // share 0.1: the bar, then the pause
  for (bool animatorPlays : {true, false}) {
    SCOPED_TRACE(animatorPlays ? "the animator fires the open event" : "no open event");
    Show(0.1f, {{"Gold", RewardType::Gold, 4}});
    Screen().chestAnimator->SetSpeed(animatorPlays ? 1 : 0);
    ASSERT_TRUE(RunUntilContinue());
    const float opened =
        animatorPlays ? openTrigger + 0.2f : openTrigger + BattleOverRewardsPanel::kOpenFailSafe;
    EXPECT_NEAR(elapsed(), opened + Screen().defaultAnimationTime, 3 * kFrame);
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->amount, 4) << "opened once, though the late event may still come";
    Screen().chestAnimator->SetSpeed(1);
    battle->RunGameSeconds(1);
    EXPECT_EQ(ShownRows()[0]->amount, 4);

    int returns = 0;
    Screen().returnToMainMenu = [&returns] { ++returns; };
    Screen().continueBtn->onClick.Raise();
    EXPECT_EQ(returns, 1);
  }
}

// Every unit of every line lands in the loot rows; at most 100 icons burst out,
// one per unit, spread over the lines. Lines of nothing (or less) were never
// granted: they are passed over instead of showing or releasing anything.
TEST_F(RewardsScreenTest, TheOpeningFillsTheRowsWithEveryUnitAndBurstsOneIconPerUnitUpToAHundred) {
  struct Row {
    std::string id;
    int amount;
  };
  struct Case {
    const char* what;
    std::vector<RewardData> rewards;
    std::vector<Row> rows;
    size_t icons;
  };
  const Case cases[] = {
      {"more units than icons",
       {{"Gold", RewardType::Gold, 250},
        {"Pebble Popper", RewardType::Card, 3},
        {"Boomber", RewardType::Card, 2}},
       {{"Gold", 250}, {"Pebble Popper", 3}, {"Boomber", 2}},
       100},
      {"few units",
       {{"Gold", RewardType::Gold, 4}, {"Boomber", RewardType::Card, 3}},
       {{"Gold", 4}, {"Boomber", 3}},
       7},
      {"lines of nothing",
       {{"Gold", RewardType::Gold, 5},
        {"Boomber", RewardType::Card, 0},
        {"Pebble Popper", RewardType::Card, -2}},
       {{"Gold", 5}},
       5},
      {"no gold", {{"Gold", RewardType::Gold, 0}, {"Boomber", RewardType::Card, 2}}, {{"Boomber", 2}}, 2},
      {"more cards than rows",
       {{"Gold", RewardType::Gold, 1},
        {"Pebble Popper", RewardType::Card, 1},
        {"Boomber", RewardType::Card, 2},
        {"Sizzle Beam", RewardType::Card, 1},
        {"Dagger Dancer", RewardType::Card, 1}},
       {{"Gold", 1}, {"Pebble Popper", 1}, {"Boomber", 2}, {"Sizzle Beam", 1}, {"Dagger Dancer", 1}},
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(0.1f, c.rewards);
    ASSERT_TRUE(RunUntilContinue());
    std::vector<Row> shown;
    for (const BattleOverRewardUIItem* row : ShownRows()) shown.push_back({row->rewardId, row->amount});
    std::sort(shown.begin() + 1, shown.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    std::vector<Row> expected = c.rows;
    std::sort(expected.begin() + 1, expected.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].id, expected[i].id);
      EXPECT_EQ(shown[i].amount, expected[i].amount) << shown[i].id;
    }
    EXPECT_TRUE(Screen().currentRewards.empty());

    const std::vector<Ref<GameObject>>& icons = Screen().GetRewardParticles();
    EXPECT_EQ(icons.size(), c.icons);
    int goldIcons = 0, grantedGold = 0;
    for (const RewardData& r : c.rewards)
      if (r.rewardType == RewardType::Gold) grantedGold = r.amount;
    for (const Ref<GameObject>& icon : icons) {
      const auto* particle = icon->GetComponent<BattleOverRewardParticle>();
      ASSERT_NE(particle, nullptr);
      EXPECT_EQ(particle->amount, 1);
      goldIcons += particle->rewardType == RewardType::Gold;
    }
    EXPECT_LE(goldIcons, std::max(0, grantedGold));
    // The icons wait for the menu; this test sends them home itself.
    for (const Ref<GameObject>& icon : icons) icon->GetComponent<BattleOverRewardParticle>()->StartCollect();
    battle->RunGameSeconds(3);
    Screen().GetRewardParticles().clear();
  }
  EXPECT_EQ(Screen().rewardItems.size(), 5u) << "the row made for the fifth card is kept for later games";
}

// A new game over starts from a closed first chest and empty, hidden rows, even
// right after the winner's chest opened.
TEST_F(RewardsScreenTest, ANewGameOverStartsFromTheFirstChestClosedAndNoRows) {
  Show(1, {{"Gold", RewardType::Gold, 9}, {"Boomber", RewardType::Card, 2}});
  ASSERT_TRUE(RunUntilContinue());
  ASSERT_EQ(Screen().chestImageOpened->sprite, Chest(5).artOpened);

  Show(0.1f, {{"Gold", RewardType::Gold, 2}});
  EXPECT_TRUE(ShownRows().empty());
  for (const Ref<BattleOverRewardUIItem>& row : Screen().rewardItems) EXPECT_EQ(row->amount, 0);
  EXPECT_FALSE(Screen().continueEnabled());
  EXPECT_FALSE(Screen().canvasGroup->blocksRaycasts);
  battle->RunGameSeconds(2.5f);  // the chest has fallen in
  EXPECT_TRUE(Screen().chestPanel->activeInHierarchy());
  EXPECT_TRUE(Screen().chestImage->gameObject().activeSelf());
  EXPECT_EQ(Screen().chestImage->sprite, Chest(0).art);
  EXPECT_FALSE(Screen().chestImageOpened->gameObject().activeSelf());
  ASSERT_TRUE(RunUntilContinue());
  EXPECT_EQ(Screen().chestImageOpened->sprite, Chest(0).artOpened)
      << "the first chest opens, not the last one";
}

// A lost battle through the real flow: the game-over state pays the chest and
// shows the screen; continue takes the player to the menu, where the icons fly to
// the gold display. The display never shows more than the balance and ends on it.
TEST_F(RewardsScreenTest, TheCollectedIconsBringTheGoldDisplayExactlyToTheBalance) {
  struct Case {
    const char* what;
    std::vector<RewardData> extra;  // granted on top of the chest, as if the chest had paid it
  };
  const Case cases[] = {
      {"the chest alone", {}},
      {"more gold than icons", {{"Gold", RewardType::Gold, 240}, {"Boomber", RewardType::Card, 4}}},
      {"with lines of nothing", {{"Gold", RewardType::Gold, 6}, {"Boomber", RewardType::Card, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    battle->ChooseLevel(1);
    battle->StartWave();
    battle->RunGameSeconds(1);
    battle->wall().OnTakeDamage(battle->WallHP(), {0, 0});
    battle->RunFrames(3);
    ASSERT_TRUE(battle->InGameOver());
    if (!c.extra.empty()) {
      for (const RewardData& r : c.extra)
        if (r.rewardType == RewardType::Gold)
          CurrencyController::Instance()->ChangeAmount(r.amount, CurrencyType::Gold, true);
      std::vector<RewardData> rewards = Screen().currentRewards;
      rewards.insert(rewards.end(), c.extra.begin(), c.extra.end());
      Screen().SetData(battle->game().percentCompleted, rewards);
    }
    ASSERT_LT(ShownGold(), Gold()) << "the chest's gold waits for its icons";
    ASSERT_TRUE(RunUntilContinue());
    EXPECT_TRUE(battle->InGameOver());
    int goldIcons = 0;
    for (const Ref<GameObject>& icon : Screen().GetRewardParticles())
      goldIcons += icon->GetComponent<BattleOverRewardParticle>()->rewardType == RewardType::Gold;
    const CurrencyPanel& display = *PanelController::GetPanel<CurrencyPanel>();
    const int releasedBefore = display.released(CurrencyType::Gold);

    Screen().continueBtn->onClick.Raise();
    battle->RunFrames(2);
    ASSERT_TRUE(battle->InMenu());
    const int balance = Gold();
    for (int i = 0; i < 60 * 4; ++i) {
      battle->RunFrames();
      ASSERT_LE(ShownGold(), balance) << "frame " << i;
    }
    EXPECT_EQ(ShownGold(), balance);
    EXPECT_EQ(Gold(), balance);
    EXPECT_GT(goldIcons, 0);
    EXPECT_EQ(display.released(CurrencyType::Gold) - releasedBefore, goldIcons)
        << "each gold icon landed once";
    EXPECT_TRUE(Screen().GetRewardParticles().empty());
    EXPECT_FALSE(PanelController::Instance()->blockerObject->activeSelf());
  }
}

}  // namespace
}  // namespace pg
