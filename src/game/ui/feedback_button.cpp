/*
 * Turns pointer events into two separate answers: a lasting look and a one-off press feedback. The
 * handlers set the pressed and hovered flags and call EvaluateState, which works out the state and
 * applies the button's transition only when the state has changed. A click raises onClick if the
 * button is usable, then plays the animation, haptic and sound for an accepted or a refused press.
 * That choice rests on a flag noted at pointer down, so a down event has to come before the click.
 */
#include "game/ui/feedback_button.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"

namespace pg {

void FeedbackButton::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  EvaluateState(false);
}

// The button's own flag is tested first, then each enabled CanvasGroup from this object up to the
// root; one that is not interactable is enough to block it. Nothing is cached, so a change in a
// group shows at the next evaluation.
bool FeedbackButton::IsInteractable() const {
  if (!interactable_) return false;
  for (Transform* t = &transform(); t; t = t->parent())
    if (const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>())
      if (group->enabled() && !group->interactable) return false;
  return true;
}

UiImage* FeedbackButton::OwnImage() const {
  if (UiImage* own = image.TryGet()) return own;
  return gameObject().GetComponent<UiImage>();
}

void FeedbackButton::OnEnable() {
  // Forgetting the shown state makes EvaluateState apply the look even if the state is the same as
  // before, and at once, without a fade.
  stateShown_ = false;
  EvaluateState(true);
}

void FeedbackButton::OnDisable() {
  // An up or exit event may not arrive while the button is off, and a flag left set would bring it
  // back looking pressed or hovered.
  pressed_ = false;
  hovered_ = false;
}

void FeedbackButton::OnPointerDown(const PointerEventData&) {
  pressed_ = true;
  EvaluateState(false);
  // SetInteractable does not write this copy, so a listener that switches the button off during
  // the click does not turn an accepted press into a refused one.
  cahcedInteractable_ = interactable_;
}

void FeedbackButton::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  EvaluateState(false);
}

void FeedbackButton::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  EvaluateState(false);
}

void FeedbackButton::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  EvaluateState(false);
}

void FeedbackButton::OnPointerClick(const PointerEventData&) {
  // Listeners may refuse the press (OverrideAnimation) or even switch this button
  // off; the answer below reads the flag they leave.
  if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
  const bool accepted = cahcedInteractable_;
  PlayFeedbackAnimation(accepted);
  if (!skipClickSound)
    if (SoundController* sounds = SoundController::Instance())
      sounds->PlaySound(accepted ? "ui_click" : "ui_clickError", 1, -1, 0.3f);
}

void FeedbackButton::PlayFeedbackAnimation(bool accepted) {
  // Without a feedback asset there is neither haptic nor animation; the click sound is played by
  // the caller and does not depend on it.
  if (!buttonFeedback) return;
  if (accepted) Vibrations::VibrateTiny();
  else Vibrations::VibrateDefeat();
  const ButtonFeedback& feedback = *buttonFeedback;
  const ButtonFeedback::AnimationData& data =
      accepted ? feedback.interactableAnimation : feedback.nonInteractableAnimation;
  Transform& t = transform();
  switch (data.type) {
    case ButtonFeedback::AnimationType::Pop: {
      // The pop always takes the accepted press's size and time.
      const float force = feedback.interactableAnimation.force;
      const float duration = feedback.interactableAnimation.duration;
      // With force 0.2 and duration 0.2 the button shrinks to 0.8 in 0.2 s and returns in 0.1 s.
      // Killing the old sequence and resetting the scale keeps quick clicks from starting at a
      // half-shrunk size.
      popSequence_.Kill();
      t.SetLocalScale({1, 1, 1});
      Sequence pop = tween::MakeSequence();
      pop.SetLink(gameObject());
      pop.Append(tween::Scale(t, Vec3{1 - force, 1 - force, 0}, duration).SetEase(Ease::OutQuad))
          .Append(tween::Scale(t, Vec3{1, 1, 1}, duration / 2).SetEase(Ease::OutBack));
      popSequence_ = pop;
      break;
    }
    case ButtonFeedback::AnimationType::Shake:
      animationTween_.Kill();
      t.SetLocalRotation(Quat::Identity());
      animationTween_ = tween::PunchRotation(t, {0, 0, data.force}, data.duration, data.vibrato, data.elasticity);
      break;
    case ButtonFeedback::AnimationType::Squeeze: {
      animationTween_.Kill();
      t.SetLocalScale({1, 1, 1});
      const float f = data.force, r = data.squeezeData.ratio;
      // The second axis moves against the first: force 0.2 and ratio 0.5 give {0.2, -0.1, 0} when
      // horizontal, wider and flatter, and {-0.1, 0.2, 0} when vertical.
      const Vec3 punch = data.squeezeData.direction == ButtonFeedback::SqueezeDirection::Horizontal
                             ? Vec3{f, -r * f, 0}
                             : Vec3{-r * f, f, 0};
      animationTween_ = tween::PunchScale(t, punch, data.duration, data.vibrato, data.elasticity);
      break;
    }
    case ButtonFeedback::AnimationType::None:
      break;
  }
}

