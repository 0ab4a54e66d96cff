/*
 * Narrows the sprite and shifts its centre to match.
 */
#include "game/vfx/bar_fill.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace pg {

void BarFill::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->size = {fullSize.x * value_, fullSize.y};
  Vec3 p = transform().localPosition();
  // With fullSize.x 2, restX 0 and value 0.25, the width is 0.5 and x is -0.75, so the left end
  // stays at -1.
  p.x = restX - fullSize.x * (1 - value_) / 2;
  transform().SetLocalPosition(p);
}

}  // namespace pg
