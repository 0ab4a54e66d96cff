/*
 * Rebuilds the object's children as a row of sprites: a valid request first destroys the old
 * children, then creates the copies one by one, placing each at the offset GetOffset derives from
 * its index.
 */
#include "game/effects/sprite_spawner.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"

namespace pg {

float SpriteSpawner::GetOffset(int index) const {
  if (index == 0) return 0;
  // Integer division pairs the indices: with spacing 2, indices 1 and 2 share step 2 and give +2
  // and -2, while index 3 gives +4.
  const float step = spacing * static_cast<float>((index + 1) / 2);
  return index % 2 == 1 ? step : -step;
}

void SpriteSpawner::SpawnSprites() {
  if (sprite.empty() || count <= 0) {
    log::Warning("Missing sprite or invalid count.", this);
    return;
  }
  Scene& scene = *gameObject().scene();
  // A copy of the list, so destroying children cannot disturb the iteration.
  const std::vector<Transform*> children = transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) scene.DestroyImmediate((*it)->gameObject());
  for (int i = 0; i < count; ++i) {
    GameObject& copy = scene.CreateObject("Sprite_" + std::to_string(i), &gameObject());
    copy.transform().SetLocalPosition({GetOffset(i), 0, 0});
    copy.AddComponent<SpriteRenderer>().sprite = sprite;
    if (const GameObject* smoke = smokeEffect.TryGet()) scene.Instantiate(*smoke, &copy);
  }
}

}  // namespace pg
