/*
 * Shows the coins held and passes the player's choice on, either to the game or to the panel
 * controller. The input block is taken before the panel opens and released after the close call,
 * so it covers the whole time between.
 */
#include "game/screens/start_battle_warning_panel.h"

#include <fmt/format.h>

#include "engine/ui/ui_text.h"
#include "game/progression/currency_controller.h"
#include "game/ui/panel_controller.h"

namespace pg {

void StartBattleWarningPanel::Open(float animTime, bool animateFade) {
  inputBlock_.Hold(links);
  DrawOverOtherScreens(gameObject());
  Panel::Open(animTime, animateFade);
  const CurrencyController* bank = CurrencyController::Instance();
  // Written once per open, so a balance that changes while the panel is up is not followed.
  // Without a currency controller it reads 0.
  if (UiText* label = coinsText.TryGet())
    label->SetText(fmt::format("<sprite name=coin> {0}", bank ? bank->GetAmount(CurrencyType::Coin) : 0));
}

void StartBattleWarningPanel::Close(float animTime, bool animateFade) {
  Panel::Close(animTime, animateFade);
  inputBlock_.Release(links);
}

void StartBattleWarningPanel::StartWave() { links.StartWave(); }

void StartBattleWarningPanel::ForceClose() {
  if (PanelController* panels = PanelController::Instance()) panels->CloseSinglePanel(*this, kCloseSeconds);
}

}  // namespace pg
