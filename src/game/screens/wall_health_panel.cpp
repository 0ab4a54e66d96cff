/*
 * Turns the wall's hit points into a number and two bars, and keeps the bar group over the fence.
 * UpdateHealth computes the share and passes it to UpdatePct, which sets the coloured bar and
 * starts the white bar's tween; FollowFence runs on its own from LateUpdate.
 */
#include "game/screens/wall_health_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/object/game_object.h"
#include "engine/service/current_services.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace pg {

// The division is done in float: 30 of 120 gives 0.25, where whole numbers would give 0.
void WallHealthPanel::UpdateHealth(int health, int maxHealth) {
  current = health;
  maximum = maxHealth;
  UpdatePct(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f);
  if (UiText* text = healthText.TryGet()) text->SetText(std::to_string(health));
  if (GameObject* icon = healthIcon.TryGet()) {
    Transform& t = icon->transform();
    // The old punch may stop midway, so the scale is reset to 1 before the next; otherwise quick
    // hits could leave the icon at a wrong size.
    tween::Kill(t);
    t.SetLocalScale({1, 1, 1});
    tween::PunchScale(t, {0.25f, 0.25f, 0.25f}, 0.25f, 10, 1);
  }
}

void WallHealthPanel::UpdatePct(float pct01) {
  // A NaN or infinite share becomes 0, others are held to 0 to 1.
  const float pct = std::isfinite(pct01) ? std::clamp(pct01, 0.0f, 1.0f) : 0.0f;
  if (UiSlider* bar = colouredBar.TryGet()) bar->SetValueWithoutNotify(pct);
  // Killed before the white bar is looked up, so no old tween works against the new one.
  whiteTween_.Kill();
  UiSlider* white = whiteBar.TryGet();
  if (!white) return;
  // The tween outlives this call, so its callbacks hold a Ref and check it each time.
  Ref<UiSlider> target(*white);
  whiteTween_ = tween::To<float>(
                    [target] {
                      const UiSlider* s = target.TryGet();
                      return s ? s->value() : 0.0f;
                    },
                    [target](float v) {
                      if (UiSlider* s = target.TryGet()) s->SetValueWithoutNotify(v);
                    },
                    pct, tweenDuration)
                    .SetEase(tweenEase)
                    .SetLink(white->gameObject());
}

// The canvas lays the follower out next; the fence's screen point comes from the
// pointer's camera mapping, which headless runs without a UI may lack.
void WallHealthPanel::FollowFence() {
  const GameObject* fence = fenceTransform.TryGet();
  RectTransform* rect = follower.TryGet();
  const RectTransform* panelRect = GetComponent<RectTransform>();
  const Pointer* pointer = FindService<Pointer>();
  if (!fence || !rect || !panelRect || !pointer) return;
  const std::optional<Vec2> screen = pointer->WorldToScreen(fence->transform().position().xy());
  const std::optional<Vec2> local = screen ? panelRect->ScreenToLocal(*screen) : std::nullopt;
  // Without a mapped point the follower keeps its last place.
  if (!local) return;
  // Anchored at the panel's centre, the follower's anchored position is that local point.
  if ((rect->anchoredPosition() - *local).SqrMagnitude() >= 1e-10f) rect->SetAnchoredPosition(*local);
}

}  // namespace pg
