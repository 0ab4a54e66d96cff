#pragma once
// ButtonClickEvent: a fixed punch for any feedback button it sits beside: a
// squash of the scale for an interactable button, a wobble of the rotation for
// one that is not.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace pg {

class FeedbackButton;

class ButtonClickEvent : public ComponentOf<ButtonClickEvent>, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& e) override;

 private:
  Transient<Ref<FeedbackButton>> button_;  // found on first use
};

}  // namespace pg
