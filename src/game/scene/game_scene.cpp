/*
 * Builds the game scene's object tree below one inactive root and switches it on at the end.
 * BuildGameScene walks StartupOrder and calls PlaceController for each entry that names a type;
 * overloads handle the controllers that need children or scene values, and the template covers the
 * rest. Links between controllers placed by different entries are made after the walk, when both
 * ends exist. Particles, screens and the tutorial overlay follow, and only then does activation
 * let the components wake.
 */
#include "game/scene/game_scene.h"

#include <string>

#include "engine/anim/animator_system.h"
#include "engine/service/current_services.h"
#include "game/content/assets_folder.h"
#include "game/content/content_database.h"
#include "game/core/initialization_controller.h"
#include "game/core/task_queue.h"
#include "game/effects/animate_and_destroy.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/scene/battle_field_scene.h"
#include "game/scene/board_scene.h"
#include "game/scene/content_scene.h"
#include "game/scene/environment_scene.h"
#include "game/scene/game_animation.h"
#include "game/scene/game_battle_stage.h"
#include "game/scene/particles_scene.h"
#include "game/scene/projectile_pool_scene.h"
#include "game/scene/screens_scene.h"
#include "game/scene/tutorials_scene.h"
#include "game/scene/startup_order.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/scene/wall_scene.h"

