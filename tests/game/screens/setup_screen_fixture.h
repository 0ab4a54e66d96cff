#pragma once
// The setup screens as the game builds them, on the UI fixture's canvas, with the
// currency, panel and game controllers they talk to. The board and the waves are
// absent: a test sets the few links it needs (a fed weapon, the wave count).
#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/gameflow_state_properties_manager.h"
#include "game/progression/currency_controller.h"
#include "game/scene/game_scene.h"
#include "game/scene/screens_scene.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/in_game_general_panel.h"
#include "game/screens/reset_board_panel.h"
#include "game/screens/start_battle_warning_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "game/ui/simple_popup.h"

namespace pg::test {

// The first label below a button (the reroll button's price).
inline UiText& FirstLabel(const FeedbackButton& button) {
  return *button.gameObject().GetComponentInChildren<UiText>(true);
}

class SetupScreenFixture : public UiFixture {
 protected:
  SetupScreenFixture() {
    GameObject& root = CreateInactive("Controllers");
    bank = &scene.CreateObject("CurrencyController", &root).AddComponent<CurrencyController>();
    game = &AddGameFlow(scene, root);
    panels = &scene.CreateObject("PanelController", &root).AddComponent<PanelController>();
    panels->canvas = &canvasObject;
    ScreenParts parts{scene, canvasObject, root, nullptr};
    AddSetupScreens(parts);
    root.SetActive(true);
    bank->Init();
    game->Init();
    panels->Init();
    setup = PanelController::GetPanel<BuildingSetupPanel>();
    header = PanelController::GetPanel<InGameGeneralPanel>();
    warning = PanelController::GetPanel<StartBattleWarningPanel>();
    reset = PanelController::GetPanel<ResetBoardPanel>();
    RunSeconds(0.3f);  // the start-up closes end
  }

  void OpenSetup() {
    panels->SetActivePanels({typeid(InGameGeneralPanel), typeid(BuildingSetupPanel)});
    RunSeconds(0.3f);
  }
  // A press and release of the pointer on the middle of a UI object.
  void Tap(const GameObject& object) {
    ui.UpdateLayout();
    const RectTransform& r = *object.GetComponent<RectTransform>();
    script.Tap(r.rootMatrix().Apply(r.rect().center()));
    RunFrames(2);
  }
  FeedbackButton& Button(const char* name) const { return *scene.Find(name)->GetComponent<FeedbackButton>(); }
  bool WaveStartRaised() const { return game->gameFlowStateMachine()->flowSPM()->OnWaveStart; }
  void ClearWaveStart() const { game->gameFlowStateMachine()->flowSPM()->OnWaveStart = false; }
  void SetCoins(int coins) { bank->OverrideAmount(coins, CurrencyType::Coin, false); }
  static bool Shown(const Ref<SimplePopup>& popup) { return popup->content->activeSelf(); }

  ScopedLogCapture quiet;
  CurrencyController* bank = nullptr;
  GameController* game = nullptr;
  PanelController* panels = nullptr;
  BuildingSetupPanel* setup = nullptr;
  InGameGeneralPanel* header = nullptr;
  StartBattleWarningPanel* warning = nullptr;
  ResetBoardPanel* reset = nullptr;
};

}  // namespace pg::test
