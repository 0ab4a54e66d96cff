#pragma once
// UiWorldPoint: the world point under the centre of a UI object, for world-space
// things (flying pickups) that travel to an icon drawn on a canvas. On a screen
// canvas the object's screen point goes through the pointer's screen-to-world
// mapping (the main camera); on a world canvas the root space is the world.
#include <optional>

#include "engine/math/vec.h"

namespace pg {

class GameObject;

// None for an object without a RectTransform, one no canvas has laid out yet
// (headless runs have no UI module), or on a screen canvas without a mapping.
std::optional<Vec2> UiWorldPoint(const GameObject& object);

}  // namespace pg
