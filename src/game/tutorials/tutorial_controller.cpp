/*
 * Keeps the list of finished tutorials, starts one by id, and drives the hand and the dim they
 * share. Saved progress is filtered into completedTutorials at initialization, and SaveTutorial,
 * OverrideBaseTutorial and DropBoardTutorials change it and write it back. Moving the hand only
 * stores a target; LateUpdate maps that target to the canvas again each frame, so the hand follows
 * a control that moves. The recorded owners of the hand and the dim decide whose request to turn
 * them off counts.
 */
#include "game/tutorials/tutorial_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/save/saved_data_controller.h"
#include "game/tutorials/tutorial.h"

namespace pg {
namespace {

constexpr float kDimFade = 1;
constexpr float kHandPause = 0.5f;
constexpr float kHandTravel = 0.5f;

bool Contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsBaseId(std::string_view id) {
  return std::find(std::begin(TutorialController::kBaseIds), std::end(TutorialController::kBaseIds), id) !=
         std::end(TutorialController::kBaseIds);
}

}  // namespace

void TutorialController::OnInitialized() {
  tutorialLogic = gameObject().GetComponentsInChildren<Tutorial>(true);
  SavedDataController* saves = SavedDataController::Instance();
  if (!saves) {
    TovLog::LogWarning("No SavedDataController: tutorial progress is not kept", this);
    return;
  }
  // LoadTutorial can hand back an event through this pointer; when it is raised, the progress held
  // at that moment is saved, for as long as forceSave_ keeps the subscription.
  Event<>* flush = nullptr;
  const SavedDataController::Tutorial loaded = saves->LoadTutorial(flush);
  // Set before the loop, whose filter reads it. With the flag false, a stored FIRST_MERGE_TUTORIAL
  // is dropped while EQUIP_WEAPON_TUTORIAL is kept.
  hasCompletedTutorialLevel = loaded.hasCompletedTutorialLevel;
  // Leaving before the tutorial level is done starts its tutorials over.
  for (const std::string& id : loaded.completedTutorials)
    if (hasCompletedTutorialLevel || !IsBaseId(id)) completedTutorials.push_back(id);
  if (flush) forceSave_ = ScopedSubscription(*flush, [this] { SaveTutorialData(); });
}

bool TutorialController::IsTutorialCompleted(std::string_view id) const {
  return skipTutorials || Contains(completedTutorials, id);
}

bool TutorialController::AreTutorialsCompleted(const std::vector<std::string_view>& ids) const {
  // An empty list counts as completed.
  return skipTutorials || std::all_of(ids.begin(), ids.end(), [this](std::string_view id) {
           return Contains(completedTutorials, id);
         });
}

void TutorialController::BeginTutorial(std::string_view id) {
  if (skipTutorials || IsTutorialCompleted(id)) return;
  auto it = std::find_if(tutorialLogic.begin(), tutorialLogic.end(),
                         [id](const Tutorial* t) { return t && t->id == id; });
  // An id with no tutorial under this object is ignored, and inTutorial stays as it was.
  if (it == tutorialLogic.end()) return;
  Tutorial& tutorial = **it;
  if (!tutorial.gameObject().activeSelf()) tutorial.gameObject().SetActive(true);
  if (tutorial.BeginTutorial()) inTutorial = true;
}

Routine TutorialController::BeginTutorialWithCoroutine(std::string id) {
  BeginTutorial(id);
  co_await NextFrame();
}

void TutorialController::SaveTutorial(const Tutorial& tutorial) {
  completedTutorials.push_back(tutorial.id);
  // Only the three board ids are needed here; ENTER_BATTLE_TUTORIAL is a base id but does not hold
  // the level back. The flag is set before saving so that it is written together with the id that
  // completed it.
  if (!hasCompletedTutorialLevel &&
      std::all_of(std::begin(kBoardIds), std::end(kBoardIds),
                  [this](std::string_view id) { return Contains(completedTutorials, id); }))
    hasCompletedTutorialLevel = true;
  SaveTutorialData();
}

void TutorialController::OverrideBaseTutorial() {
  for (std::string_view id : kBaseIds) completedTutorials.emplace_back(id);
  hasCompletedTutorialLevel = true;
  SaveTutorialData();
}

void TutorialController::SaveTutorialData() {
  if (SavedDataController* saves = SavedDataController::Instance())
    saves->SaveTutorials(completedTutorials, hasCompletedTutorialLevel);
}

void TutorialController::DropBoardTutorials() {
  if (hasCompletedTutorialLevel) return;
  const size_t before = completedTutorials.size();
  std::erase_if(completedTutorials, [](const std::string& id) {
    return std::find(std::begin(kBoardIds), std::end(kBoardIds), id) != std::end(kBoardIds);
  });
  // An unchanged size means no board tutorial had been done, so there is nothing to save or
  // announce. Otherwise the save comes first, and listeners find the list already reduced.
  if (completedTutorials.size() == before) return;
  SaveTutorialData();
  onBoardTutorialsDropped.Raise();
}

// --- the hand -------------------------------------------------------------

bool TutorialController::handShown() const {
  const Animator* animator = handAnimator.TryGet();
  return animator && animator->gameObject().activeSelf();
}

void TutorialController::AnimateTutorialHand(TutorialHandDirection direction, TutorialHandAnimation animation,
                                             const Tutorial* owner) {
  // A null owner leaves the present holder in place. The drag loop relies on this: its own calls
  // pass no owner and must not take the hand from the tutorial that started it.
  if (owner) handOwner_ = owner;
  Animator* animator = handAnimator.TryGet();
  if (!animator) return;
  // Shown before the placement below, because ApplyHandPlacement returns early while the hand is
  // hidden.
  animator->gameObject().SetActive(true);
  if (RectTransform* rect = handRect.TryGet())
    if (std::optional<Vec3> angles = HandPoseAngles(direction)) rect->transform().SetEulerAngles(*angles);
  animator->SetInt("AnimationIndex", static_cast<int>(animation));
  animator->SetTrigger("Animate");
  ApplyHandPlacement();
}

void TutorialController::MoveTutorialHand(Vec3 worldPosition, const Tutorial* owner) {
  // Stopping also hides the hand, so this move just records the target; the hand appears at the
  // next AnimateTutorialHand.
  StopMoveHandRoutine();
  if (owner) handOwner_ = owner;
  dragStart_ = dragEnd_ = std::nullopt;
  PlaceHandAt({worldPosition, {}});
}

void TutorialController::MoveTutorialHand(const RectTransform& control, const Tutorial* owner) {
  StopMoveHandRoutine();
  if (owner) handOwner_ = owner;
  dragStart_ = dragEnd_ = std::nullopt;
  PlaceHandAt({std::nullopt, Ref<RectTransform>(const_cast<RectTransform&>(control))});
}

void TutorialController::MoveTutorialHand(Vec3 start, Vec3 end, const Tutorial* owner) {
  // The single-point overload ends an earlier loop, records the owner and clears both drag ends,
  // so the ends have to be set after it.
  MoveTutorialHand(start, owner);
  dragStart_ = start;
  dragEnd_ = end;
  moveRoutine_ = StartRoutine(*this, MoveHandCoroutine(start, end));
}

// Repeats until StopMoveHandRoutine stops it: press at the start and wait 0.5 s, travel for 0.5 s,
// release at the end and wait 0.5 s, then jump back to the start.
Routine TutorialController::MoveHandCoroutine(Vec3 start, Vec3 end) {
  for (;;) {
    PlaceHandAt({start, {}});
    AnimateTutorialHand(TutorialHandDirection::PointUp, TutorialHandAnimation::Press);
    co_await WaitSeconds(kHandPause);
    float elapsed = 0;
    do {
      elapsed += GameTime().deltaTime();
      // The clamp keeps a long frame from overshooting the end: 0.53 s elapsed over 0.5 s of
      // travel would give 1.06 and is held at 1.
      const float t = std::clamp(elapsed / kHandTravel, 0.0f, 1.0f);
      PlaceHandAt({start + (end - start) * t, {}});
      co_await NextFrame();
    } while (elapsed < kHandTravel);
    PlaceHandAt({end, {}});
    AnimateTutorialHand(TutorialHandDirection::PointUp, TutorialHandAnimation::Release);
    co_await WaitSeconds(kHandPause);
  }
}

void TutorialController::StopMoveHandRoutine() {
  // A handle id of 0 means no loop is running; resetting the handle is what makes handLooping
  // answer false again.
  if (moveRoutine_.id != 0) {
    StopRoutine(moveRoutine_);
    moveRoutine_ = RoutineHandle{};
  }
  HideHand();
}

// A null owner removes the hand whoever holds it, and a hand without a recorded owner can be
// removed by any caller.
void TutorialController::RemoveTutorialHand(const Tutorial* owner) {
  if (owner && handOwner_ && handOwner_ != owner) return;  // another tutorial holds the hand now
  StopMoveHandRoutine();
  handOwner_ = nullptr;
}

void TutorialController::HideHand() {
  if (Animator* animator = handAnimator.TryGet()) animator->gameObject().SetActive(false);
  // Position and rotation go back to their defaults so that the next showing does not begin with a
  // leftover offset or tilt.
  if (RectTransform* image = imageRect.TryGet()) {
    image->transform().SetLocalPosition({defaultImagePosition.x, defaultImagePosition.y, 0});
    image->transform().SetLocalEulerAngles({0, 0, 0});
  }
}

void TutorialController::PlaceHandAt(HandTarget target) {
  target_ = std::move(target);
  ApplyHandPlacement();
}

void TutorialController::LateUpdate() { ApplyHandPlacement(); }

// The hand hangs from the canvas's bottom-left corner; its position there is the
// target's screen point in canvas units.
void TutorialController::ApplyHandPlacement() {
  RectTransform* rect = handRect.TryGet();
  if (!rect || !handShown()) return;
  const std::optional<Vec2> screen = target_.ScreenPoint();
  const Canvas* canvas = rect->canvas();
  // The scale check also guards the division below, where a screen x of 960 at a scale factor of
  // 1.5 becomes 640 canvas units.
  if (!screen || !canvas || canvas->scaleFactor() <= 0) return;
  rect->SetAnchoredPosition(*screen / canvas->scaleFactor());
}

// --- the dim --------------------------------------------------------------

bool TutorialController::dimShown() const {
  const GameObject* dim = dimmedBg.TryGet();
  return dim && dim->activeSelf();
}

void TutorialController::ToggleDimmedBg(bool on, const Tutorial* owner) {
  // Only turning off is checked against the owner; turning on takes the dim over from whichever
  // tutorial had it.
  if (!on && owner && dimOwner_ && dimOwner_ != owner) return;  // another tutorial holds the dim now
  dimOwner_ = on ? owner : nullptr;
  GameObject* dim = dimmedBg.TryGet();
  if (!dim) return;
  CanvasGroup* group = dim->GetComponent<CanvasGroup>();
  if (group) {
    // A fade still running would go on writing alpha after the reset, so it is killed first.
    // Turning on a dim that is already shown therefore restarts its fade from 0.
    tween::Kill(*group);
    group->alpha = 0;
  }
  dim->SetActive(on);
  // The group is the tween's target, which is how the Kill above finds this fade on the next
  // toggle.
  if (on && group)
    tween::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, kDimFade)
        .SetTarget(*group);
}

}  // namespace pg
