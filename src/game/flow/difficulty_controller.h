#pragma once
// DifficultyController: the dynamic difficulty the waves scale their enemies by.
// Still minimal: the values the battle reads, at their start-of-game defaults;
// wins, streaks, losses, upgrades, the remote base setting and the save section
// come with the game flow.
#include "game/core/mono_singleton.h"

namespace pg {

class DifficultyController final : public MonoSingleton<DifficultyController> {
 public:
  int difficulty = 0;       // may become negative
  int winStreak = 0;
  int targetWallLevel = 0;  // wall level that enemy damage is computed for
  float baseDifficulty = 1;  // base multiplier of enemy combat power

 protected:
  void OnInitialized() override {}
};

}  // namespace pg
