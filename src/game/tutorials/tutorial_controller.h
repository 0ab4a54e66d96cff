#pragma once
// TutorialController: what the tutorials share. Which tutorials are done (the
// "Tutorial" save section, with the tutorial-level rule), the tutorials placed
// under its object and their start by id, the hand pointer, the dim, and lifting
// one control above the dim so it is the only thing that takes a press.
// While skipTutorials is set every query answers true and nothing begins.
// One hand and one dim: a tutorial takes them with ToggleDimmedBg(true) or by
// moving the hand, and only the tutorial that holds them turns them off.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "game/core/mono_singleton.h"
#include "game/tutorials/control_lift.h"
#include "game/tutorials/tutorial_hand.h"

namespace pg {

class Animator;
class GameObject;
class RectTransform;
class Tutorial;
class TutorialBoard;
class TutorialMenu;

class TutorialController final : public MonoSingleton<TutorialController> {
 public:
  static constexpr std::string_view kLearnBasics = "LEARN_BASICS_TUTORIAL";
  static constexpr std::string_view kFirstMerge = "FIRST_MERGE_TUTORIAL";
  static constexpr std::string_view kSecondMerge = "SECOND_MERGE_TUTORIAL";
  static constexpr std::string_view kEquipWeapon = "EQUIP_WEAPON_TUTORIAL";
  static constexpr std::string_view kUpgradeWeapon = "UPGRADE_WEAPON_TUTORIAL";
  static constexpr std::string_view kEnterBattle = "ENTER_BATTLE_TUTORIAL";
  // The tutorials of the tutorial level, and the board ones among them.
  static constexpr std::string_view kBaseIds[] = {kEnterBattle, kLearnBasics, kFirstMerge, kSecondMerge};
  static constexpr std::string_view kBoardIds[] = {kLearnBasics, kFirstMerge, kSecondMerge};

  bool skipTutorials = false;  // scene value
  std::vector<std::string> completedTutorials;
  bool hasCompletedTutorialLevel = false;
  std::vector<Tutorial*> tutorialLogic;  // every Tutorial below this object, inactive ones too
  bool inTutorial = false;

  // Scene parts: the hand (its object is shown and hidden; placed by handRect,
  // rotated by pose; imageRect moves inside it) and the dim with its canvas group.
  Ref<Animator> handAnimator;
  Ref<RectTransform> handRect;
  Ref<RectTransform> imageRect;
  Vec2 defaultImagePosition;
  Ref<GameObject> dimmedBg;

  // Filled by the scene: what the tutorials reach of the flow and the board.
  std::function<int()> currentLevelIndex;  // none: level 0
  std::function<bool()> waveStarting;      // the setup screen's wave start was accepted
  TutorialBoard* board = nullptr;
  TutorialMenu* menu = nullptr;

  bool IsTutorialCompleted(std::string_view id) const;
  bool AreTutorialsCompleted(const std::vector<std::string_view>& ids) const;
  bool HasCompletedTutorialLevel() const { return skipTutorials || hasCompletedTutorialLevel; }
  bool IsInTutorial() const { return inTutorial; }
  void ToggleInTutorial(bool on) { inTutorial = on; }

  void BeginTutorial(std::string_view id);
  // Begins the tutorial and ends a frame later, without waiting for it to finish.
  Routine BeginTutorialWithCoroutine(std::string id);

  void SaveTutorial(const Tutorial& tutorial);
  void OverrideBaseTutorial();
  void SaveTutorialData();
  // A loss on the tutorial level: the board tutorials done in it start over, as
  // after a new start (the next battle's board is empty).
  void DropBoardTutorials();
  Event<> onBoardTutorialsDropped;

  // The hand. `owner` is the tutorial moving it (null: nobody in particular).
  void AnimateTutorialHand(TutorialHandDirection direction, TutorialHandAnimation animation,
                           const Tutorial* owner = nullptr);
  void MoveTutorialHand(Vec3 worldPosition, const Tutorial* owner = nullptr);
  void MoveTutorialHand(const RectTransform& control, const Tutorial* owner = nullptr);
  void MoveTutorialHand(Vec3 start, Vec3 end, const Tutorial* owner = nullptr);
  void StopMoveHandRoutine();
  void RemoveTutorialHand(const Tutorial* owner = nullptr);
  bool handShown() const;
  bool handLooping() const { return moveRoutine_.id != 0; }
  // Where the hand is now (a drag loop moves it), and the two ends of its drag loop.
  const HandTarget& handTarget() const { return target_; }
  std::optional<Vec3> handDragStart() const { return dragStart_; }
  std::optional<Vec3> handDragEnd() const { return dragEnd_; }

  void ToggleDimmedBg(bool on, const Tutorial* owner = nullptr);
  bool dimShown() const;
  const Tutorial* dimOwner() const { return dimOwner_; }

  void AddGraphicRaycasterAndCanvas(GameObject* control) { lift_.Lift(control); }
  void RemoveCanvasAndGraphicRaycaster(GameObject* control) { lift_.Undo(control); }
  bool IsLifted(const GameObject* control) const { return lift_.IsLifted(control); }

  // Places the hand on its target (after the UI has laid out).
  void LateUpdate() override;

 protected:
  void OnInitialized() override;

 private:
  Routine MoveHandCoroutine(Vec3 start, Vec3 end);
  void PlaceHandAt(HandTarget target);
  void ApplyHandPlacement();
  void HideHand();

  Transient<ControlLift> lift_;
  Transient<HandTarget> target_;
  Transient<std::optional<Vec3>> dragStart_;
  Transient<std::optional<Vec3>> dragEnd_;
  Transient<RoutineHandle> moveRoutine_;
  Transient<const Tutorial*> handOwner_ = nullptr;
  Transient<const Tutorial*> dimOwner_ = nullptr;
  Transient<ScopedSubscription> forceSave_;
};

}  // namespace pg
