#pragma once
// WallHealthPanel: the wall's hit-point bar, drawn on the screen canvas where the
// wall's fence shows in the world. The coloured bar takes each new share at once;
// the white bar behind it follows over tweenDuration, so a hit shows as a white
// stretch shrinking away. Every update punches the icon. A maximum of 0 or less
// shows an empty bar (never a NaN share).
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/panel.h"

namespace pg {

class GameObject;
class RectTransform;
class UiSlider;
class UiText;

class WallHealthPanel final : public ComponentOf<WallHealthPanel, Panel> {
 public:
  // Scene values.
  Ref<GameObject> fenceTransform;  // the wall's fence in the world
  Ref<RectTransform> follower;     // the part kept on the fence (the panel covers the canvas)
  Ref<UiText> healthText;
  Ref<GameObject> healthIcon;
  Ref<UiSlider> colouredBar;
  Ref<UiSlider> whiteBar;
  float tweenDuration = 0.35f;
  Ease tweenEase = Ease::OutCubic;

  // The figures last shown.
  int current = 0;
  int maximum = 0;

  void UpdateHealth(int health, int maxHealth);
  void UpdatePct(float pct01);

 protected:
  void LateUpdate() override { FollowFence(); }
  void OnDestroy() override { whiteTween_.Kill(); }

 private:
  void FollowFence();

  Transient<Tween> whiteTween_;
};

}  // namespace pg
