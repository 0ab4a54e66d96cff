#pragma once
// The backdrop column of the game scene: AddEnvironment places the environment
// controller with its sliding parent, the three view anchors and, for each of the
// three looks (meadow, desert, snow), a top, middle and bottom piece and decor.
// The first look is shown; the game scene gives the controller its camera.
#include "engine/object/scene.h"

namespace pg {

class EnvironmentController;

EnvironmentController& AddEnvironment(Scene& scene, GameObject& parent);

}  // namespace pg
