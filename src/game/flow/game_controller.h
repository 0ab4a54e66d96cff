#pragma once
// GameController: the controller that will run battles (start, waves, win, loss,
// reset, progress). Still minimal: it holds the game-flow machine below it, and
// the battle's reports (won, lost, wave ended, progress saved) are counted for
// the game flow to act on when it lands.
#include "engine/object/ref.h"
#include "game/core/mono_singleton.h"
#include "game/flow/game_flow_state_machine.h"

namespace pg {

class GameController final : public MonoSingleton<GameController> {
 public:
  // Progress read across the game (loaded from the save once battles exist).
  int currentLevelIndex = 0;
  int currentEnvironmentIndex = 0;
  int currentWallLevel = 0;
  int eqipedCardsCP = 0;  // sum of the equipped cards' levels
  // Dragging needs the first set and the second clear.
  bool allowPlayerInput = false;
  bool blockPlayerInput = false;

  void ToggleAllowPlayerInput(bool toggle) { allowPlayerInput = toggle; }
  void ToggleBlockPlayerInput(bool toggle) { blockPlayerInput = toggle; }

  // Reports from the battle.
  void BattleWon() { ++battlesWon_; }
  void BattleLost() { ++battlesLost_; }
  void EndWave() { ++wavesEnded_; }
  void SaveProgress() { ++progressSaves_; }
  int battlesWon() const { return battlesWon_; }
  int battlesLost() const { return battlesLost_; }
  int wavesEnded() const { return wavesEnded_; }
  int progressSaves() const { return progressSaves_; }

  // The machine found at set-up; null when it is missing or was destroyed.
  GameFlowStateMachine* gameFlowStateMachine() const { return gameFlowStateMachine_.get(); }

 protected:
  void OnInitialized() override;

 private:
  Ref<GameFlowStateMachine> gameFlowStateMachine_;
  int battlesWon_ = 0;
  int battlesLost_ = 0;
  int wavesEnded_ = 0;
  int progressSaves_ = 0;
};

}  // namespace pg
