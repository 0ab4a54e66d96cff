/*
 * Takes a battle from the start button to its result and keeps the progress that follows from it.
 * StartBattle prepares the waves and runs a short sequence that builds the board and then raises
 * the flag for the setup phase; StartWave and EndWave raise the flags that move the flow between
 * setup and battle. BattleWon and BattleLost share result_ as a latch, update difficulty and
 * progress, and save last. The stage, screens and other controllers are optional and checked at
 * each use, while the flow machine is required at set-up.
 */
#include "game/flow/game_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "game/content/board_data.h"
#include "game/content/level_data.h"
#include "game/core/currency_type.h"
#include "game/effects/environment_controller.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/flow/analytics_controller.h"
#include "game/flow/battle_stage.h"
#include "game/flow/debug_data_clearing.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_over_state.h"
#include "game/flow/level_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/save/saved_data_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/in_game_general_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

constexpr float kStartDelay = 0.25f;

}  // namespace

void GameController::OnInitialized() {
  gameFlowStateMachine_ = GetComponentInChildren<GameFlowStateMachine>();
  if (!gameFlowStateMachine_) {
    TovLog::LogError("GameFlowStateMachine not found!", this);
    // Without its machine the controller cannot be set up; the start-up reports it.
    throw std::runtime_error("GameController set-up stopped: no GameFlowStateMachine");
  }
  // The machine is initialised before the saved data is looked up, so it is ready even when the
  // missing save controller ends the set-up early. The progress fields then keep their initial
  // values.
  gameFlowStateMachine_->Init();

  SavedDataController* saves = SavedDataController::Instance();
  if (!saves) {
    TovLog::LogError("SavedDataController is missing; progress starts from the beginning and is not saved", this);
    return;
  }
  Event<>* forceSave = nullptr;
  const SavedDataController::Progress saved = saves->LoadProgress(forceSave);
  forceSave_ = ScopedSubscription(*forceSave, [this] { SaveProgress(); });
  // The reader range-checks every number; a negative index would still name no level.
  currentLevelIndex = std::max(0, saved.currentLevelIndex);
  currentLevelProgressPercentage = saved.currentLevelProgressPercentage;
  currentWallLevel = saved.currentWallLevel;
  currentEnvironmentIndex = saved.currentEnvironmentIndex;
}

// Looked up afresh on each call because the machine can be destroyed before this controller.
// Callers must check for null, and a phase request is then dropped.
GameflowStatePropertiesManager* GameController::Flags() const {
  GameFlowStateMachine* machine = gameFlowStateMachine_.get();
  return machine ? machine->flowSPM() : nullptr;
}

const LevelDataSO* GameController::CurrentLevel() const {
  const LevelController* levels = LevelController::Instance();
  if (!levels) {
    TovLog::LogError("LevelController is missing: no level to play", this);
    return nullptr;
  }
  return levels->GetCurrentLevel();
}

void GameController::ShowWaveNumber(int waveNumber) const {
  if (auto* header = PanelController::GetPanel<InGameGeneralPanel>())
    header->UpdateWaveNum(waveNumber);
  else
    log::Info("No InGameGeneralPanel to show the wave number", this);
}

// The counter goes up for each request, even when there is no save controller to write it.
void GameController::SaveProgress() {
  ++progressSaves_;
  if (SavedDataController* saves = SavedDataController::Instance())
    saves->SaveProgress(currentLevelIndex, currentLevelProgressPercentage, currentWallLevel,
                        currentEnvironmentIndex);
}

// The sum is rebuilt from zero, so with no card controller or no equipped cards the result is 0,
// not the field's initial 1.
void GameController::UpdateEqippedCardsCP() {
  int sum = 0;
  if (const CardController* cards = CardController::Instance())
    for (const CardData* card : cards->GetEquippedCards()) sum += card->level;
  eqipedCardsCP = sum;
}

