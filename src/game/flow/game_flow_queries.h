#pragma once
// GameFlowIsIn<S>(): whether the game flow is in state S now; false while there is
// no game controller or flow. The one question the battle's parts ask of the flow.
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"

namespace pg {

template <class S>
bool GameFlowIsIn() {
  const GameController* game = GameController::Instance();
  const GameFlowStateMachine* flow = game ? game->gameFlowStateMachine() : nullptr;
  return flow && flow->IsIn<S>();
}

}  // namespace pg
