/*
 * Points the player at the battle button and saves the tutorial on its click. The click is hooked
 * and the button lifted at once, while the hand follows from a routine after a delay, so the click
 * may come before the hand. Finishing therefore sets a flag that the routine checks when it wakes.
 */
#include "game/tutorials/enter_battle_tutorial.h"

#include "engine/ui/rect_transform.h"
#include "game/screens/navigation_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

FeedbackButton* EnterBattleTutorial::Button() const {
  if (FeedbackButton* own = battleButton.TryGet()) return own;
  NavigationPanel* bar = PanelController::GetPanel<NavigationPanel>();
  return bar ? bar->battleButton.TryGet() : nullptr;
}

bool EnterBattleTutorial::BeginTutorial() {
  TutorialController* controller = Controller();
  if (!controller) return false;
  // An unset level callback is treated as the tutorial level, so the tutorial goes ahead.
  if (controller->currentLevelIndex && controller->currentLevelIndex() != 0) {
    controller->OverrideBaseTutorial();
    return false;
  }
  FeedbackButton* button = Button();
  if (!button) {
    Abort("the battle button");
    return false;
  }
  click_ = button->onClick.Subscribe([this] { FinishTutorial(); });
  controller->ToggleDimmedBg(true, this);
  controller->AddGraphicRaycasterAndCanvas(&button->gameObject());
  StartRoutine(*this, PressBattleStep());
  return true;
}

Routine EnterBattleTutorial::PressBattleStep() {
  co_await WaitRealSeconds(kPointDelay);
  // Looked up after the wait, not before it, since the panel or controller may have changed
  // meanwhile.
  TutorialController* controller = Controller();
  FeedbackButton* button = Button();
  if (alreadyPressedButton || !controller || !button) co_return;
  const RectTransform* rect = button->GetComponent<RectTransform>();
  if (!rect) co_return;
  controller->MoveTutorialHand(*rect, this);
  controller->AnimateTutorialHand(TutorialHandDirection::PointDown, TutorialHandAnimation::Point, this);
}

// Drops the click listener and undoes the lift; clearing the token keeps a second call from
// unsubscribing again.
void EnterBattleTutorial::Unhook() {
  if (FeedbackButton* button = Button()) {
    if (click_) button->onClick.Unsubscribe(click_);
    if (TutorialController* controller = Controller())
      controller->RemoveCanvasAndGraphicRaycaster(&button->gameObject());
  }
  click_ = EventToken{};
}

// Unhooks first, so a further click cannot finish the tutorial twice, then takes away the dim and
// hand and saves before the base finishes.
void EnterBattleTutorial::FinishTutorial() {
  Unhook();
  alreadyPressedButton = true;
  if (TutorialController* controller = Controller()) {
    controller->ToggleDimmedBg(false, this);
    controller->RemoveTutorialHand(this);
    controller->SaveTutorial(*this);
  }
  Tutorial::FinishTutorial();
}

}  // namespace pg
