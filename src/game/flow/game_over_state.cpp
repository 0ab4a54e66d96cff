/*
 * Settles a finished battle on entry and tidies up on exit. Entry stops the battle music, clears
 * the enemies, pays the chest, clears the board and starts a tween sequence that shows the
 * rewards, holds, then slides the environment home. The list of rewards filled by the payment is
 * read by the sequence's first callback, so payment has to come before it. Exit finishes what is
 * left of the sequence and resets the wall.
 */
#include "game/flow/game_over_state.h"

#include "game/core/currency_type.h"
#include "game/effects/environment_controller.h"
#include "game/flow/battle_stage.h"
#include "game/flow/flow_screens.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/chest_controller.h"
#include "game/progression/chest_index.h"
#include "game/progression/currency_controller.h"
#include "game/save/saved_data_controller.h"
#include "game/screens/battle_over_rewards_panel.h"
#include "game/screens/currency_panel.h"

namespace pg {

void IGameOver::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {}

void IGameOver::Tick() {}

void IGameOver::OnEnter() {
  GameController* game = GameController::Instance();
  BattleStage* stage = game ? game->battleStage() : nullptr;
  StopFlowSound("music_battle");
  if (stage) stage->ShopGameOver();
  WithPanel<CurrencyPanel>(this, [](CurrencyPanel& p) { p.HideCoinPanel(); });
  if (stage) stage->ClearEnemies();
  PayChest();
  if (stage) stage->ClearAwayBoard({});

  // Read now and captured by value, so the screen shows the percentage the chest was chosen by,
  // even if the controller's figure changes before the callback runs.
  const float percent = game ? game->percentCompleted : 0;
  Ref<IGameOver> self = *this;
  Sequence rewards = tween::MakeSequence()
                         .AppendCallback([self, percent] {
                           // The callback reaches the state through a Ref and does nothing once
                           // the state is gone.
                           IGameOver* state = self.get();
                           if (!state) return;
                           OpenPanelSet({typeid(BattleOverRewardsPanel)}, state);
                           WithPanel<BattleOverRewardsPanel>(state, [&](BattleOverRewardsPanel& p) {
                             p.SetData(percent, state->rewards_);
                           });
                         })
                         .AppendInterval(kRewardsScreenHold);
  // The move and the scale tween are joined and run together. Without an environment controller
  // the sequence ends with the hold.
  if (EnvironmentController* environment = EnvironmentController::Instance())
    rewards.Append(environment->MoveToHomePosition(kHomeSlideSeconds))
        .Join(environment->TweenMiddleScaleToHome(kHomeSlideSeconds));
  rewardsSequence_ = rewards.SetLink(gameObject());
}

void IGameOver::PayChest() {
  // Emptied before any early return, so a battle without a chest lists nothing instead of the
  // previous battle's rewards.
  rewards_.clear();
  const GameController* game = GameController::Instance();
  const ChestController* chests = ChestController::Instance();
  const ChestData* chest = chests ? chests->GetChestData(ChestIndexFor(game ? game->percentCompleted : 0)) : nullptr;
  if (!chest) {
    TovLog::LogError("No chest to pay for this battle", this);
    return;
  }
  CardController* cards = CardController::Instance();
  // Without a card controller the average is 0: gold is still paid at that scale, and the pieces
  // are skipped.
  const float average = cards ? cards->GetUnlockedCardsAverageLevel() : 0;

  const int gold = chest->GetGoldRewardScaled(average);
  if (CurrencyController* bank = CurrencyController::Instance()) bank->ChangeAmount(gold, CurrencyType::Gold, true);
  rewards_.emplace_back("Gold", RewardType::Gold, gold);

  const int pieces = chest->GetCardPiecesRewardScaled(average);
  if (cards) {
    // After a win the level index has already moved on.
    const bool byWeight = game && game->currentLevelIndex > 1;
    // Up to level index 1 the pieces go one by one to the card with the fewest; from index 2 on a
    // weighted draw decides.
    const PieceHandout handout = byWeight ? cards->DistributeWeaponCardsBasedOnWeight(pieces, chest->maxDifferentCards)
                                          : cards->DistributeWeaponCardsEqually(pieces, chest->maxDifferentCards);
    for (const HandedPieces& given : handout) rewards_.emplace_back(given.id, RewardType::Card, given.amount);
  }
  // The progress is already on disk; the chest must not wait for the debounce.
  if (SavedDataController* saves = SavedDataController::Instance()) {
    saves->WritePendingNow(SavedDataController::kCurrencySaveKey);
    saves->WritePendingNow(SavedDataController::kCardsSaveKey);
  }
}

void IGameOver::OnExit() {
  // Left before the column is home: it gets there at once, so the next battle's
  // slide does not fight this one.
  rewardsSequence_.Complete();
  GameController* game = GameController::Instance();
  BattleStage* stage = game ? game->battleStage() : nullptr;
  if (!stage) return;
  // Only a destroyed wall is animated, but its health is reset after every battle.
  if (stage->WallDestroyed()) stage->AnimateWall();
  stage->ResetWallHealth();
}

}  // namespace pg