void GameController::StartBattle() {
  GameflowStatePropertiesManager* flags = Flags();
  // Two conditions cover the whole start: battleStarting_ while the sequence runs, and the raised
  // OnEnterBattle flag from the sequence's end until the machine has taken it. With only the
  // first, a second press in that gap would set the waves up again.
  if (battleStarting_ || (flags && flags->OnEnterBattle)) {
    log::Info("A battle is already starting", this);
    return;
  }
  // Checked first: with nothing to play the menu stays as it is instead of
  // closing every panel.
  const LevelDataSO* level = CurrentLevel();
  if (!level || !level->BoardData()) {
    TovLog::LogError("No levels!!", this);
    return;
  }
  // Clearing the result reopens the latch; until then BattleWon, BattleLost and EndWave ignore
  // their calls.
  result_ = Result::None;
  percentCompleted = 0;
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->OnLevelStarted(currentLevelIndex);
  UpdateEqippedCardsCP();
  if (PanelController* panels = PanelController::Instance()) panels->SetActivePanels({});
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->OverrideAmount(startingCoins, CurrencyType::Coin, false);
  if (battleStage_) battleStage_->SetupWaves(*level);
  ShowWaveNumber(0);

  // Cleared in OnKill, not in OnComplete, so that a sequence killed before its end does not leave
  // every later start refused.
  battleStarting_ = true;
  const BoardDataSO* layout = level->BoardData();
  // The callbacks run later and may outlive this object, so they hold a Ref and check it instead
  // of capturing `this`.
  Ref<GameController> self = *this;
  Sequence start = tween::MakeSequence();
  start.AppendInterval(kStartDelay);
  Ref<EnvironmentController> column;
  if (EnvironmentController* environment = EnvironmentController::Instance()) {
    column = *environment;
    const auto height = static_cast<float>(layout->Height);
    // The slide and the scaling run together after the delay. The scale target is one less than
    // the board's height, so a layout of height 6 scales the middle to 5.
    start.Append(environment->MoveToBuildingSetupPosition(height))
        .Join(environment->TweenMiddleScale(height - 1, Ease::OutQuad));
  }
  // The board is built only after the slide, because its centre is read from the column's position
  // at that moment. The setup phase is requested later still, on completion, so it finds the board
  // in place.
  startSequence_ = start
                       .AppendCallback([self, column, layout] {
                         GameController* game = self.get();
                         if (!game || !game->battleStage_) return;
                         // The board sits on the column, wherever its slide left it.
                         if (const EnvironmentController* env = column.TryGet())
                           if (const GameObject* parent = env->environmentParent.TryGet())
                             game->battleStage_->SetBoardCenter(parent->transform().position().xy());
                         game->battleStage_->BuildBoard(*layout);
                       })
                       .OnComplete([self] {
                         GameController* game = self.get();
                         if (!game) return;
                         if (GameflowStatePropertiesManager* f = game->Flags()) f->OnEnterBattle = true;
                       })
                       .OnKill([self] {
                         if (GameController* game = self.get()) game->battleStarting_ = false;
                       })
                       .SetLink(gameObject());
}

void GameController::ToggleBlockPlayerInput(bool toggle) {
  // Without the lower bound a stray lift would take the count to -1, and the next block would only
  // bring it back to 0 and leave the input open.
  if (toggle)
    ++playerInputBlocks_;
  else if (playerInputBlocks_ > 0)
    --playerInputBlocks_;
}

void GameController::StartWave() {
  const LevelDataSO* level = CurrentLevel();
  // The index of the wave to come: -1 before the first wave gives 0, as does a missing stage. It
  // only picks the enemy count to show; the flag below is raised even when no such wave exists.
  const int next = std::max(0, (battleStage_ ? battleStage_->WaveIndex() : -1) + 1);
  if (level && next < static_cast<int>(level->Waves().size())) {
    if (auto* hud = PanelController::GetPanel<BattleContentPanel>())
      hud->UpdateEnemyNum(level->Waves()[static_cast<size_t>(next)].totalEnemies);
    else
      log::Info("No BattleContentPanel to show the enemy count", this);
  }
  if (GameflowStatePropertiesManager* flags = Flags()) flags->OnWaveStart = true;
}

