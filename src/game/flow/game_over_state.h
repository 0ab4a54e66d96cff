#pragma once
// IGameOver: the end of a battle; entered from the battle when it is won or lost.
#include "engine/object/component.h"
#include "game/flow/game_flow_state.h"

namespace pg {

class IGameOver final : public ComponentOf<IGameOver>, public IGameFlowState {
 public:
  // Set by the battle -> game-over transition: true unless the battle was lost.
  bool hasWon = false;

  void Init(GameflowStatePropertiesManager* gameflowStatePropertiesManager) override;
  void Tick() override;
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace pg
