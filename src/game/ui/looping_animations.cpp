/*
 * Starts and stops endless tweens as objects are enabled and disabled. The sweep chains itself:
 * its tween's end schedules a delayed call, which starts the next sweep. The pulse and the bounce
 * share one gate, entered from enabling, from the pop-in's finished event and from the per-frame
 * button check, with isEnabled_ remembering that the motion was started.
 */
#include "game/ui/looping_animations.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/feedback_button.h"
#include "game/ui/pop_effects.h"

namespace pg {
namespace {

// A target set beforehand is kept; a found one is written back to the field, so later calls use
// the same element.
void TakeOwnTarget(const Component& self, Ref<RectTransform>& target) {
  if (!target) target = self.gameObject().GetComponent<RectTransform>();
}

}  // namespace

void InfiniteMoveImage::StartMoving() {
  TakeOwnTarget(*this, target);
  RectTransform* rt = target.TryGet();
  if (!rt) return;
  PlaceAnchored(*rt, SlideAxis::X, xRange.x);
  // The callbacks hold a Ref and look it up again, because the component may be gone when they
  // run.
  Ref<InfiniteMoveImage> self = this;
  moveTweener_ = SlideAnchored(*rt, SlideAxis::X, xRange.y, moveSpeed, Ease::InOutSine).OnComplete([self] {
    InfiniteMoveImage* me = self.TryGet();
    if (!me) return;
    // Kept so that StopMoving can cancel a sweep that is still waiting. With the defaults a cycle
    // is 1 s of motion and 2 s of pause.
    me->delayedCall_ = tween::DelayedCall(
        me->pauseDuration,
        [self] {
          InfiniteMoveImage* again = self.TryGet();
          if (!again) return;
          if (RectTransform* r = again->target.TryGet()) PlaceAnchored(*r, SlideAxis::X, again->xRange.x);
          again->StartMoving();
        },
        true);
  });
}

void InfiniteMoveImage::StopMoving() {
  moveTweener_.Kill();
  delayedCall_.Kill();
}

// With a sibling pop-in this just subscribes and leaves isEnabled_ false, so Update may call it
// again on each frame until the event arrives; subscribed_ prevents a second subscription.
void ButtonFollowingLoop::Enable() {
  if (PopInOnEnable* popIn = gameObject().GetComponent<PopInOnEnable>()) {
    // Once per component: the pop-in's end starts the motion, each time it plays.
    if (!subscribed_) {
      subscribed_ = true;
      Ref<ButtonFollowingLoop> self = this;
      popInFinished_ = ScopedSubscription(popIn->onAnimationFinished, [self] {
        if (ButtonFollowingLoop* me = self.TryGet()) me->StartFromEvent();
      });
    }
    return;
  }
  StartMotion();
  isEnabled_ = true;
}

void ButtonFollowingLoop::StartFromEvent() {
  // A pop already growing runs on after a disable, so its event can arrive while this object is
  // off.
  if (!isActiveAndEnabled()) return;
  StartMotion();
  isEnabled_ = true;
}

void ButtonFollowingLoop::OnDisable() {
  StopMotion();
  isEnabled_ = false;
}

// Enable does not ask the button, so a loop started beside a non-interactable one is stopped here.
// This reads the button's own flag; a blocking canvas group does not stop the motion.
void ButtonFollowingLoop::Update() {
  const FeedbackButton* b = button.TryGet();
  if (!b) return;
  const bool interactable = b->interactable();
  if (!isEnabled_ && interactable) {
    Enable();
  } else if (isEnabled_ && !interactable) {
    StopMotion();
    isEnabled_ = false;
  }
}

void InfinitePulse::StartMotion() {
  // A pulse whose element went missing scales its own object instead.
  Transform& t = target ? target->transform() : transform();
  pulseTweener_.Kill();
  t.SetLocalScale({startScale, startScale, startScale});
  pulseTweener_ = tween::Scale(t, pulseScale, pulseDuration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

// The scale stays where the pulse left it; the next StartMotion sets it back to startScale.
void InfinitePulse::StopMotion() {
  pulseTweener_.Kill();
  pulseTweener_ = Tween{};
}

void InfiniteYBounce::StartMotion() {
  TakeOwnTarget(*this, target);
  RectTransform* rt = target.TryGet();
  if (!rt) return;
  bounceTweener_.Kill();
  PlaceAnchored(*rt, SlideAxis::Y, startY);
  bounceTweener_ =
      SlideAnchored(*rt, SlideAxis::Y, targetY, bounceDuration, Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
}

void InfiniteYBounce::StopMotion() {
  bounceTweener_.Kill();
  bounceTweener_ = Tween{};
}

void InfiniteRotateImage::OnEnable() {
  TakeOwnTarget(*this, target);
  RectTransform* rt = target.TryGet();
  if (!rt) return;
  Transform& t = rt->transform();
  const float a = rotationAngle;
  switch (rotationMode) {
    case RotationMode::Oscillate: {
      t.SetLocalEulerAngles({0, 0, -a});
      Sequence s = tween::MakeSequence();
      // Binding the sequence to the transform lets OnDisable find it, as no handle is stored. One
      // round ends at -a, where it began, so Restart causes no jump.
      s.SetTarget(t).SetLoops(-1, LoopType::Restart);
      s.Append(tween::LocalRotate(t, {0, 0, a}, rotationDuration).SetEase(Ease::InOutSine))
          .AppendInterval(pauseDuration)
          .Append(tween::LocalRotate(t, {0, 0, -a}, rotationDuration).SetEase(Ease::InOutSine))
          .AppendInterval(pauseDuration);
      break;
    }
    case RotationMode::Swing:
      t.SetLocalEulerAngles({0, 0, -a});
      tween::LocalRotate(t, {0, 0, a}, rotationDuration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      break;
    case RotationMode::Spin:
      t.SetLocalEulerAngles({0, 0, 0});
      // Incremental adds the angle again on each one-second loop: 10 gives 10, 20, 30 degrees.
      // rotationDuration and pauseDuration play no part here.
      tween::LocalRotate(t, {0, 0, a}, 1, RotateMode::FastBeyond360)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Incremental);
      break;
  }
}

void InfiniteRotateImage::OnDisable() {
  if (RectTransform* rt = target.TryGet()) tween::Kill(rt->transform());
}

}  // namespace pg
