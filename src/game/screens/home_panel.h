#pragma once
// HomePanel: the main menu's home screen with the level and the battle button.
// Still minimal: it keeps what it is asked; the screen comes with the menus.
#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class HomePanel final : public ComponentOf<HomePanel, Panel> {
 public:
  int levelShown = -1;
  int inAnimations = 0;
  int delayedInAnimations = 0;

  using Panel::Init;
  void Init(int currentLevelIndex) { levelShown = currentLevelIndex; }
  void PlayInAnimation(bool delayed) { ++(delayed ? delayedInAnimations : inAnimations); }
};

}  // namespace pg
