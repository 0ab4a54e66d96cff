#include "game/flow/game_controller.h"

#include <stdexcept>

namespace pg {

void GameController::OnInitialized() {
  gameFlowStateMachine_ = GetComponentInChildren<GameFlowStateMachine>();
  if (!gameFlowStateMachine_) {
    TovLog::LogError("GameFlowStateMachine not found!", this);
    // Without its machine the controller cannot be set up; the start-up reports it.
    throw std::runtime_error("GameController set-up stopped: no GameFlowStateMachine");
  }
  gameFlowStateMachine_->Init();
}

}  // namespace pg
