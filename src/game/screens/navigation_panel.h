#pragma once
// NavigationPanel: the bar that switches between home and deck. Still minimal:
// only its deck button, where the reward icons of new cards fly to; the bar comes
// with the screens.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;

class NavigationPanel final : public ComponentOf<NavigationPanel, Panel> {
 public:
  Ref<GameObject> deckBtnTransform;
  Ref<FeedbackButton> battleButton;
};

}  // namespace pg
