#include "game/flow/building_setup_state.h"

#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "game/effects/environment_controller.h"
#include "game/flow/battle_stage.h"
#include "game/flow/flow_screens.h"
#include "game/flow/game_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/currency_panel.h"
#include "game/screens/in_game_general_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/wall_health_panel.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {

void IBuildingSetup::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {}

void IBuildingSetup::Tick() {}

void IBuildingSetup::OnEnter() {
  WithPanel<CurrencyPanel>(this, [](CurrencyPanel& p) { p.FilterVisibleCurrencies({CurrencyType::Coin}); });
  GameController* game = GameController::Instance();
  BattleStage* stage = game ? game->battleStage() : nullptr;
  if (stage) stage->ClearShooters();
  PlayFlowMusic("music_building");
  // The set-up follows the slide back to the setup view; when the view is already
  // there no slide runs and it follows at once. A slide cut short by the next wave
  // never completes, so its set-up never lands in the battle.
  EnvironmentController* environment = EnvironmentController::Instance();
  Tween slide = environment ? environment->MoveToBuildingSetupPosition() : Tween();
  if (!slide.IsActive()) {
    CompleteSetup();
    return;
  }
  Ref<IBuildingSetup> self = *this;
  slide.OnComplete([self] {
    if (IBuildingSetup* state = self.get()) state->CompleteSetup();
  });
}

void IBuildingSetup::CompleteSetup() {
  std::vector<std::type_index> panels{typeid(InGameGeneralPanel), typeid(BuildingSetupPanel),
                                      typeid(WallHealthPanel)};
  if (OptionsShownInBattle()) panels.emplace_back(typeid(OptionsPanel));
  OpenPanelSet(panels, this);
  WithPanel<OptionsPanel>(this, [](OptionsPanel& p) { p.ToggleResetButton(true); });
  GameController* game = GameController::Instance();
  BattleStage* stage = game ? game->battleStage() : nullptr;
  if (stage) stage->OfferThreeBuildings();
  if (game) game->ToggleAllowPlayerInput(true);
  if (stage) stage->SetDragDisabled(false);
  BeginFirstBoardTutorial();
}

// At most one board tutorial per entry: the first one not done yet.
void IBuildingSetup::BeginFirstBoardTutorial() {
  TutorialController* tutorials = TutorialController::Instance();
  if (!tutorials) return;
  for (std::string_view id :
       {TutorialController::kLearnBasics, TutorialController::kFirstMerge, TutorialController::kSecondMerge}) {
    if (tutorials->IsTutorialCompleted(id)) continue;
    tutorials->BeginTutorial(id);
    return;
  }
}

void IBuildingSetup::OnExit() {
  WithPanel<OptionsPanel>(this, [](OptionsPanel& p) { p.ToggleResetButton(false); });
}

}  // namespace pg
