/*
 * Both effects set the start scale, wait in a routine owned by the component, then hand over to
 * Pop, which runs the tween and raises the finished event.
 */
#include "game/ui/pop_effects.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace pg {
namespace {

void TakeOwnTarget(Component& self, Ref<RectTransform>& target) {
  if (!target) target = self.gameObject().GetComponent<RectTransform>();
}

void SetScale(const Ref<RectTransform>& target, float scale) {
  if (RectTransform* t = target.TryGet()) t->transform().SetLocalScale({scale, scale, scale});
}

// The default delay of -1 takes the NextFrame branch.
routine_detail::WaitAwaiter Delay(float delay) { return delay > 0 ? WaitSeconds(delay) : NextFrame(); }

// The scale tween of a pop; the event fires when it completes.
void Pop(const PopSettings& pop, Ease ease) {
  RectTransform* t = pop.target.TryGet();
  if (!t) return;
  // The event is a member of the component, which may be destroyed before the tween ends; the weak
  // token is checked before the raw pointer is used.
  std::weak_ptr<void> alive = pop.onAnimationFinished.lifetime();
  const Event<>* finished = &pop.onAnimationFinished;
  tween::Scale(t->transform(), pop.targetScale, pop.animationDuration).SetEase(ease).OnComplete([alive, finished] {
    if (!alive.expired()) finished->Raise();
  });
}

}  // namespace

void PopInOnEnable::OnEnable() {
  TakeOwnTarget(*this, target);
  StartRoutine(*this, Run());
}

Routine PopInOnEnable::Run() {
  // Set before the wait, so the element does not show at its old scale during the delay.
  SetScale(target, startScale);
  co_await Delay(delay);
  PopIn();
}

void PopInOnEnable::PopIn() { Pop(*this, Ease::OutBack); }

void PopOutEffect::OnEnable() { TakeOwnTarget(*this, target); }

void PopOutEffect::PopOut() { StartRoutine(*this, Run()); }

Routine PopOutEffect::Run() {
  SetScale(target, startScale);
  co_await Delay(delay);
  PlayPopOut();
}

void PopOutEffect::PlayPopOut() { Pop(*this, Ease::InBack); }

}  // namespace pg
