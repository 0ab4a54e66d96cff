#pragma once
// IBuildingSetup: the phase in which the player buys and places buildings; entered
// at a battle start and after every wave but the last. Its set-up (the setup
// screens, the shop's offer, the drag input) runs on every entry, once the
// backdrop's slide to the setup view has ended (at once when it is already there).
#include "engine/object/component.h"
#include "game/flow/game_flow_state.h"

namespace pg {

class IBuildingSetup final : public ComponentOf<IBuildingSetup>, public IGameFlowState {
 public:
  void Init(GameflowStatePropertiesManager* gameflowStatePropertiesManager) override;
  void Tick() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void CompleteSetup();
  void BeginFirstBoardTutorial();
};

}  // namespace pg
