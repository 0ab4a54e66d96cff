/*
 * Lowers all flow flags, so no earlier request can move the machine.
 */
#include "game/flow/gameflow_state_properties_manager.h"

namespace pg {

void GameflowStatePropertiesManager::Init() {
  OnEnterBattle = false;
  OnWaveStart = false;
  OnWaveEnd = false;
  OnBattleLost = false;
  OnEndBattle = false;
  OnReturnToMainMenu = false;
}

}  // namespace pg