void GameController::EndWave() {
  ++wavesEnded_;
  if (result_ != Result::None) {
    log::Info("The battle is over; the wave end is ignored", this);
    return;
  }
  if (GameflowStatePropertiesManager* flags = Flags()) flags->OnWaveEnd = true;
  // Passes the 0-based index of the next wave, in line with the 0 shown at a battle start: after
  // the wave at index 0 the header gets 1.
  ShowWaveNumber((battleStage_ ? battleStage_->WaveIndex() : -1) + 1);
}

void GameController::BattleWon() {
  ++battlesWon_;
  if (result_ != Result::None) {
    log::Info("The battle already has its result; the win is ignored", this);
    return;
  }
  result_ = Result::Won;
  // Difficulty and analytics are told about the won level, so both calls must stay ahead of the
  // line that advances currentLevelIndex.
  if (DifficultyController* difficulty = DifficultyController::Instance())
    difficulty->OnBattleWon(currentLevelIndex);
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->OnLevelFinished(currentLevelIndex, true);
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound("sfx_victory");
  Vibrations::VibrateVictory();
  percentCompleted = 1;
  if (GameflowStatePropertiesManager* flags = Flags()) flags->OnEndBattle = true;

  // Keeps the finished level's index for the backdrop test after the field has moved on. Index 0
  // also divides evenly by 4 and is kept out by the lower bound. The backdrop wraps, so 2 is
  // followed by 0.
  const int won = currentLevelIndex;
  currentLevelIndex = won + 1;
  currentLevelProgressPercentage = 0;
  // The backdrop changes after the wins of levels 4, 8, 12 and so on.
  if (won >= 2 && won % 4 == 0) currentEnvironmentIndex = (currentEnvironmentIndex + 1) % kEnvironmentCount;
  SaveProgress();
}

// With 5 of 10 enemies killed in the wave at index 2 of 5, the share is (0.5 + 2) / 5 = 0.5. With
// all killed at index 4 of 5 it would be 1, which the cap turns into 0.99, so a loss never reads
// as a completed level.
float GameController::LossShare(int kills, int waveTotalEnemies, int waveIndex, int waveCount) {
  if (waveCount <= 0) return 0;
  const float waveShare =
      waveTotalEnemies > 0 ? std::clamp(static_cast<float>(kills) / static_cast<float>(waveTotalEnemies), 0.0f, 1.0f)
                           : 0.0f;
  const float share = (waveShare + static_cast<float>(std::max(0, waveIndex))) / static_cast<float>(waveCount);
  return std::clamp(share, 0.0f, kMaxLossShare);
}

void GameController::BattleLost() {
  ++battlesLost_;
  if (result_ != Result::None) {
    log::Info("The battle already has its result; the loss is ignored", this);
    return;
  }
  result_ = Result::Lost;
  const int waveIndex = battleStage_ ? battleStage_->WaveIndex() : -1;
  // Two forms of the index are kept: w, never negative, is used for the wave lookup and the share,
  // while analytics receives the raw value, which is -1 when no wave has begun.
  const int w = std::max(0, waveIndex);
  const LevelDataSO* level = CurrentLevel();
  const int waveCount = level ? static_cast<int>(level->Waves().size()) : 0;
  // Also guards the pointer: without a level waveCount is 0, the test fails and level is not
  // dereferenced.
  const int total = w < waveCount ? level->Waves()[static_cast<size_t>(w)].totalEnemies : 0;
  const auto* hud = PanelController::GetPanel<BattleContentPanel>();
  const int kills = hud ? hud->currentEnemiesKilled : 0;
  log::Info(fmt::format("{} {} {} waveInd: {}", kills, total, waveCount, w), this);
  percentCompleted = LossShare(kills, total, w, waveCount);
  // The next battle's board is empty: its board tutorials start over from the first.
  if (currentLevelIndex == 0)
    if (TutorialController* tutorials = TutorialController::Instance()) tutorials->DropBoardTutorials();

  if (AnalyticsController* analytics = AnalyticsController::Instance()) {
    analytics->OnLevelFinished(currentLevelIndex, false);
    analytics->OnWaveEnd(waveIndex, false);
  }
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound("sfx_defeat");
  Vibrations::VibrateDefeat();
  if (GameflowStatePropertiesManager* flags = Flags()) {
    // A wave end raised in the same frame would take the flow back to setup with
    // the wall down: a lost battle always goes to game over.
    flags->OnWaveEnd = false;
    flags->OnBattleLost = true;
  }
  // The share becomes part of the saved progress, so it has to be stored before SaveProgress. The
  // level index stays, and the same level is played next.
  currentLevelProgressPercentage = percentCompleted;
  if (DifficultyController* difficulty = DifficultyController::Instance()) difficulty->OnBattleLost();
  SaveProgress();
}

