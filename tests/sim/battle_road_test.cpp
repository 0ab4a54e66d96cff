// A battle on the whole game scene, from the menu through setup, waves and game
// over back to the menu, driven only through the game controller's calls.
#include <gtest/gtest.h>

#include "game/board/board_cell.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/content/level_data.h"
#include "game/core/currency_type.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_over_state.h"
#include "game/progression/card_controller.h"
#include "game/progression/chest_controller.h"
#include "game/progression/chest_index.h"
#include "game/progression/currency_controller.h"
#include "game/save/saved_data_controller.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/unlock_panel_card_ui_item.h"
#include "game/weapons/shooter.h"
#include "game/weapons/weapon.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

// These tests take one battle through its states and check what each change leaves behind: input,
// wall, board, gold, saves and level. Nothing moves on by itself: a test makes a call, then runs
// frames or game seconds until the change is due. Most state is read through the scripted battle,
// while gold, cards, chests and saves come from shared controllers. Since a battle changes those,
// the tests note gold or cell counts beforehand and compare afterwards.
class BattleRoadTest : public test::SimBattleFixture {
 protected:
  // The meadow (level 1) armed as the scripted battle's tests arm it.
  Weapon& ArmMeadow() {
    // One pipe on cell 7 stands between the two weapons on cells 6 and 8. The returned reference
    // is good only while this board stands; a test that resets the board must hold a Ref instead.
    battle->Equip({"Pebble Popper", "Boomber"});
    battle->ChooseLevel(1);
    battle->Place("Pipe_Straight_Bottom-Top_Weapon", 7);
    Weapon& pebbles = battle->PlaceWeapon("Pebble Popper", 6);
    battle->PlaceWeapon("Boomber", 8);
    battle->RunGameSeconds(1.5f);
    return pebbles;
  }
  static float AverageCardLevel() { return CardController::Instance()->GetUnlockedCardsAverageLevel(); }
  int Gold() const { return CurrencyController::Instance()->GetAmount(CurrencyType::Gold); }
  // Counts over the whole scene, not one board, so an old board left beside a new one shows up as
  // extra cells.
  int Cells() const { return static_cast<int>(battle->scene().FindObjectsOfType<BoardCell>().size()); }
  bool ChestWrittenAtOnce() const {
    // True when neither currency nor cards wait to be written. It would also hold if nothing had
    // changed, so the tests check the gold beside it.
    const SavedDataController& saves = *SavedDataController::Instance();
    return !saves.HasPendingSave(SavedDataController::kCurrencySaveKey) &&
           !saves.HasPendingSave(SavedDataController::kCardsSaveKey);
  }
};

TEST_F(BattleRoadTest, AClearedWaveReturnsToSetupAfterItsDelayWhereWeaponsDryFire) {
  Weapon& pebbles = ArmMeadow();
  battle->StartWave();
  battle->SetTimeScale(6);
  // Both conditions are needed: the field can be empty between two spawns while the wave still has
  // enemies to send.
  ASSERT_TRUE(battle->RunUntil([&] { return battle->LivingEnemies().empty() && !battle->waves().isSpawning(); },
                               60 * 30));
  // Normal speed again before the delay is measured, as the checks at 2.3 s and 2.7 s lie close on
  // either side of 2.5 s.
  battle->SetTimeScale(1);
  battle->RunGameSeconds(2.3f);
  EXPECT_TRUE(battle->InBattle()) << "the wave ends 2.5 s after it is cleared";
  battle->RunGameSeconds(0.4f);
  ASSERT_TRUE(battle->InBuildingSetup());
  EXPECT_EQ(battle->game().wavesEnded(), 1);
  EXPECT_FALSE(battle->game().allowPlayerInput) << "the column still slides back to the setup view";
  battle->RunGameSeconds(0.5f);
  EXPECT_TRUE(battle->game().allowPlayerInput);

  // A full weapon fires a harmless shot and charges again: it never waits charged.
  // One charged during the wave's closing banner fires at its next piston strike,
  // within one turn of the ring.
  const Shooter& shooter = *pebbles.shooter;
  // Lets a shot left over from the wave go off first, since the loop below fails on a single frame
  // in the Charged state.
  battle->RunGameSeconds(shooter.pistonAnimDuration);
  int restarts = 0;
  float charge = shooter.chargeProgress;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    battle->RunFrames();
    ASSERT_NE(shooter.currentState, Shooter::State::Charged);
    ASSERT_EQ(battle->LiveProjectiles(), 0u);
    // Progress only falls when a charge starts over, so a drop from one frame to the next counts
    // as one dry shot.
    if (shooter.chargeProgress < charge) ++restarts;
    charge = shooter.chargeProgress;
  }
  // Without this, a weapon that had stopped charging would pass both checks in the loop.
  EXPECT_GT(restarts, 0);
}

