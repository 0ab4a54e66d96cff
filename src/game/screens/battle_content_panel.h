#pragma once
// BattleContentPanel: the battle HUD's wave banner and enemy counter. The kill
// count covers the running wave: setting a new count resets it.
// Still minimal: it keeps what it would show; the widgets come with the screens.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class BattleContentPanel final : public ComponentOf<BattleContentPanel, Panel> {
 public:
  std::vector<std::string> waveInfoShown;  // banners, oldest first
  int currentEnemies = 0;
  int currentEnemiesKilled = 0;  // read by the loss handling for the share completed

  void ShowWaveInfo(const std::string& text) { waveInfoShown.push_back(text); }
  // -1: an enemy died; any other value: the coming wave's enemy count.
  void UpdateEnemyNum(int enemyNumber) {
    if (enemyNumber == -1) {
      --currentEnemies;
      ++currentEnemiesKilled;
      return;
    }
    currentEnemies = enemyNumber;
    currentEnemiesKilled = 0;
  }
};

}  // namespace pg
