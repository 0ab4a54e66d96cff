#pragma once
// GameflowStatePropertiesManager: the six one-shot flags of the game flow. The game
// controller raises a flag; the game-flow machine's transition that reads it clears
// it at the next tick. A flag no transition of the current state reads stays raised.
#include "game/core/state_properties_manager.h"

namespace pg {

class GameflowStatePropertiesManager final
    : public ComponentOf<GameflowStatePropertiesManager, StatePropertiesManager> {
 public:
  bool OnEnterBattle = false;
  bool OnWaveStart = false;
  bool OnWaveEnd = false;
  bool OnBattleLost = false;
  bool OnEndBattle = false;
  bool OnReturnToMainMenu = false;

  // Clears all six flags.
  void Init();
};

}  // namespace pg
