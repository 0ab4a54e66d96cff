#pragma once
// What the setup screen's two modal screens share: the player-input block each
// holds from its open to its close, and drawing over every other screen.
#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/setup_screen_links.h"

namespace pg {

// The player-input block a modal screen holds from its open to its close. It
// lifts only the block it raised, so a close without an open (the start-up
// close) never frees input another modal still blocks.
class HeldInputBlock {
 public:
  void Hold(const SetupScreenLinks& links) {
    if (held_) return;
    held_ = true;
    links.BlockPlayerInput(true);
  }
  void Release(const SetupScreenLinks& links) {
    if (!held_) return;
    held_ = false;
    links.BlockPlayerInput(false);
  }

 private:
  bool held_ = false;
};

// Moves a modal screen's object after its siblings, so it draws over every screen
// built after it (the battle HUD, the currency display).
inline void DrawOverOtherScreens(GameObject& screen) {
  screen.transform().SetAsLastSibling();
  RectTransform::MarkStructureDirty();
}

}  // namespace pg
