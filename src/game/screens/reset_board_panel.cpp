/*
 * Holds the input block and moves the panel above the other screens before it opens, and releases
 * the block after the close call. Confirming resets the battle first, then closes through the
 * panel controller as cancelling does.
 */
#include "game/screens/reset_board_panel.h"

#include "game/ui/panel_controller.h"

namespace pg {

void ResetBoardPanel::Open(float animTime, bool /*animateFade*/) {
  inputBlock_.Hold(links);
  DrawOverOtherScreens(gameObject());
  Panel::Open(animTime, true);
}

void ResetBoardPanel::Close(float animTime, bool /*animateFade*/) {
  Panel::Close(animTime, true);
  inputBlock_.Release(links);
}

void ResetBoardPanel::ResetBoard() {
  links.ResetBattle();
  ForceClose();
}

void ResetBoardPanel::ForceClose() {
  if (PanelController* panels = PanelController::Instance()) panels->CloseSinglePanel(*this, kCloseSeconds);
}

}  // namespace pg
