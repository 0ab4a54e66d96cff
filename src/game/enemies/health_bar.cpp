/*
 * Takes one bar through its stay outside the pool. OnExitPool resets it, Init ties it to a health
 * manager's events, LateUpdate keeps it on its target, and Despawn or the loss of the target sends
 * it back, where OnEnterPool cuts all ties. Callbacks hold Refs, so one that fires after the bar
 * is destroyed does nothing.
 */
#include "game/enemies/health_bar.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/enemies/health_manager.h"
#include "game/vfx/bar_fill.h"

namespace pg {
namespace {
constexpr float kPopTime = 0.2f;

float Fraction(int current, int max) {
  // No hit points to speak of: an empty bar rather than a NaN.
  return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
}
}  // namespace

void HealthBar::OnExitPool() {
  // Stays hidden until Init calls Show, so a bar without a target is not seen.
  gameObject().SetActive(false);
  for (BarFill* bar : {colouredBar.TryGet(), whiteBar.TryGet()})
    if (bar) bar->SetValue(1);
  Transform& t = transform();
  tween::Kill(t);
  t.SetLocalScale({0, 0, 0});
  tween::Scale(t, 1.0f, kPopTime).SetEase(Ease::OutBack).SetTarget(t);
  despawning_ = false;
}

HealthBar* HealthBar::Init(HealthManager* hm) {
  target_ = hm;
  if (!hm) {
    ReturnToOwner();
    return nullptr;
  }
  // Lets LateUpdate tell a lost target from one that was never bound.
  bound_ = true;
  Show(hm->currentHP, hm->maxHP);
  Ref<HealthBar> self(*this);
  damaged_ = ScopedSubscription(hm->OnDamaged, [self](float) {
    HealthBar* bar = self.TryGet();
    if (HealthManager* h = bar ? bar->target() : nullptr) bar->Show(h->currentHP, h->maxHP);
  });
  died_ = ScopedSubscription(hm->OnDeath, [self] {
    HealthBar* bar = self.TryGet();
    // Shows 0 outright, since a manager can die with points left, such as 2 of 200.
    if (HealthManager* h = bar ? bar->target() : nullptr) bar->Show(0, h->maxHP);
  });
  return this;
}

void HealthBar::Show(int current, int max) {
  gameObject().SetActive(true);
  Follow();
  const float fraction = Fraction(current, max);
  if (BarFill* coloured = colouredBar.TryGet()) coloured->SetValue(fraction);
  if (BarFill* white = whiteBar.TryGet()) {
    // A second hit restarts the catch-up from the value now shown, instead of leaving two tweens
    // to fight over the bar.
    tween::Kill(*white);
    Ref<BarFill> ref(*white);
    tween::To<float>([ref] { return ref.TryGet() ? ref->value() : 0.0f; },
                     [ref](float v) {
                       if (BarFill* b = ref.TryGet()) b->SetValue(v);
                     },
                     fraction, tweenDuration)
        .SetEase(tweenEase)
        .SetTarget(*white);
  }
}

void HealthBar::Follow() {
  HealthManager* hm = target_.TryGet();
  if (!hm) return;
  const GameObject* anchor = hm->healthBarPosition.TryGet();
  transform().SetPosition(anchor ? anchor->transform().position() : hm->transform().position());
}

void HealthBar::LateUpdate() {
  if (target_.TryGet()) {
    Follow();
  } else if (bound_ && !despawning_) {
    ReturnToOwner();  // the target vanished without despawning its bar
  }
}

void HealthBar::Despawn() {
  // A repeated call must not restart the shrinking, and a bar without a target is left to
  // LateUpdate.
  if (!target_.TryGet() || despawning_) return;
  despawning_ = true;
  // It still follows its target while it shrinks, but no longer reacts to it.
  damaged_.Reset();
  died_.Reset();
  Transform& t = transform();
  tween::Kill(t);
  // The pop-in may have been cut short, so the shrinking starts from full size.
  t.SetLocalScale({1, 1, 1});
  Ref<HealthBar> self(*this);
  tween::Scale(t, 0.0f, kPopTime).SetEase(Ease::InBack).SetTarget(t).OnComplete([self] {
    if (HealthBar* bar = self.TryGet()) bar->ReturnToOwner();
  });
}

void HealthBar::OnEnterPool() {
  Unbind();
  if (BarFill* white = whiteBar.TryGet()) tween::Kill(*white);
  tween::Kill(transform());
  despawning_ = false;
  gameObject().SetActive(false);
}

void HealthBar::Unbind() {
  damaged_.Reset();
  died_.Reset();
  target_ = nullptr;
  // Otherwise a reused bar would look as if it had lost its target.
  bound_ = false;
}

}  // namespace pg
