#pragma once
// WallHealthPanel: the wall's hit-point bar in the battle HUD.
// Still minimal: it keeps the figures it would show; the bar comes with the screens.
#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class WallHealthPanel final : public ComponentOf<WallHealthPanel, Panel> {
 public:
  int current = 0;
  int maximum = 0;
  int updates = 0;

  void UpdateHealth(int currentHP, int maxHP) {
    current = currentHP;
    maximum = maxHP;
    ++updates;
  }
};

}  // namespace pg
