#include "sim/flow_buttons.h"

#include <string_view>

#include "game/board/building_shop_controller.h"
#include "game/core/currency_type.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "game/tutorials/tutorial_controller.h"
#include "sim/scripted_battle.h"

namespace pg {

void FlowButtons::StartBattle() { battle_.game().StartBattle(); }

void FlowButtons::UpgradeWall() { WallController::Instance()->UpgradeWall(); }

void FlowButtons::LevelUpCard(const CardData& card) {
  CardController* cards = CardController::Instance();
  CurrencyController::Instance()->ChangeAmount(-cards->GetRequiredGoldForUpgrade(card.level + 1),
                                               CurrencyType::Gold, false);
  if (DifficultyController* difficulty = DifficultyController::Instance()) difficulty->OnWeaponUpgradeBought();
  cards->UpgradeWeapon(card);
}

FeedbackButton* FlowButtons::SetupButton(bool battle) {
  BuildingSetupPanel* panel = PanelController::GetPanel<BuildingSetupPanel>();
  if (!panel) return nullptr;
  return (battle ? panel->battleButton : panel->reRollButton).TryGet();
}

void FlowButtons::StartWave() {
  if (FeedbackButton* button = SetupButton(true)) {
    button->onClick.Raise();
    return;
  }
  CompleteBoardTutorial();
  battle_.game().StartWave();
}

void FlowButtons::Reroll() {
  if (FeedbackButton* button = SetupButton(false)) {
    button->onClick.Raise();
    return;
  }
  BuildingShopController::Instance()->ReRoll();
}

void FlowButtons::ReturnToMainMenu() { battle_.game().ReturnToMainMenu(); }

// Without the setup screen's buttons the scene holds no board tutorial, only the
// shop's fixed offers for them; a player who follows those has done the
// tutorial by the end of its setup phase, so the shop moves on to the next
// one's offers and then to its own rolls.
void FlowButtons::CompleteBoardTutorial() {
  TutorialController* tutorials = TutorialController::Instance();
  if (!tutorials) return;
  for (std::string_view id :
       {TutorialController::kLearnBasics, TutorialController::kFirstMerge, TutorialController::kSecondMerge})
    if (!tutorials->IsTutorialCompleted(id)) {
      tutorials->completedTutorials.emplace_back(id);
      return;
    }
}

}  // namespace pg
