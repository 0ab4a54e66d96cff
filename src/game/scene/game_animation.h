#pragma once
// How the game meets the animator: the Animator's template factory and the
// handlers of the operations clip events call, with the colour and sprite
// setters of the SpriteRenderer.
#include "engine/anim/anim_operations.h"
#include "engine/content/component_registry.h"

namespace pg {

// "Animator" and "AnimationTrigger". The Animator factory only adds the component:
// the content resolves the controller its "controller" field names and
// PrefabHolder binds it to the built template.
void RegisterAnimComponents(ComponentRegistry& registry);

// A handler for each of kAnimOperations and the sprite setters. The game
// scene calls it on its engine's AnimatorSystem; calling it again changes nothing.
void RegisterGameAnimOperations(AnimOperations& operations);

}  // namespace pg
