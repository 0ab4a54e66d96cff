#pragma once
// GameFlowStateMachine: the game's one state machine: menu, building setup, battle
// and game over. States change only through the one-shot flags of flowSPM, read at
// the machine's tick once a frame (in Update), never inside the code that raised
// them. The flag holder sits on this object; the four states on it or below.
#include "engine/object/ref.h"
#include "game/core/state_machine.h"
#include "game/flow/gameflow_state_properties_manager.h"

namespace pg {

class GameFlowStateMachine final : public ComponentOf<GameFlowStateMachine, StateMachine> {
 public:
  // Called once by the game controller's set-up: clears the flags, sets the states
  // up and registers the five transitions. A missing flag holder or state is logged
  // and its transitions are left out.
  void Init() override;

  GameflowStatePropertiesManager* flowSPM() const { return flowSPM_.get(); }

 protected:
  void Update() override { Tick(); }

 private:
  Ref<GameflowStatePropertiesManager> flowSPM_;
};

}  // namespace pg
