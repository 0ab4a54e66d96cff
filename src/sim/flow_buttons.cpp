#include "sim/flow_buttons.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/content/level_data.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/gameflow_state_properties_manager.h"
#include "game/tutorials/tutorial_controller.h"
#include "sim/scripted_battle.h"

// The game controller does not run the battle's road yet: until it does, these
// buttons do what its calls and the states' entries will do, through the same
// controllers, the way the scripted battle drives a battle.
namespace pg {
namespace {

GameflowStatePropertiesManager& Flags(ScriptedBattle& battle) {
  return *battle.game().gameFlowStateMachine()->flowSPM();
}

// The clear-away of the last battle's board and its buildings.
void ClearBoard(ScriptedBattle& battle) {
  BoardController& board = battle.board();
  BuildingShopController& shop = *BuildingShopController::Instance();
  Scene& scene = battle.scene();
  for (GameObject* parent : {board.cellParent.get(), shop.buildingSpawnParent.get()}) {
    if (!parent) continue;
    for (Transform* child : std::vector<Transform*>(parent->transform().children()))
      scene.DestroyImmediate(child->gameObject());
  }
  board.boardCells.clear();
}

}  // namespace

void FlowButtons::StartBattle() {
  BuildingShopController& shop = *BuildingShopController::Instance();
  ClearBoard(battle_);
  shop.ForceClearSpotOnly();
  shop.OnGameOver();
  shop.ResetReRollCost();
  wavesEnded_ = battle_.game().wavesEnded();
  battlesWon_ = battle_.game().battlesWon();
  battlesLost_ = battle_.game().battlesLost();
  percentCompleted_ = 0;
  battle_.ChooseLevel(battle_.game().currentLevelIndex);
  EnterSetup();
}

void FlowButtons::EnterSetup() {
  BuildingShopController::Instance()->OfferThreeBuildings();
  DraggingController::Instance()->ToggleDisableDrag(false);
  battle_.game().ToggleAllowPlayerInput(true);
}

void FlowButtons::StartWave() {
  CompleteBoardTutorial();
  battle_.StartWave();
}

// The board tutorials cannot run yet; a player who follows one has completed it
// by the end of its setup phase, so the shop moves on to its next fixed offers
// and then to its own rolls.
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

void FlowButtons::Reroll() { BuildingShopController::Instance()->ReRoll(); }

void FlowButtons::ReturnToMainMenu() {
  Flags(battle_).OnReturnToMainMenu = true;
  // Leaving game over: a fallen wall builds up again before it is whole.
  if (battle_.WallHP() <= 0) battle_.wall().AnimateWall();
  battle_.wall().ResetHealth();
}

void FlowButtons::Tick() {
  GameController& game = battle_.game();
  if (game.battlesLost() > battlesLost_ || game.battlesWon() > battlesWon_) {
    EndBattle(game.battlesLost() == battlesLost_);
    return;
  }
  if (game.wavesEnded() > wavesEnded_) {
    wavesEnded_ = game.wavesEnded();
    BuildingShopController::Instance()->ResetReRollCost();
    battle_.EndWave();
    EnterSetup();
  }
}

void FlowButtons::EndBattle(bool won) {
  GameController& game = battle_.game();
  battlesWon_ = game.battlesWon();
  battlesLost_ = game.battlesLost();
  const int waves = battle_.level() ? static_cast<int>(battle_.level()->waves.size()) : 0;
  const int wave = std::max(0, battle_.waves().waveIndex);
  percentCompleted_ = won ? 1.0f : std::clamp(static_cast<float>(wave) / static_cast<float>(std::max(1, waves)), 0.0f, 0.99f);
  if (won) {
    if (game.currentLevelIndex == 0)
      if (TutorialController* tutorials = TutorialController::Instance()) tutorials->hasCompletedTutorialLevel = true;
    ++game.currentLevelIndex;
  }
  (won ? Flags(battle_).OnEndBattle : Flags(battle_).OnBattleLost) = true;
  battle_.waves().ClearEnemies();
  BuildingShopController::Instance()->OnGameOver();
}

}  // namespace pg
