#pragma once
// EnterBattleTutorial: on the tutorial level, dims the menu, lifts the battle
// button and, a second later, points at it; the click finishes it. Asked past the
// tutorial level, it marks the tutorial level done instead and does not begin.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/routine/routine.h"
#include "game/tutorials/tutorial.h"

namespace pg {

class FeedbackButton;

class EnterBattleTutorial final : public ComponentOf<EnterBattleTutorial, Tutorial> {
 public:
  static constexpr float kPointDelay = 1;  // real seconds before the hand shows

  Ref<FeedbackButton> battleButton;  // scene value; empty: the navigation bar's
  bool alreadyPressedButton = false;

  bool BeginTutorial() override;
  void FinishTutorial() override;

 protected:
  void Unhook() override;

 private:
  FeedbackButton* Button() const;
  Routine PressBattleStep();

  Transient<EventToken> click_;
};

}  // namespace pg
