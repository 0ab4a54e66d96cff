#include "game/screens/building_setup_panel.h"

#include "game/core/helper.h"
#include "game/progression/currency_controller.h"
#include "game/ui/feedback_button.h"

namespace pg {

void BuildingSetupPanel::SetReRollButton(int price) {
  reRollButtonText = Helper::FormatPrice(price, CurrencyType::Coin);
}

void BuildingSetupPanel::ToggleReRollButton(bool interactable) {
  if (ignoreRerollToggling) return;
  reRollInteractable = interactable;
  if (FeedbackButton* button = reRollButton.TryGet()) button->SetInteractable(interactable);
}

void BuildingSetupPanel::SetRerollTogglingPermission(bool status) {
  ignoreRerollToggling = !status;
  if (status) {
    ToggleReRollButton(true);
    if (FeedbackButton* button = reRollButton.TryGet()) button->SetInteractable(reRollInteractable);
    return;
  }
  reRollInteractable = false;
  if (FeedbackButton* button = reRollButton.TryGet()) button->SetInteractable(false);
}

void BuildingSetupPanel::SetBattleBtnTogglingPermission(bool status) {
  ignoreBattleBtnToggling = !status;
  if (status)
    if (FeedbackButton* button = battleButton.TryGet()) button->SetInteractable(true);
}

void BuildingSetupPanel::SetCost(int index, int price) {
  if (index < 0 || index >= static_cast<int>(priceText.size())) return;
  PriceLabel& label = priceText[static_cast<size_t>(index)];
  label.text = Helper::FormatPrice(price, CurrencyType::Coin);
  label.shown = true;
  CurrencyController* bank = CurrencyController::Instance();
  label.affordable = bank && bank->HasEnough(price, CurrencyType::Coin);
}

void BuildingSetupPanel::OnBuildingPurchased(int index) {
  if (index < 0 || index >= static_cast<int>(priceText.size())) return;
  priceText[static_cast<size_t>(index)].shown = false;
}

void BuildingSetupPanel::OpenTrash(int refund) {
  refundShown = true;
  refundPriceText = Helper::FormatPrice(refund, CurrencyType::Coin);
  trashOpened = true;
}

void BuildingSetupPanel::CloseTrash() {
  refundShown = false;
  trashOpened = false;
}

void BuildingSetupPanel::ShowStackWarning(Vec3 position) {
  stackWarningPosition = position;
  ++stackWarningsShown;
}

}  // namespace pg
