#pragma once
// The tutorials in the game scene: the controller with one child per tutorial,
// the board view they work on, and, over the screens, the dim and the hand.
#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace pg {

class TutorialController;

// Below `root`: the controller, wired to the flow and the board.
TutorialController& AddTutorials(Scene& scene, GameObject& root);
// Once the screens stand: the tutorials whose controls the screens hold, and,
// below the screen canvas above every screen, the dim (it takes every press the
// lifted control does not) and the hand (it takes none).
void AddTutorialOverlay(Scene& scene, GameObject& canvas, TutorialController& controller);

}  // namespace pg
