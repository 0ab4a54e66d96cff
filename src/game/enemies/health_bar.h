#pragma once
// HealthBar: a pooled bar that follows a health manager's anchor and shows its hit
// points: the coloured fill drops at once, the white fill behind it catches up.
// It appears on Init, shrinks away on Despawn and goes back to its pool; a bar
// whose health manager is destroyed goes back at once.
// EnemyNormalHealthBar is the kind enemies take from the pool.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/vfx/vfx_element.h"

namespace pg {

class BarFill;
class HealthManager;

class HealthBar : public VFXElement {
 public:
  Ref<BarFill> colouredBar;
  Ref<BarFill> whiteBar;
  float tweenDuration = 0.35f;  // white bar catch-up
  Ease tweenEase = Ease::OutCubic;

  // Binds the bar to `hm` and shows its hit points. Without a health manager the
  // bar goes back to its pool and the result is null.
  HealthBar* Init(HealthManager* hm);
  // Shrinks away over 0.2 s, then back to the pool; nothing once the target is gone.
  void Despawn();
  HealthManager* target() const { return target_.TryGet(); }

  void OnExitPool() override;
  void OnEnterPool() override;

 protected:
  void LateUpdate() override;

 private:
  void Show(int current, int max);
  void Follow();
  void Unbind();

  Ref<HealthManager> target_;
  Transient<bool> bound_;  // a target was bound, so its loss sends the bar back
  Transient<bool> despawning_;
  Transient<ScopedSubscription> damaged_, died_;
};

class EnemyNormalHealthBar final : public ComponentOf<EnemyNormalHealthBar, HealthBar> {};

}  // namespace pg