TEST_F(BattleRoadTest, ALostBattlePaysItsChestAtOnceAndTheMenuStartsTheNextOnAFreshBoard) {
  ArmMeadow();
  const int cells = Cells();
  const int level = battle->game().currentLevelIndex;
  const int goldBefore = Gold();
  battle->StartWave();
  battle->RunGameSeconds(1);
  // A blow of exactly the hit points left brings the wall down at once, whatever the enemies did
  // in the first second.
  battle->wall().OnTakeDamage(battle->WallHP(), {0, 0});
  battle->RunFrames(2);
  ASSERT_TRUE(battle->InGameOver());
  EXPECT_FALSE(battle->scene().FindObjectOfType<IGameOver>()->hasWon);
  const float share = battle->game().percentCompleted;
  EXPECT_LT(share, 0.25f) << "lost in the first of the meadow's waves";
  // The chest is looked up from the share completed, by the same index function, so the expected
  // gold follows the content data and not a figure written here.
  const ChestData* chest = ChestController::Instance()->GetChestData(ChestIndexFor(share));
  ASSERT_NE(chest, nullptr);
  const std::vector<RewardData>& rewards = battle->scene().FindObjectOfType<IGameOver>()->rewards();
  ASSERT_FALSE(rewards.empty());
  EXPECT_EQ(rewards[0].index, "Gold");
  EXPECT_EQ(rewards[0].amount, chest->GetGoldRewardScaled(AverageCardLevel()));
  // The gold is already in the balance on the game over screen, before anything is collected or
  // the menu is called.
  EXPECT_EQ(Gold(), goldBefore + rewards[0].amount);
  EXPECT_TRUE(ChestWrittenAtOnce());
  // A loss keeps the level, so the next battle plays the same one again.
  EXPECT_EQ(battle->game().currentLevelIndex, level);
  EXPECT_TRUE(battle->LivingEnemies().empty());

  battle->game().ReturnToMainMenu();
  battle->RunFrames(1);
  ASSERT_TRUE(battle->InMenu());
  EXPECT_EQ(battle->WallHP(), battle->wallHealth().maxHP) << "the wall stands again";

  battle->ChooseLevel(1);
  EXPECT_EQ(Cells(), cells) << "the old board is gone";
  battle->StartWave();
  EXPECT_TRUE(battle->InBattle());
}

// The reset shrinks the old board away, then builds a fresh one with new offers.
TEST_F(BattleRoadTest, TheBoardResetShrinksTheOldBoardAwayThenBuildsAFreshOneWithNewOffers) {
  ArmMeadow();
  const int cells = Cells();
  Weapon& pebbles = *battle->board().GetCellData(6)->Building()->GetComponent<Weapon>();
  // The Ref turns false once the weapon is destroyed, which lets the test tell shrinking from
  // gone. The plain reference must not be used after that.
  Ref<Weapon> placed = pebbles;
  battle->game().ResetBattle();
  // At 0.25 s the weapon must exist but be visibly smaller; at 0.65 s in all it must be gone and
  // the new board in place.
  battle->RunGameSeconds(0.25f);
  ASSERT_TRUE(placed) << "the old weapon shrinks first";
  EXPECT_LT(placed->transform().localScale().x, 0.9f);
  battle->RunGameSeconds(0.4f);
  EXPECT_FALSE(placed);
  EXPECT_EQ(Cells(), cells) << "one fresh board";
  EXPECT_EQ(battle->board().GetCellData(6)->Building(), nullptr);
  int occupied = 0;
  // The shop's slots are among these cells, so the offers count as occupied along with the source.
  for (const auto& [id, cell] : battle->board().boardCells)
    if (cell->Building()) ++occupied;
  EXPECT_EQ(occupied, 1 + 3) << "the liquid source and three new offers";
  EXPECT_EQ(BuildingShopController::Instance()->currentBuildings.size(), 3u);
  EXPECT_EQ(CurrencyController::Instance()->GetAmount(CurrencyType::Coin), battle->game().startingCoins);
}

TEST_F(BattleRoadTest, TheDebugWinPaysTheWinnersChestAndAdvancesTheLevel) {
  ArmMeadow();
  battle->StartWave();
  battle->RunGameSeconds(1);
  const int goldBefore = Gold();
  battle->game().debugOperationsEnabled = true;
  battle->game().AutoWinPressed();
  // Checked without running a frame: the debug win ends the battle inside the call.
  EXPECT_TRUE(battle->InGameOver());
  EXPECT_EQ(battle->game().currentLevelIndex, 2);
  const ChestData* winners = ChestController::Instance()->GetChestData(5);
  ASSERT_NE(winners, nullptr);
  // The average is read before the return to the menu, where a newly unlocked card could shift it
  // and with it the scaled reward.
  EXPECT_EQ(Gold(), goldBefore + winners->GetGoldRewardScaled(AverageCardLevel()));
  EXPECT_TRUE(ChestWrittenAtOnce());
  // Longer than the 2.5 s delay after a cleared wave, so a wave end still pending would have
  // pulled the battle out of game over by now.
  battle->RunGameSeconds(3);
  EXPECT_TRUE(battle->InGameOver()) << "no flag is left to fire";
  EXPECT_TRUE(battle->LivingEnemies().empty());

  // Back in the menu, the card of the level reached is unlocked and revealed.
  battle->game().ReturnToMainMenu();
  battle->RunFrames(1);
  ASSERT_TRUE(battle->InMenu());
  const auto* reveal = battle->scene().FindObjectOfType<NewContentUnlockedPanel>(true);
  ASSERT_NE(reveal, nullptr);
  EXPECT_TRUE(reveal->IsOpen());
  ASSERT_TRUE(reveal->unlockedCardUIItem);
  ASSERT_TRUE(reveal->unlockedCardUIItem->GetCardData());
  EXPECT_EQ(reveal->unlockedCardUIItem->GetCardData()->id, "Sizzle Beam");
  const CardData* card = CardController::Instance()->GetWeaponCardData("Sizzle Beam");
  ASSERT_NE(card, nullptr);
  // Level 1 or more shows the card itself is unlocked, not only pictured on the panel.
  EXPECT_GE(card->level, 1);
}

}  // namespace
}  // namespace pg
