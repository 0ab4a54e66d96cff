#pragma once
// FeedbackButton: the UI kit's button, on every screen. A click on it runs its
// listeners when it is interactable, then answers the press: a haptic cue and the
// feedback asset's animation (accepted or refused), and the "ui_click" sound, or
// "ui_clickError" for a refused press. A listener refuses the press it runs in
// with OverrideAnimation(false). The transition asset gives the disabled state its
// look on the target images and texts. Selection states follow the pointer:
// normal, highlighted (hovered), pressed, selected, disabled.
// The squeeze, shake and pop move only the Transform's scale and rotation, never
// the layout; a scale of 0 on one axis makes the button hit nothing until it grows back.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "game/ui/button_styles.h"

namespace pg {

class Graphic;
class UiImage;
class UiText;

class FeedbackButton : public ComponentOf<FeedbackButton>,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
 public:
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Event<> onClick;                          // run-time and scene-bound listeners
  Ref<UiImage> image;                       // the button's own image (sprite swap); empty: the object's own
  std::vector<Ref<Graphic>> targetImages;   // recoloured or re-materialed by the transition
  std::vector<Ref<UiText>> targetTexts;     // recoloured by the transition
  std::shared_ptr<const ButtonFeedback> buttonFeedback;      // none: no animation, no haptic cue
  std::shared_ptr<const ButtonTransition> buttonTransition;  // none: the state transition does nothing
  bool skipClickSound = false;
  float fadeDuration = 0.1f;  // of the transition's colour fades, real seconds

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, and no canvas group above it says otherwise.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const { return state_; }

  // Whether the press being handled counts as accepted; taken at pointer down.
  void OverrideAnimation(bool accepted) { cahcedInteractable_ = accepted; }
  bool cachedInteractable() const { return cahcedInteractable_; }
  void PlayFeedbackAnimation(bool accepted);
  // targetImages = every image below the button, inactive ones included;
  // targetTexts likewise with every text.
  void UpdateImageArray();

  const std::shared_ptr<const ButtonTransition>& GetButtonTransition() const { return buttonTransition; }
  void SetButtonTransition(std::shared_ptr<const ButtonTransition> t) { buttonTransition = std::move(t); }
  void SetButtonFeedback(std::shared_ptr<const ButtonFeedback> f) { buttonFeedback = std::move(f); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SelectionState ComputeState() const;
  void EvaluateState(bool instant);
  void DoStateTransition(SelectionState state, bool instant);
  void FadeTo(Graphic* graphic, Color color, bool instant) const;
  UiImage* OwnImage() const;

  bool interactable_ = true;
  Transient<bool> cahcedInteractable_;
  Transient<bool> pressed_;
  Transient<bool> hovered_;
  Transient<SelectionState> state_;
  Transient<bool> stateShown_;  // state_ has been shown since the last enable
  Transient<std::string> normalSprite_;
  Transient<bool> spriteSwapped_;
  Transient<Tween> animationTween_;
  Transient<Sequence> popSequence_;
};

}  // namespace pg
