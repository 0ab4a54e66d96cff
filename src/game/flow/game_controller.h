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
  // The machine found at set-up; null when it is missing or was destroyed.
  GameFlowStateMachine* gameFlowStateMachine() const { return gameFlowStateMachine_.get(); }

 protected:
  void OnInitialized() override;

 private:
  Ref<GameFlowStateMachine> gameFlowStateMachine_;
};

}  // namespace pg