// The order is the priority: disabled beats pressed, and pressed beats hovered.
FeedbackButton::SelectionState FeedbackButton::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void FeedbackButton::EvaluateState(bool instant) {
  const SelectionState next = ComputeState();
  if (stateShown_ && next == state_) return;
  state_ = next;
  // Set even if the transition then returns early on an inactive object; OnEnable clears it, so
  // the look is applied once the object is back.
  stateShown_ = true;
  DoStateTransition(next, instant);
}

void FeedbackButton::FadeTo(Graphic* graphic, Color color, bool instant) const {
  if (!graphic) return;
  // An older fade would go on writing the same colour. It is found through the target set on the
  // tween below, so the two must name the same graphic.
  tween::Kill(*graphic);
  if (instant || fadeDuration <= 0) {
    graphic->color = color;
    return;
  }
  tween::To<Color>([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, color,
                   fadeDuration)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .SetTarget(*graphic);
}

void FeedbackButton::DoStateTransition(SelectionState state, bool instant) {
  if (!gameObject().activeInHierarchy() || !buttonTransition) return;
  const ButtonTransition& look = *buttonTransition;
  const bool disabled = state == SelectionState::Disabled;
  // The two arms differ in kind, so the result is a temporary copy, which this reference keeps
  // alive to the end of the function.
  const std::string& sprite = disabled ? look.spriteSwap.disabledSprite : std::string();
  const std::shared_ptr<Material> material = disabled ? look.materialSwap.grayscaleMaterial : nullptr;
  const Color textColor = disabled ? look.colorTint.disabledColorText : look.colorTint.defaultColor;
  const Color imageColor = disabled ? look.colorTint.disabledColor : look.colorTint.defaultColor;

  switch (look.transition) {
    case ButtonTransition::Transition::MaterialSwap:
      // States other than disabled set a null material, so a listed image cannot keep a material
      // of its own under this transition.
      for (const Ref<Graphic>& g : targetImages)
        if (Graphic* graphic = g.TryGet()) graphic->material = material;
      if (look.materialSwap.colorTintText)
        for (const Ref<UiText>& text : targetTexts) FadeTo(text.TryGet(), textColor, instant);
      break;
    case ButtonTransition::Transition::ColorTintOnly:
      for (const Ref<Graphic>& g : targetImages) FadeTo(g.TryGet(), imageColor, instant);
      for (const Ref<UiText>& text : targetTexts) FadeTo(text.TryGet(), textColor, instant);
      break;
    case ButtonTransition::Transition::SpriteSwap:
      if (UiImage* own = OwnImage()) {
        if (!sprite.empty()) {
          // Saved only on the first swap. If the button is enabled again while still disabled in
          // state, this runs with the disabled sprite already showing, and saving that would lose
          // the normal one.
          if (!spriteSwapped_) normalSprite_ = own->sprite;
          own->sprite = sprite;
          spriteSwapped_ = true;
        } else if (spriteSwapped_) {
          own->sprite = normalSprite_;
          spriteSwapped_ = false;
        }
      }
      for (const Ref<UiText>& text : targetTexts) FadeTo(text.TryGet(), textColor, instant);
      break;
  }
}

// Rebuilds both lists from the children, dropping entries set by hand; call it again after
// children are added, or the transitions will not reach them.
void FeedbackButton::UpdateImageArray() {
  targetImages.clear();
  for (UiImage* i : gameObject().GetComponentsInChildren<UiImage>(true)) targetImages.emplace_back(i);
  targetTexts.clear();
  for (UiText* t : gameObject().GetComponentsInChildren<UiText>(true)) targetTexts.emplace_back(t);
}

}  // namespace pg
