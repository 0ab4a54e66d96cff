#pragma once
// SpriteSpawner: an authoring aid that lays out a row of copies of one sprite under
// its own object, each with a copy of a smoke effect, centred on the object: at
// 0, +spacing, -spacing, +2 spacing, -2 spacing and so on.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class SpriteSpawner final : public ComponentOf<SpriteSpawner> {
 public:
  std::string sprite;
  Ref<GameObject> smokeEffect;  // template placed on each copy; optional
  int count = 1;
  float spacing = 2;  // world units

  // Replaces the children with `count` copies; logs a warning without a sprite
  // or with a count below 1.
  void SpawnSprites();
  float GetOffset(int index) const;
};

}  // namespace pg
