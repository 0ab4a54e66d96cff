// The menu's reveal of a newly unlocked card on the whole game scene: a menu
// entry at a level that unlocks a card shows it once, holds the menu's later
// tasks until the player collects, and a later entry at that level shows nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/effects/sound_controller.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/menu_state.h"
#include "game/progression/card_controller.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/unlock_panel_card_ui_item.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

class MenuRevealTest : public test::SimBattleFixture {
 protected:
  void SetUp() override {
    SimBattleFixture::SetUp();
    SoundController::Instance()->recordRequests = true;
    battle->game().debugOperationsEnabled = true;
  }
  static NewContentUnlockedPanel& Reveal() { return *PanelController::GetPanel<NewContentUnlockedPanel>(); }
  TaskQueue& MenuTasks() const { return *battle->scene().FindObjectOfType<IMenu>()->taskQueue; }
  static int UnlockSounds() {
    const auto& played = SoundController::Instance()->played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [](const auto& p) { return p.name == "ui_unlock"; }));
  }
  void BackToMenu() {
    battle->game().ReturnToMainMenu();
    battle->RunFrames(1);
    ASSERT_TRUE(battle->InMenu());
  }
  void Collect() {
    Reveal().collectButton->onClick.Raise();
    battle->RunFrames(3);
  }
};

TEST_F(MenuRevealTest, ACardIsRevealedOnceAndTheMenusNextTasksWaitForTheCollect) {
  battle->ChooseLevel(2);
  battle->game().AutoWinPressed();  // on to level 3, which unlocks the dagger dancer
  BackToMenu();
  ASSERT_TRUE(Reveal().IsOpen());
  EXPECT_EQ(Reveal().unlockedCardUIItem->GetCardData()->id, "Dagger Dancer");
  EXPECT_GE(CardController::Instance()->GetWeaponCardData("Dagger Dancer")->level, 1);

  battle->RunGameSeconds(1);
  EXPECT_EQ(UnlockSounds(), 1);
  EXPECT_TRUE(Reveal().IsOpen()) << "it waits for the player";
  EXPECT_TRUE(MenuTasks().isExecuting());
  Collect();
  EXPECT_FALSE(Reveal().IsOpen());
  EXPECT_FALSE(MenuTasks().isExecuting()) << "the queued tutorials have begun";

  // Lost at the same level: the card is already unlocked.
  battle->ChooseLevel(3);
  battle->StartWave();
  battle->wall().OnTakeDamage(battle->WallHP(), {0, 0});
  battle->RunFrames(2);
  ASSERT_TRUE(battle->InGameOver());
  BackToMenu();
  battle->RunGameSeconds(1);
  EXPECT_FALSE(Reveal().IsOpen());
  EXPECT_EQ(UnlockSounds(), 1);
}

}  // namespace
}  // namespace pg
