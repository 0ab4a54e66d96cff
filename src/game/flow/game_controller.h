#pragma once
// GameController: the controller that will run battles (start, waves, win, loss,
// reset, progress); those operations come later. For now it holds the game-flow
// machine below it, and through it the machine's flag holder.
#include "engine/object/ref.h"
#include "game/core/mono_singleton.h"
#include "game/flow/game_flow_state_machine.h"

namespace pg {

class GameController final : public MonoSingleton<GameController> {
 public:
  // Progress read across the game (loaded from the save once battles exist).
  int currentLevelIndex = 0;
  int currentEnvironmentIndex = 0;
  // Dragging needs the first set and the second clear.
  bool allowPlayerInput = false;
  bool blockPlayerInput = false;

  void ToggleAllowPlayerInput(bool toggle) { allowPlayerInput = toggle; }
  void ToggleBlockPlayerInput(bool toggle) { blockPlayerInput = toggle; }

  // The machine found at set-up; null when it is missing or was destroyed.
  GameFlowStateMachine* gameFlowStateMachine() const { return gameFlowStateMachine_.get(); }

 protected:
  void OnInitialized() override;

 private:
  Ref<GameFlowStateMachine> gameFlowStateMachine_;
};

}  // namespace pg
