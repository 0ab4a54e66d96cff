#include "game/flow/menu_state.h"

#include "game/core/currency_type.h"
#include "game/flow/battle_stage.h"
#include "game/flow/flow_screens.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/currency_panel.h"
#include "game/screens/home_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/options_panel.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {

void IMenu::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {
  taskQueue = GetComponent<TaskQueue>();
}

void IMenu::Tick() {}

void IMenu::OnEnter() {
  WithPanel<CurrencyPanel>(this, [](CurrencyPanel& p) { p.FilterVisibleCurrencies({CurrencyType::Gold}); });
  WithPanel<BattleContentPanel>(this, [](BattleContentPanel& p) { p.SetData(); });
  PlayFlowMusic("music_menu");
  OpenPanelSet({typeid(NavigationPanel), typeid(HomePanel), typeid(OptionsPanel)}, this);
  // No reward icons fly to the display: it catches up with the chest's gold at once.
  WithPanel<HomePanel>(this, [](HomePanel& p) { p.PlayInAnimation(false); });
  if (CurrencyController* bank = CurrencyController::Instance()) bank->ResetShown(CurrencyType::Gold);

  GameController* game = GameController::Instance();
  const int level = game ? game->currentLevelIndex : 0;
  CardController* cards = CardController::Instance();
  if (cards)
    if (const CardData* unlocked = cards->UnlockCardFromLevel(level)) {
      RevealNewCard(unlocked->id);
      if (cards->GetNumberOfUnlockedWeapons() == kWeaponsForEquipTutorial) QueueTutorial(TutorialController::kEquipWeapon);
    }
  int requiredGold = 0;
  const CurrencyController* bank = CurrencyController::Instance();
  if (cards && bank && cards->CanUpgradeAny(requiredGold) && bank->GetAmount(CurrencyType::Gold) >= requiredGold)
    QueueTutorial(TutorialController::kUpgradeWeapon);
  QueueTutorial(TutorialController::kEnterBattle);

  if (BattleStage* stage = game ? game->battleStage() : nullptr) stage->InitWall();
  WithPanel<HomePanel>(this, [level](HomePanel& p) { p.Init(level); });
}

void IMenu::RevealNewCard(const std::string& cardId) {
  if (PanelController* panels = PanelController::Instance()) panels->OpenSinglePanel<NewContentUnlockedPanel>();
  WithPanel<NewContentUnlockedPanel>(this, [&](NewContentUnlockedPanel& p) { p.SetData(cardId); });
}

// Queued tutorials begin one after another, a frame apart, after the reveal.
void IMenu::QueueTutorial(std::string_view id) {
  TutorialController* tutorials = TutorialController::Instance();
  if (!tutorials || tutorials->IsTutorialCompleted(id)) return;
  if (TaskQueue* queue = taskQueue.get())
    queue->EnqueueTask(tutorials->BeginTutorialWithCoroutine(std::string(id)));
  else
    tutorials->BeginTutorial(id);
}

void IMenu::OnExit() {}

}  // namespace pg
