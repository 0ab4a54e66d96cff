/*
 * Fills one card's widgets from its card data and decides what a tap on it does. SetData stores
 * the card, finds its weapon by id, repaints everything and ends by hooking the tap to the popup.
 * ListenForReplacement swaps that hook for Replace, which hands the stored card to the deck
 * screen. A later SetData therefore also returns the card to its normal tap.
 */
#include "game/screens/upgrade_panel_card_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/card_look.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

// Keeps a pointer to data, which must stay alive until the next SetData because taps read it
// later. Without a weapon or a card controller the widgets and the tap listener stay as they were,
// though cardData already names the new card.
void UpgradePanelCardUIItem::SetData(const CardData& data) {
  cardData = &data;
  const SOHolder* holder = SOHolder::Instance();
  weaponData = holder ? holder->GetWeaponDataSO(data.id) : nullptr;
  const CardController* cards = CardController::Instance();
  if (!weaponData || !cards) return;

  if (Background* background = backgroundImage.get())
    PaintCardBackground(*background, *weaponData, data.level);
  if (UiImage* image = weaponImage.get()) image->sprite = weaponData->icon;
  const bool locked = data.level <= 0;
  if (GameObject* g = lockedContent.get()) g->SetActive(locked);
  if (UiText* text = levelText.get()) text->gameObject().SetActive(!locked);
  if (UiSlider* bar = cardPiecesSlider.get()) bar->gameObject().SetActive(!locked);
  if (locked) {
    // unlockAtLevel counts from 0 and the label from 1: a value of 4 shows as level 5.
    if (UiText* text = unlockConditionText.get())
      text->SetText(fmt::format("Level\r\n<size=70>{0}", weaponData->unlockAtLevel + 1));
  } else if (UiText* text = levelText.get()) {
    text->SetText(fmt::format("Lvl {0}", data.level));
  }

  const int required = cards->GetRequiredPiecesForUpgrade(data.level + 1);
  if (UiText* text = cardPiecesText.get()) text->SetText(fmt::format("{0}/{1}", data.unusedPieces, required));
  // Spare pieces count toward the next level and the share stops at 1: 5 of 10 gives 0.5, 15 of 10
  // gives 1, while the text still reads 15/10.
  float value = std::min(1.0f, static_cast<float>(data.unusedPieces) / static_cast<float>(required));
  if (UiSlider* bar = cardPiecesSlider.get()) {
    // Read back so that the full test and the dot judge what the bar really holds.
    bar->SetValueWithoutNotify(value);
    value = bar->value();
  }
  const bool full = IsBarFull(value);
  if (Background* fill = sliderBackgroundImage.get()) PaintPiecesFill(*fill, full);
  if (GameObject* shine = sliderShine.get()) shine->SetActive(full);

  const CurrencyController* bank = CurrencyController::Instance();
  const bool affordable =
      bank && bank->GetAmount(CurrencyType::Gold) >= cards->GetRequiredGoldForUpgrade(data.level + 1);
  // isChangingCard is read only here, so set it before SetData for it to count. Without a currency
  // controller the card passes for unaffordable.
  if (GameObject* dot = greenUpgradeNotificationDot.get())
    dot->SetActive(!locked && value >= 1 && affordable && !isChangingCard);
  if (UiText* text = weaponNameText.get()) text->SetText(weaponData->id);

  // Cleared first, or each refill would add another listener and one tap would open the popup
  // several times.
  RemoveButtonListeners();
  if (FeedbackButton* tap = button.get()) tap->onClick.Subscribe([this] { OpenUpgradePopUp(); });
}

void UpgradePanelCardUIItem::ListenForReplacement() {
  RemoveButtonListeners();
  if (FeedbackButton* tap = button.get()) tap->onClick.Subscribe([this] { Replace(); });
}

void UpgradePanelCardUIItem::RemoveButtonListeners() {
  if (FeedbackButton* tap = button.get()) tap->onClick.Clear();
}

Transform* UpgradePanelCardUIItem::GetWeaponIconTransform() const {
  UiImage* image = weaponImage.get();
  return image ? &image->transform() : nullptr;
}

void UpgradePanelCardUIItem::OpenUpgradePopUp() {
  PanelController* panels = PanelController::Instance();
  if (!panels || !cardData) return;
  panels->OpenSinglePanel<UpgradePopUpPanel>();
  if (UpgradePopUpPanel* popup = PanelController::GetPanel<UpgradePopUpPanel>()) popup->SetData(*cardData);
}

void UpgradePanelCardUIItem::Replace() {
  if (UpgradePanel* deck = PanelController::GetPanel<UpgradePanel>(); deck && cardData)
    deck->EquipAndReplace(*cardData);
}

}  // namespace pg
