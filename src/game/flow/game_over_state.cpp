#include "game/flow/game_over_state.h"

namespace pg {

void IGameOver::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {}

void IGameOver::Tick() {}

// The screens, music and controllers this state drives are not built yet.
void IGameOver::OnEnter() {}

void IGameOver::OnExit() {}

}  // namespace pg
