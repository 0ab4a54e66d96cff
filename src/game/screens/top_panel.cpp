/*
 * Turns wave and enemy counts into text for two optional labels, keeping the numbers in fields
 * even when no label is wired.
 */
#include "game/screens/top_panel.h"

#include <string>

#include "engine/ui/ui_text.h"

namespace pg {

void TopPanel::InitCounters() {
  numOfWaves = levelWaveCount ? levelWaveCount() : 0;
  // Needs numOfWaves set first. Wave numbers count from 0, so with 5 waves this shows "Wave 1/5".
  UpdateWaveNum(0);
  if (const std::optional<int> first = firstWaveEnemies ? firstWaveEnemies() : std::nullopt)
    UpdateEnemyNum(*first);
}

void TopPanel::UpdateWaveNum(int waveNumber) {
  if (UiText* text = waveNumberText.TryGet())
    text->SetText("Wave " + std::to_string(waveNumber + 1) + "/" + std::to_string(numOfWaves));
}

void TopPanel::UpdateEnemyNum(int enemyNumber) {
  // With 7 enemies counted, -1 leaves 6, while 12 sets 12.
  currentEnemies = enemyNumber == -1 ? currentEnemies - 1 : enemyNumber;
  if (UiText* text = enemyNumberText.TryGet()) text->SetText(std::to_string(currentEnemies));
}

}  // namespace pg
