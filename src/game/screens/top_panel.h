#pragma once
// TopPanel: a wave and enemy counter listed in the battle's panel set. Nothing
// drives it: the battle's wave label and enemy count are the in-game header's and
// the battle panel's, so the scene gives it no labels and it shows nothing. Its
// operations keep the counter's rules for a scene that does give it labels.
#include <functional>
#include <optional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/ui/panel.h"

namespace pg {

class UiText;

class TopPanel final : public ComponentOf<TopPanel, Panel> {
 public:
  // Scene values.
  Ref<UiText> waveNumberText;
  Ref<UiText> enemyNumberText;
  std::function<int()> levelWaveCount;                   // the current level's waves
  std::function<std::optional<int>()> firstWaveEnemies;  // none without a level

  int currentEnemies = 0;
  int numOfWaves = 0;

  // The level's wave count, wave 1 and the first wave's enemies. (Not the panel
  // base's Init: the panel controller never calls it.)
  void InitCounters();
  void UpdateWaveNum(int waveNumber);
  // -1: an enemy died; any other value: the coming wave's enemy count.
  void UpdateEnemyNum(int enemyNumber);
};

}  // namespace pg
