#pragma once
// Looping UI animations that keep shown elements moving, placed by the screens'
// authors: a horizontal sweep with a pause, a scale pulse, a vertical bounce and a
// rotation. Each runs while its object is enabled and stops when it is disabled.
// The pulse and the bounce can follow a button (they run only while it is
// interactable) and, when their object also pops in (PopInOnEnable), start once
// the pop-in has finished. An element left empty is the object's own.
#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"

namespace pg {

class FeedbackButton;
class RectTransform;

// Sweeps the anchored x from xRange.x to xRange.y (InOutSine) over moveSpeed
// seconds, waits pauseDuration real seconds, jumps back and sweeps again.
class InfiniteMoveImage : public ComponentOf<InfiniteMoveImage> {
 public:
  Ref<RectTransform> target;
  Vec2 xRange{-500, 500};
  float moveSpeed = 1;
  float pauseDuration = 2;

  void StartMoving();
  void StopMoving();

 protected:
  void OnEnable() override { StartMoving(); }
  void OnDisable() override { StopMoving(); }

 private:
  Transient<Tween> moveTweener_;
  Transient<Tween> delayedCall_;
};

// What the pulse and the bounce share: waiting for a sibling pop-in and following
// a button's interactable flag.
class ButtonFollowingLoop : public Component {
 public:
  Ref<FeedbackButton> button;  // optional: runs only while it is interactable
  bool isEnabled() const { return isEnabled_; }

 protected:
  void OnEnable() override { Enable(); }
  void OnDisable() override;
  void Update() override;
  virtual void StartMotion() = 0;
  virtual void StopMotion() = 0;

 private:
  void Enable();
  void StartFromEvent();
  Transient<bool> isEnabled_;
  Transient<bool> subscribed_;
  ScopedSubscription popInFinished_;
};

// Scales the element between startScale and pulseScale (InOutSine, yoyo).
class InfinitePulse : public ComponentOf<InfinitePulse, ButtonFollowingLoop> {
 public:
  Ref<RectTransform> target;  // missing: the object's own transform
  float pulseScale = 1.2f;
  float pulseDuration = 0.5f;
  float startScale = 1;

  void StartPulsing() { StartMotion(); }
  void StopPulsing() { StopMotion(); }

 protected:
  void StartMotion() override;
  void StopMotion() override;

 private:
  Transient<Tween> pulseTweener_;
};

// Moves the anchored y between startY and targetY (InQuad, yoyo).
class InfiniteYBounce : public ComponentOf<InfiniteYBounce, ButtonFollowingLoop> {
 public:
  Ref<RectTransform> target;
  float targetY = 1.2f;
  float bounceDuration = 0.5f;
  float startY = 1;

  void StartBouncing() { StartMotion(); }
  void StopBouncing() { StopMotion(); }

 protected:
  void StartMotion() override;
  void StopMotion() override;

 private:
  Transient<Tween> bounceTweener_;
};

// Rotates the element about z: Oscillate turns between -angle and +angle with a
// pause at each end, Swing yoyos between them, Spin turns rotationAngle degrees a
// second for ever.
class InfiniteRotateImage : public ComponentOf<InfiniteRotateImage> {
 public:
  enum class RotationMode { Oscillate = 0, Swing = 1, Spin = 2 };
  RotationMode rotationMode = RotationMode::Oscillate;
  Ref<RectTransform> target;
  float rotationAngle = 10;
  float rotationDuration = 0.1f;
  float pauseDuration = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pg
