#pragma once
// EnemyWaveController: spawns the waves of a battle.
// Still minimal: only the debug start-wave setting the shop reads; spawning and
// target queries come with the waves.
#include "game/core/mono_singleton.h"

namespace pg {

class EnemyWaveController final : public MonoSingleton<EnemyWaveController> {
 public:
  // Scene value N starts the first battle wave at index N (0 = normal start);
  // lowered by one at start-up, so normal play reads negative.
  int startWaveIndex = 0;

 protected:
  void OnInitialized() override { startWaveIndex -= 1; }
};

}  // namespace pg
