#pragma once
// Pop effects for UI elements, placed by the screens' authors. PopInOnEnable grows
// its element from startScale to targetScale (OutBack) every time its object is
// enabled; PopOutEffect shrinks it away (InBack) when PopOut is called and leaves
// it at the end scale, hiding it being left to its listeners. Both wait `delay`
// seconds of game time first (0 or less: until the next frame) and raise
// onAnimationFinished when the scale tween completes. Disabling the object stops
// a pop that is still waiting; a pop already growing runs to its end.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace pg {

class RectTransform;

// What the two pops share: the element, timing and the finished event.
struct PopSettings {
  Ref<RectTransform> target;  // empty: the object's own, taken when enabled
  float animationDuration = 0.4f;
  float startScale = 0;
  float targetScale = 1;
  float delay = -1;
  Event<> onAnimationFinished;
};

class PopInOnEnable : public ComponentOf<PopInOnEnable>, public PopSettings {
 public:
  void PopIn();  // the scale tween, now
  void SetDelayAndDuration(float newDelay, float duration) { delay = newDelay, animationDuration = duration; }

 protected:
  void OnEnable() override;

 private:
  Routine Run();
};

class PopOutEffect : public ComponentOf<PopOutEffect>, public PopSettings {
 public:
  PopOutEffect() { startScale = 1, targetScale = 0; }

  void PopOut();      // startScale, the delay, then PlayPopOut
  void PlayPopOut();  // the scale tween, now
  void SetDelayAndDuration(float newDelay, float duration) { delay = newDelay, animationDuration = duration; }

 protected:
  void OnEnable() override;

 private:
  Routine Run();
};

}  // namespace pg
