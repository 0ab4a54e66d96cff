#pragma once
// IGameFlowState: a state of the game-flow machine. The machine's set-up calls Init
// with its flag holder before any state is entered.
#include "game/core/state.h"

namespace pg {

class GameflowStatePropertiesManager;

class IGameFlowState : public IState {
 public:
  virtual void Init(GameflowStatePropertiesManager* gameflowStatePropertiesManager) = 0;
};

}  // namespace pg
