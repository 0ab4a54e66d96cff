/*
 * Slides a rect along Y with a float tween that reads and writes its anchored position.
 */
#include "game/screens/anchored_tween.h"

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"

namespace pg {

Tween TweenAnchoredY(RectTransform& rect, float to, float duration) {
  return tween::To<float>([&rect] { return rect.anchoredPosition().y; },
                          [&rect](float y) {
                            // X is read afresh at each step, so a change made to it during the
                            // slide survives.
                            rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
                          },
                          to, duration)
      .SetTarget(rect.transform())
      .SetLink(rect.gameObject());
}

}  // namespace pg
