/*
 * Plays the entry and exit of the battle phase; nothing happens per tick. Entry freezes the board
 * and the player's input, moves the backdrop, opens the battle screens, announces the wave and
 * last of all starts the spawning. Exit resets the re-roll cost and returns the projectiles. The
 * stage is reached through the game controller, and a step whose controller or stage is missing is
 * skipped.
 */
#include "game/flow/battle_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/effects/environment_controller.h"
#include "game/flow/battle_stage.h"
#include "game/flow/flow_screens.h"
#include "game/flow/game_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/in_game_general_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/top_panel.h"
#include "game/screens/wall_health_panel.h"

namespace pg {

void IBattle::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {}

void IBattle::Tick() {}

void IBattle::OnEnter() {
  PlayFlowSound("sfx_fight");
  PlayFlowMusic("music_battle");
  GameController* game = GameController::Instance();
  BattleStage* stage = game ? game->battleStage() : nullptr;
  if (stage) {
    stage->SetDragDisabled(true);
    stage->ClearStoreSpots();
    stage->RegisterBoardWeapons();
  }
  if (game) game->ToggleAllowPlayerInput(false);
  if (EnvironmentController* environment = EnvironmentController::Instance()) environment->MoveToBattleTarget();
  std::vector<std::type_index> panels{typeid(WallHealthPanel), typeid(TopPanel), typeid(InGameGeneralPanel),
                                      typeid(BattleContentPanel)};
  if (OptionsShownInBattle()) panels.emplace_back(typeid(OptionsPanel));
  OpenPanelSet(panels, this);
  // The 1-based number of the wave about to start.
  const int waveNumber = std::max(0, (stage ? stage->WaveIndex() : -1) + 2);
  // The stage's index still belongs to the wave before this one: -1 ahead of the first wave gives
  // "Wave 1", and 0 gives "Wave 2".
  WithPanel<BattleContentPanel>(
      this, [waveNumber](BattleContentPanel& p) { p.ShowWaveInfo(fmt::format("Wave {0} Start !!", waveNumber)); });
  if (stage) stage->StartSpawning();
}

void IBattle::OnExit() {
  GameController* game = GameController::Instance();
  if (BattleStage* stage = game ? game->battleStage() : nullptr) {
    stage->ResetReRollCost();
    stage->ReturnProjectilesBelow(gameObject());
  }
}

}  // namespace pg