void GameController::ResetBattle() {
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->OverrideAmount(startingCoins, CurrencyType::Coin, false);
  const LevelDataSO* level = CurrentLevel();
  const BoardDataSO* layout = level ? level->BoardData() : nullptr;
  // Done before the stage check, so the header returns to 0 even when there is no stage to reset.
  ShowWaveNumber(0);
  if (!battleStage_) return;
  battleStage_->ForceClearSpotOnly();
  battleStage_->ShopGameOver();
  battleStage_->ResetReRollCost();
  battleStage_->ResetWaveIndex();
  battleStage_->SetWallHP();
  Ref<GameController> self = *this;
  // The rebuild waits in the callback until the old board has been cleared away. The shop's offer
  // follows the board and is made even when the level has no layout.
  battleStage_->ClearAwayBoard([self, layout] {
    GameController* game = self.get();
    if (!game || !game->battleStage_) return;
    if (layout) game->battleStage_->BuildBoard(*layout);
    game->battleStage_->OfferThreeBuildings();
  });
}

void GameController::ReturnToMainMenu() {
  if (GameflowStatePropertiesManager* flags = Flags()) flags->OnReturnToMainMenu = true;
}

bool GameController::DebugAllowed(const char* operation) const {
  if (debugOperationsEnabled) return true;
  TovLog::LogWarning(fmt::format("{} is a debug operation; start the game with --debug to use it", operation),
                     this);
  return false;
}

// The exact comparisons work because 1 and 6 are both exact as floats. A scale that is neither,
// such as 0, is left alone.
void GameController::ToggleSpeed() {
  if (!DebugAllowed("ToggleSpeed")) return;
  Time& time = Engine::Current().time();
  if (time.timeScale() == 1)
    time.SetTimeScale(kFastTimeScale);
  else if (time.timeScale() == kFastTimeScale)
    time.SetTimeScale(1);
}

void GameController::AutoWinPressed() {
  if (!DebugAllowed("AutoWinPressed")) return;
  // Routines and tweens are stopped before the win is declared, so that none of them can go on
  // driving the battle after the jump to game over. KillAll is not limited to this object's
  // tweens.
  StopAllRoutines(*this);
  tween::KillAll();
  // Set here as well because BattleWon returns early when the battle already has a result. The
  // switch to game over below happens in that case too.
  percentCompleted = 1;
  BattleWon();
  if (GameFlowStateMachine* machine = gameFlowStateMachine_.get()) machine->SetState<IGameOver>();
  // Entered directly: the raised flag must not fire later.
  if (GameflowStatePropertiesManager* flags = Flags()) flags->OnEndBattle = false;
  if (battleStage_) battleStage_->ClearEnemies();
}

void GameController::ClearAllData() {
  if (!DebugAllowed("ClearAllData")) return;
  // The returned success is not needed here, since ClearSavedData logs its own failures.
  ClearSavedData(this);
}

}  // namespace pg
