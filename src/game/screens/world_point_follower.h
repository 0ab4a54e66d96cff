#pragma once
// Screen UI kept over a point of the world: the setup screen's prices under the
// shop slots, the trash icon and the stack warning over a weapon. The object must
// sit directly in a rect that covers the screen canvas (a panel); its anchors are
// set to that rect's bottom-left corner, so its anchored position is the canvas
// point.
#include <optional>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class GameObject;
class RectTransform;

// The screen canvas point (canvas units, origin bottom-left) that `rect`'s
// canvas shows over a world point seen by the main camera; none without a camera
// or a canvas.
std::optional<Vec2> WorldToCanvasPoint(const RectTransform& rect, Vec3 world);
// Moves `rect` over a world point (offset in canvas units); false when it cannot.
bool PlaceOverWorldPoint(RectTransform& rect, Vec3 world, Vec2 offset = {});

class WorldPointFollower final : public ComponentOf<WorldPointFollower> {
 public:
  Ref<GameObject> target;  // none: the object stays where it is
  Vec2 offset;             // canvas units from the target's point

 protected:
  void LateUpdate() override;
};

}  // namespace pg
