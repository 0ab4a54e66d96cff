#pragma once
// SpriteMask: like RectMask, but the pointer only hits below it where the named
// sprite is opaque (alpha above alphaCutoff, the sprite stretched over the rect).
// Drawing is clipped to the rect.
#include <string>

#include "engine/object/component.h"
#include "engine/ui/rect.h"

namespace pg {

class SpriteAtlas;

class SpriteMask : public ComponentOf<SpriteMask> {
 public:
  std::string sprite;
  float alphaCutoff = 0.5f;

  // A point of the object's space, given its rect; false outside the sprite's shape.
  bool Passes(Vec2 local, const Rect& rect, const SpriteAtlas* atlas) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pg
