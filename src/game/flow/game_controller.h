#pragma once
// GameController: runs the battles and owns the player's progress (level, share
// of the level reached in the last loss, wall level, backdrop) and the two input
// flags. It changes the game phase only by raising the one-shot flags of the
// game-flow machine below it; the machine switches at its next tick.
//
// A battle has one result: the first of BattleWon and BattleLost stands and the
// other is ignored, as is a wave end after it, until the next StartBattle.
// Progress is saved at once whenever it changes, and again on the save flush.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/flow/game_flow_state_machine.h"

namespace pg {

class BattleStage;
struct LevelDataSO;

class GameController final : public MonoSingleton<GameController> {
 public:
  static constexpr float kMaxLossShare = 0.99f;
  static constexpr int kEnvironmentCount = 3;
  static constexpr float kFastTimeScale = 6;

  // Scene values.
  int startingCoins = 100;  // the coin balance at every battle start and board reset
  // The debug operations answer only when this is set (the game's --debug mode).
  bool debugOperationsEnabled = false;

  // Progress: the Progress save section.
  int currentLevelIndex = 0;  // 0-based, the level to play next
  float currentLevelProgressPercentage = 0;  // share reached in the last lost battle; 0 after a win
  int currentWallLevel = 0;
  int currentEnvironmentIndex = 0;  // backdrop 0, 1 or 2

  int eqipedCardsCP = 1;  // sum of the equipped cards' levels, recomputed at each battle start
  float percentCompleted = 0;  // share of the battle completed, 0 to 1, set when it ends
  // Dragging needs player input allowed and not blocked.
  bool allowPlayerInput = false;

  // The game scene's reach into the waves, wall, board and shop; null leaves them alone.
  void SetBattleStage(BattleStage* stage) { battleStage_ = stage; }
  BattleStage* battleStage() const { return battleStage_; }

  void ToggleAllowPlayerInput(bool toggle) { allowPlayerInput = toggle; }
  // Blocks are counted: each modal screen blocks from its open to its close, and
  // input stays blocked until every block has been lifted. A lift without a block
  // does nothing.
  void ToggleBlockPlayerInput(bool toggle);
  bool IsPlayerInputBlocked() const { return playerInputBlocks_ > 0; }

  void SaveProgress();
  void UpdateEqippedCardsCP();

  // The battle buttons: sets up the current level's waves and board, then enters
  // building setup. Ignored while a start is still running.
  void StartBattle();
  // The setup screen's battle button: the next wave starts.
  void StartWave();
  // The wave controller, 2.5 s after a wave other than the last is cleared.
  void EndWave();
  void BattleWon();
  void BattleLost();
  // The reset-board panel: the battle starts over from its first wave.
  void ResetBattle();
  // The rewards screen's button.
  void ReturnToMainMenu();

  // Debug operations (only with debugOperationsEnabled; refused with a warning
  // otherwise). The speed toggle swaps a time scale of 1 and 6.
  void ToggleSpeed();
  void AutoWinPressed();
  // Cancels pending saves, then clears the data folder; the game in memory is kept.
  void ClearAllData();

  // The share of a lost battle: the finished waves plus the fraction of the one
  // being played, over all waves, at most kMaxLossShare. A wave of no enemies
  // counts as not begun, a level of no waves gives 0.
  static float LossShare(int kills, int waveTotalEnemies, int waveIndex, int waveCount);

  bool battleStarting() const { return battleStarting_; }
  bool hasBattleResult() const { return result_ != Result::None; }

  // Reports received from the battle (every call, also ignored ones).
  int battlesWon() const { return battlesWon_; }
  int battlesLost() const { return battlesLost_; }
  int wavesEnded() const { return wavesEnded_; }
  int progressSaves() const { return progressSaves_; }

  // The machine found at set-up; null when it is missing or was destroyed.
  GameFlowStateMachine* gameFlowStateMachine() const { return gameFlowStateMachine_.get(); }

 protected:
  void OnInitialized() override;

 private:
  enum class Result { None, Won, Lost };

  GameflowStatePropertiesManager* Flags() const;
  const LevelDataSO* CurrentLevel() const;
  bool DebugAllowed(const char* operation) const;
  void ShowWaveNumber(int waveNumber) const;

  Ref<GameFlowStateMachine> gameFlowStateMachine_;
  BattleStage* battleStage_ = nullptr;
  ScopedSubscription forceSave_;
  Transient<Sequence> startSequence_;
  bool battleStarting_ = false;
  int playerInputBlocks_ = 0;
  Result result_ = Result::None;
  int battlesWon_ = 0;
  int battlesLost_ = 0;
  int wavesEnded_ = 0;
  int progressSaves_ = 0;
};

}  // namespace pg
