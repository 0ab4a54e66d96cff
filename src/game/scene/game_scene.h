#pragma once
// BuildGameScene: creates the game scene's objects: the start-up object with the
// InitializationController and, below it, the controllers built so far in their
// start-up order (startup_order.h). The whole tree is built inactive and
// activated at the end, so scene values are set before any Awake. Returns the
// start-up object.
#include "engine/object/scene.h"

namespace pg {

class ContentDatabase;
class GameController;

// The game controller with its game-flow machine, flag holder and the four states
// (the menu's task queue beside it), below `parent`.
GameController& AddGameFlow(Scene& scene, GameObject& parent);

// `content` (null for none: the registries are then absent) must outlive the scene.
GameObject& BuildGameScene(Scene& scene, const ContentDatabase* content = nullptr);

}  // namespace pg
