#pragma once
// OptionsPanel: the options button strip of the menu, the setup and the battle.
// Still minimal: it keeps whether the board-reset button shows.
#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class OptionsPanel final : public ComponentOf<OptionsPanel, Panel> {
 public:
  bool resetButtonShown = false;

  void ToggleResetButton(bool toggle) { resetButtonShown = toggle; }
};

}  // namespace pg
