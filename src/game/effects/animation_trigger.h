#pragma once
// AnimationTrigger: the relay that clip events call. Trigger raises OnTriggered
// (an attack clip's hit: the attackers strike), Trigger2 raises OnTriggered2 (the
// end of a death clip; the chest steps on the rewards screen use both), and the
// three haptic calls play their cue.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "game/effects/vibrations.h"

namespace pg {

class AnimationTrigger final : public ComponentOf<AnimationTrigger> {
 public:
  Event<> OnTriggered;
  Event<> OnTriggered2;

  void Trigger() { OnTriggered.Raise(); }
  void Trigger2() { OnTriggered2.Raise(); }
  void TinyVibration() { Vibrations::VibrateTiny(); }
  void MediumVibration() { Vibrations::VibrateMedium(); }
  void VictoryVibrate() { Vibrations::VibrateVictory(); }
};

}  // namespace pg