namespace pg {
namespace {

// What each PlaceController overload needs. It holds references and lives only for the walk in
// BuildGameScene; `content` may be null, and each overload that uses it checks.
struct SceneParts {
  Scene& scene;
  GameObject& root;
  const ContentDatabase* content;
};

// How each controller of the start-up order is placed below the start-up object:
// an object named after the class, with any scene values it needs.
// The pointer argument only selects the overload.
template <class T>
void PlaceController(SceneParts& p, std::string_view name, T*) {
  // Used for a type without its own overload, since overload resolution prefers a plain function
  // to a template when both match exactly.
  p.scene.CreateObject(std::string(name), &p.root).AddComponent<T>();
}
// The pool controller finds the pool managers below it at its set-up.
void PlaceController(SceneParts& p, std::string_view name, PoolController*) {
  GameObject& pools = p.scene.CreateObject(std::string(name), &p.root);
  // The pools must be created below this object, because the controller searches its own children.
  // The projectile pool is built from content and is left out when there is none.
  pools.AddComponent<PoolController>();
  AddEnemyProjectilePool(p.scene, pools);
  AddVfxElementPool(p.scene, pools);
  if (p.content) AddProjectilePool(p.scene, pools, *p.content);
}
void PlaceController(SceneParts& p, std::string_view, WallController*) { AddWall(p.scene, p.root); }
void PlaceController(SceneParts& p, std::string_view, SOHolder*) {
  if (p.content) AddSoHolder(p.scene, p.root, *p.content);
}
void PlaceController(SceneParts& p, std::string_view, PrefabHolder*) {
  if (p.content) AddPrefabHolder(p.scene, p.root, *p.content);
}
// The sound player loads the "Audio" folder and follows the settings' volume.
void PlaceController(SceneParts& p, std::string_view name, SoundController*) {
  auto& sounds = p.scene.CreateObject(std::string(name), &p.root).AddComponent<SoundController>();
  sounds.assetsRoot = FindAssetsFolder();
  // The search includes inactive objects (true), as the whole tree is still inactive here. It
  // finds the settings only if their entry comes earlier in StartupOrder.
  sounds.settings = Ref<Component>(p.scene.FindObjectOfType<SettingsController>(true));
}
void PlaceController(SceneParts& p, std::string_view name, ChestController*) {
  p.scene.CreateObject(std::string(name), &p.root).AddComponent<ChestController>().assetsRoot =
      FindAssetsFolder();
}
void PlaceController(SceneParts& p, std::string_view name, RarityController*) {
  auto& rarity = p.scene.CreateObject(std::string(name), &p.root).AddComponent<RarityController>();
  if (p.content) rarity.rarities = p.content->rarities();
  // The gaps widen by one each time (2, 3, 4, 5, 6). A card at level 7 lies between 6 and 10, so
  // it has the third rarity.
  rarity.raritiesDistribution = {1, 3, 6, 10, 15, 21};  // card levels at which each rarity begins
}
void PlaceController(SceneParts& p, std::string_view name, LevelController*) {
  auto& levels = p.scene.CreateObject(std::string(name), &p.root).AddComponent<LevelController>();
  if (p.content) levels.levels = p.content->levels();
}
void PlaceController(SceneParts& p, std::string_view, EnvironmentController*) {
  AddEnvironment(p.scene, p.root);
}
// The game controller with its flow, and its reach into the battle.
void PlaceController(SceneParts& p, std::string_view, GameController*) {
  // The stage must share the GameController's object, since it finds the controller with
  // GetComponent when it is enabled.
  AddGameFlow(p.scene, p.root).gameObject().AddComponent<GameBattleStage>();
}
// The clear-away of the board's cells and buildings, once both parents are placed.
void AddBoardClearAway(GameBattleStage& stage) {
  // Called after the walk, so the result does not depend on whether the board or the shop was
  // placed first. A missing one just adds no parent. Both searches include inactive objects,
  // because the root is not active yet.
  auto& clear = stage.gameObject().AddComponent<AnimateAndDestroy>();
  if (const auto* board = stage.gameObject().scene()->FindObjectOfType<BoardController>(true))
    clear.parents.push_back(board->cellParent);
  if (const auto* shop = stage.gameObject().scene()->FindObjectOfType<BuildingShopController>(true))
    clear.parents.push_back(shop->buildingSpawnParent);
  stage.boardAndBuildings = clear;
}
void PlaceController(SceneParts& p, std::string_view, BoardController*) { AddBoard(p.scene, p.root); }
void PlaceController(SceneParts& p, std::string_view, BuildingShopController*) {
  AddBuildingShop(p.scene, p.root);
}
void PlaceController(SceneParts& p, std::string_view, TutorialController*) { AddTutorials(p.scene, p.root); }
void PlaceController(SceneParts& p, std::string_view, DraggingController*) { AddDragging(p.scene, p.root); }
void PlaceController(SceneParts& p, std::string_view, EnemyWaveController*) {
  AddBattleField(p.scene, p.root);
}
// The camera rig: the controller with the game camera and its shake stage below it.
void PlaceController(SceneParts& p, std::string_view name, CameraController*) {
  GameObject& rig = p.scene.CreateObject(std::string(name), &p.root);
  rig.AddComponent<CameraController>();
  GameObject& cam = p.scene.CreateObject("Main Camera", &rig);
  cam.SetTag("MainCamera");
  // The same blue as the meadow look, which AddEnvironment shows first.
  cam.AddComponent<Camera>().backgroundColor = {0.17f, 0.44f, 0.78f, 1};
  cam.AddComponent<CameraNoise>();
}

}  // namespace

GameController& AddGameFlow(Scene& scene, GameObject& parent) {
  GameObject& game = scene.CreateObject("GameController", &parent);
  GameController& controller = game.AddComponent<GameController>();
  // The machine sits below the controller and the four states below the machine, each on an object
  // of its own. Nothing is activated here, so under an inactive parent the components wait for
  // that parent.
  GameObject& machine = scene.CreateObject("GameFlowStateMachine", &game);
  machine.AddComponent<GameFlowStateMachine>();
  machine.AddComponent<GameflowStatePropertiesManager>();
  GameObject& menu = scene.CreateObject("Menu", &machine);
  menu.AddComponent<IMenu>();
  menu.AddComponent<TaskQueue>();
  scene.CreateObject("BuildingSetup", &machine).AddComponent<IBuildingSetup>();
  scene.CreateObject("Battle", &machine).AddComponent<IBattle>();
  scene.CreateObject("GameOver", &machine).AddComponent<IGameOver>();
  return controller;
}

GameObject& BuildGameScene(Scene& scene, const ContentDatabase* content) {
  // Clip events need their handlers before any animator plays. Without an AnimatorSystem service
  // this is skipped and the scene is still built.
  if (auto* animators = FindService<AnimatorSystem>()) RegisterGameAnimOperations(animators->operations());
  GameObject& root = scene.CreateObject("Initialization");
  // Must come before the first AddComponent: on an active object Awake would run at once, before
  // the scene values below are set.
  root.SetActive(false);
  UseGameStartup(root.AddComponent<InitializationController>());

  SceneParts parts{scene, root, content};
  StartupOrder::ForEach([&]<class Entry>() {
    // Entries of StartupOrder without a `type` are skipped at compile time. The null pointer
    // carries only the type that selects the overload and is not dereferenced.
    if constexpr (requires { typename Entry::type; })
      PlaceController(parts, Entry::Slot().name, static_cast<typename Entry::type*>(nullptr));
  });
  // The environment and the camera rig come from separate entries, so they can be joined only now.
  if (auto* env = root.GetComponentInChildren<EnvironmentController>(true))
    env->camera = root.GetComponentInChildren<Camera>(true);
  if (auto* stage = root.GetComponentInChildren<GameBattleStage>(true)) AddBoardClearAway(*stage);
  AddParticles(scene, root);
  GameObject& screens = AddScreens(scene, root, content);
  // The overlay needs both the screens and the tutorial controller, so it comes after the two.
  if (auto* tutorials = root.GetComponentInChildren<TutorialController>(true))
    AddTutorialOverlay(scene, screens, *tutorials);

  // Everything wakes from here on; a value set after this line would come too late for Awake.
  root.SetActive(true);
  return root;
}

}  // namespace pg
