#pragma once
// BattleContentPanel: the battle HUD's wave banner and enemy counter.
// Still minimal: it keeps what it would show; the widgets come with the screens.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class BattleContentPanel final : public ComponentOf<BattleContentPanel, Panel> {
 public:
  std::vector<std::string> waveInfoShown;  // banners, oldest first
  int enemyNumChange = 0;                  // sum of the counter changes asked for

  void ShowWaveInfo(const std::string& text) { waveInfoShown.push_back(text); }
  void UpdateEnemyNum(int change) { enemyNumChange += change; }
};

}  // namespace pg
