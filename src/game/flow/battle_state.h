#pragma once
// IBattle: one wave of a battle; entered from building setup.
#include "engine/object/component.h"
#include "game/flow/game_flow_state.h"

namespace pg {

class IBattle final : public ComponentOf<IBattle>, public IGameFlowState {
 public:
  void Init(GameflowStatePropertiesManager* gameflowStatePropertiesManager) override;
  void Tick() override;
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace pg
