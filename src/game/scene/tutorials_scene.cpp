/*
 * Sets up the tutorials in two steps that must run in this order. AddTutorials creates the
 * controller with its board view and its callbacks into the game flow. AddTutorialOverlay needs
 * that controller and a canvas already filled with screens: it searches the canvas for panels,
 * adds the tutorials whose controls it finds, then creates the dim and the pointing hand and hands
 * them to the controller. Both overlay objects start inactive.
 */
#include "game/scene/tutorials_scene.h"

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/gameflow_state_properties_manager.h"
#include "game/scene/scene_tutorial_board.h"
#include "game/scene/scene_tutorial_menu.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/tutorials/board_tutorials.h"
#include "game/tutorials/enter_battle_tutorial.h"
#include "game/tutorials/menu_tutorials.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {
namespace {

constexpr Color kDimColor{0.02f, 0.04f, 0.10f, 0.68f};
constexpr Vec2 kHandSize{160, 200};
// Derived from the lifted control's order so that the hand stays in front if that order changes.
constexpr int kHandOrder = ControlLift::kLiftedOrder + 10;  // above the lifted control

template <class T>
T& AddTutorial(Scene& scene, GameObject& parent, std::string_view id) {
  // The id names the object and is also stored in the component. It is assigned after the
  // component is created, so T's constructor can't rely on it.
  GameObject& object = scene.CreateObject(std::string(id), &parent);
  T& tutorial = object.AddComponent<T>();
  tutorial.id = std::string(id);
  return tutorial;
}

template <class P>
P* FindPanel(GameObject& canvas) {
  return canvas.GetComponentInChildren<P>(true);
}

// The scene holds a tutorial only where the screens hold the controls it points at.
void AddTutorialsFor(Scene& scene, GameObject& canvas, TutorialController& controller) {
  GameObject& parent = controller.gameObject();
  // This tutorial needs nothing but the navigation bar's battle button. The equip and upgrade
  // tutorials below need three panels together, and the menu view they share is added just in that
  // case.
  if (NavigationPanel* bar = FindPanel<NavigationPanel>(canvas); bar && bar->battleButton)
    AddTutorial<EnterBattleTutorial>(scene, parent, TutorialController::kEnterBattle).battleButton =
        bar->battleButton;
  if (FindPanel<NavigationPanel>(canvas) && FindPanel<UpgradePanel>(canvas) && FindPanel<UpgradePopUpPanel>(canvas)) {
    controller.menu = &parent.AddComponent<SceneTutorialMenu>();
    AddTutorial<EquipWeaponTutorial>(scene, parent, TutorialController::kEquipWeapon);
    AddTutorial<UpgradeWeaponTutorial>(scene, parent, TutorialController::kUpgradeWeapon);
  }
  BuildingSetupPanel* setup = FindPanel<BuildingSetupPanel>(canvas);
  // The board tutorials come last because this return skips all three of them. Any tutorial that
  // doesn't need the setup panel belongs above it.
  if (!setup || !setup->reRollButton || !setup->battleButton) return;
  auto buttons = [setup](BoardTutorial& tutorial) {
    tutorial.refreshButton = setup->reRollButton;
    tutorial.battleButton = setup->battleButton;
  };
  buttons(AddTutorial<LearnBasicsTutorial>(scene, parent, TutorialController::kLearnBasics));
  buttons(AddTutorial<FirstMergeTutorial>(scene, parent, TutorialController::kFirstMerge));
  buttons(AddTutorial<SecondMergeTutorial>(scene, parent, TutorialController::kSecondMerge));
}

}  // namespace

TutorialController& AddTutorials(Scene& scene, GameObject& root) {
  GameObject& object = scene.CreateObject("TutorialController", &root);
  TutorialController& controller = object.AddComponent<TutorialController>();
  controller.board = &object.AddComponent<SceneTutorialBoard>();
  controller.currentLevelIndex = [] {
    const GameController* game = GameController::Instance();
    return game ? game->currentLevelIndex : 0;
  };
  // Walks from the game controller to the state machine to its flags on each call. A gap anywhere
  // in that chain reads as false, meaning no wave is starting.
  controller.waveStarting = [] {
    const GameController* game = GameController::Instance();
    const GameFlowStateMachine* machine = game ? game->gameFlowStateMachine() : nullptr;
    const GameflowStatePropertiesManager* flags = machine ? machine->flowSPM() : nullptr;
    return flags && flags->OnWaveStart;
  };
  return controller;
}

void AddTutorialOverlay(Scene& scene, GameObject& canvas, TutorialController& controller) {
  AddTutorialsFor(scene, canvas, controller);
  GameObject& dim = scene.CreateObject("TutorialDim", &canvas);
  dim.AddComponent<RectTransform>().Stretch();
  // Starts fully transparent as well as inactive, so activating the dim doesn't darken the screen
  // until its alpha is raised.
  dim.AddComponent<CanvasGroup>().alpha = 0;
  dim.AddComponent<UiImage>().color = kDimColor;  // no sprite: a plain rectangle that stops presses
  dim.SetActive(false);
  controller.dimmedBg = dim;

  // The hand hangs from the canvas's bottom-left corner; its origin is the tip.
  GameObject& hand = scene.CreateObject("TutorialHand", &canvas);
  RectTransform& handRect = hand.AddComponent<RectTransform>();
  // With both anchors in the corner and a size of zero, the rect is a single point, and its
  // anchored position is the place on the canvas that the hand points at.
  handRect.SetAnchors({0, 0}, {0, 0});
  handRect.SetPivot({0.5f, 1});
  handRect.SetSizeDelta({0, 0});
  Canvas& above = hand.AddComponent<Canvas>();  // no raycaster: the hand never takes a press
  // Without the override the hand would sort with its parent canvas and end up behind a lifted
  // control.
  above.overrideSorting = true;
  above.sortingOrder = kHandOrder;
  hand.AddComponent<CanvasGroup>().blocksRaycasts = false;
  hand.AddComponent<Animator>(MakeHandAnimatorController());

  GameObject& image = scene.CreateObject("Image", &hand);
  RectTransform& imageRect = image.AddComponent<RectTransform>();
  // The pivot is the middle of the top edge, so at position zero the picture reaches 80 units to
  // each side of the tip and 200 below it. Changing the pivot would shift the fingertip off the
  // target.
  imageRect.SetPivot({0.5f, 1});
  imageRect.SetSizeDelta(kHandSize);
  UiImage& sprite = image.AddComponent<UiImage>();
  sprite.sprite = "tutorial_hand";
  sprite.raycastTarget = false;
  hand.SetActive(false);

  // The animator was added above, so the lookup finds it and can be dereferenced without a check.
  controller.handAnimator = *hand.GetComponent<Animator>();
  controller.handRect = handRect;
  controller.imageRect = imageRect;
  // Matches the position at which the image was just built; move both together.
  controller.defaultImagePosition = {0, 0};
}

}  // namespace pg
