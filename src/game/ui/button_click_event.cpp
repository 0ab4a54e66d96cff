/*
 * Answers each click with a short punch of the transform, chosen by whether the button beside it
 * can be used now.
 */
#include "game/ui/button_click_event.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/ui/feedback_button.h"

namespace pg {

void ButtonClickEvent::OnPointerClick(const PointerEventData&) {
  if (!button_) button_ = gameObject().GetComponent<FeedbackButton>();
  Transform& t = transform();
  // A punch cut short leaves the transform off its rest pose, so the property about to be punched
  // is reset before the new one starts.
  tween::Kill(t);
  const FeedbackButton* button = button_.TryGet();
  if (button && button->IsInteractable()) {
    t.SetLocalScale({1, 1, 1});
    tween::PunchScale(t, {0.3f, -0.15f, 0}, 0.2f, 10, 1);
  } else {
    t.SetLocalRotation(Quat::Identity());
    tween::PunchRotation(t, {0, 0, 10}, 0.2f, 20, 1);
  }
}

}  // namespace pg
