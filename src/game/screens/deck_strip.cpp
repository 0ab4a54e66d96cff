/*
 * Decides which cards the menu's deck row shows and when a card gets its upgrade dot. The handler
 * takes the equipped cards and passes one, or null, to each slot, which switches its look, redraws
 * and rebinds its tap. Slots do not watch the card or the gold, so a change shows only when
 * SetData runs again.
 */
#include "game/screens/deck_strip.h"

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/core/currency_type.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

bool CanLevelUpNow(const CardData& card) {
  const CardController* cards = CardController::Instance();
  const CurrencyController* bank = CurrencyController::Instance();
  // A card at level 0 or below never qualifies; one at level 3 is measured against the
  // requirements for level 4.
  if (!cards || !bank || card.level <= 0) return false;
  return bank->GetAmount(CurrencyType::Gold) >= cards->GetRequiredGoldForUpgrade(card.level + 1) &&
         card.unusedPieces >= cards->GetRequiredPiecesForUpgrade(card.level + 1);
}

void MainMenuWeaponItem::SetData(const CardData* card) {
  cardData = card;
  if (GameObject* g = unlocked.get()) g->SetActive(card != nullptr);
  if (GameObject* g = locked.get()) g->SetActive(card == nullptr);
  FeedbackButton* tap = button.get();
  // Cleared before the null check, so an emptied slot loses its old action and a refilled one does
  // not stack a second.
  if (tap) tap->onClick.Clear();
  if (!card) return;

  const SOHolder* holder = SOHolder::Instance();
  if (const WeaponDataSO* weapon = holder ? holder->GetWeaponDataSO(card->id) : nullptr)
    if (UiImage* image = weaponImage.get()) image->sprite = weapon->icon;
  if (UiText* text = weaponLevelText.get()) text->SetText(fmt::format("LVL <size=45>{0}", card->level));
  if (GameObject* dot = greenUpgradeNotificationDot.get()) dot->SetActive(CanLevelUpNow(*card));
  // The listener keeps the pointer, so the card must stay alive until the next SetData clears it.
  if (tap)
    tap->onClick.Subscribe([card] {
      PanelController* panels = PanelController::Instance();
      if (!panels) return;
      panels->OpenSinglePanel<UpgradePopUpPanel>();
      if (UpgradePopUpPanel* popup = PanelController::GetPanel<UpgradePopUpPanel>()) popup->SetData(*card);
    });
}

void MainMenuWeaponsHandler::SetData() {
  const CardController* cards = CardController::Instance();
  const std::vector<const CardData*> equipped =
      cards ? cards->GetEquippedCards() : std::vector<const CardData*>{};
  // With two equipped cards and four slots, slots 2 and 3 get null; cards beyond the last slot are
  // dropped.
  for (size_t i = 0; i < weaponItems.size(); ++i)
    if (MainMenuWeaponItem* item = weaponItems[i].get())
      item->SetData(i < equipped.size() ? equipped[i] : nullptr);
}

}  // namespace pg
