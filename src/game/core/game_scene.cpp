/*
 * Builds the game scene's object tree in code, with the start-up component on the root and the
 * controllers and camera rig added below it. BuildGameScene creates the root, switches it off,
 * fills it through the helpers and switches it on last. The tree only supplies objects to be
 * found: the start-up order and finishing step are not set here, and until they are,
 * InitializationController has an empty order and initialises nothing.
 */
#include "game/core/game_scene.h"

#include "game/board/board_scene.h"
#include "game/content/assets_folder.h"
#include "game/content/content_database.h"
#include "game/content/content_scene.h"
#include "game/core/initialization_controller.h"
#include "game/core/pool_controller.h"
#include "game/core/task_queue.h"
#include "game/effects/camera_controller.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/progression/card_controller.h"
#include "game/progression/chest_controller.h"
#include "game/progression/currency_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/progression/upgrade_cost_controller.h"
#include "game/save/saved_data_controller.h"
#include "game/save/settings_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/weapons/shooter_controller.h"

namespace pg {
namespace {

void AddProgression(Scene& scene, GameObject& root, const ContentDatabase* content) {
  scene.CreateObject("CurrencyController", &root).AddComponent<CurrencyController>();
  scene.CreateObject("CardController", &root).AddComponent<CardController>();
  scene.CreateObject("ChestController", &root).AddComponent<ChestController>().assetsRoot =
      FindAssetsFolder();
  auto& rarity = scene.CreateObject("RarityController", &root).AddComponent<RarityController>();
  // Without content the rarity controller keeps the rarities it was constructed with.
  if (content) rarity.rarities = content->rarities();
  scene.CreateObject("UpgradeCostController", &root).AddComponent<UpgradeCostController>();
}

// The camera rig: the controller with the game camera and its shake stage below it.
void AddCamera(Scene& scene, GameObject& root) {
  GameObject& rig = scene.CreateObject("CameraController", &root);
  rig.AddComponent<CameraController>();
  GameObject& cam = scene.CreateObject("Main Camera", &rig);
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().backgroundColor = {0.17f, 0.44f, 0.78f, 1};
  cam.AddComponent<CameraNoise>();
}

}  // namespace

// The parent is a parameter, so the flow objects can be built under an object other than the
// start-up root. BuildGameScene has no use for the returned controller and drops it.
GameController& AddGameFlow(Scene& scene, GameObject& parent) {
  GameObject& game = scene.CreateObject("GameController", &parent);
  GameController& controller = game.AddComponent<GameController>();
  GameObject& machine = scene.CreateObject("GameFlowStateMachine", &game);
  machine.AddComponent<GameFlowStateMachine>();
  // Goes on the machine's own object because StateMachine::Init looks up its
  // StatePropertiesManager there with GetComponent, which would not reach a child.
  machine.AddComponent<GameflowStatePropertiesManager>();
  // The four flow states are children of the machine's object. StateMachine finds a state by exact
  // class on its own object and below, so a state moved out of this subtree could no longer be
  // selected by type.
  GameObject& menu = scene.CreateObject("Menu", &machine);
  menu.AddComponent<IMenu>();
  menu.AddComponent<TaskQueue>();
  scene.CreateObject("BuildingSetup", &machine).AddComponent<IBuildingSetup>();
  scene.CreateObject("Battle", &machine).AddComponent<IBattle>();
  scene.CreateObject("GameOver", &machine).AddComponent<IGameOver>();
  return controller;
}

// A null content is accepted: the content controllers are then left out and the rarities stay at
// their defaults, while the rest of the tree is built as usual.
GameObject& BuildGameScene(Scene& scene, const ContentDatabase* content) {
  GameObject& root = scene.CreateObject("Initialization");
  // Kept inactive while components are added, so that none of them becomes active in a half-built
  // tree.
  root.SetActive(false);
  root.AddComponent<InitializationController>();

  // Controllers, in start-up order; the start-up controller finds them by class.
  scene.CreateObject("SavedDataController", &root).AddComponent<SavedDataController>();
  scene.CreateObject("SettingsController", &root).AddComponent<SettingsController>();
  scene.CreateObject("PoolController", &root).AddComponent<PoolController>();
  if (content) AddContentControllers(scene, root, *content);
  AddGameFlow(scene, root);
  AddProgression(scene, root, content);
  AddCamera(scene, root);
  scene.CreateObject("TutorialController", &root).AddComponent<TutorialController>();
  AddBoardControllers(scene, root);
  scene.CreateObject("EnemyWaveController", &root).AddComponent<EnemyWaveController>();
  scene.CreateObject("ShooterController", &root).AddComponent<ShooterController>();
  scene.CreateObject("BuildingSetupPanel", &root).AddComponent<BuildingSetupPanel>();

  // Must come after the last child is added and before start-up runs: the controller search skips
  // an inactive object with everything below it, so with the root off no controller under it would
  // be found.
  root.SetActive(true);
  return root;
}

}  // namespace pg
