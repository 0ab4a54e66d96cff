#pragma once
// The clip-event operations of the cosmetic enemy relays: "SwayToggler.SwayToLeft",
// "SwayToggler.SwayToRight" and "EyeToggler.ToggleEye" (int argument: the eye to
// show). Each runs on the first relay of its class at or below the animated object.
#include "engine/anim/anim_operations.h"

namespace pg {

void RegisterEnemyRelayOperations(AnimOperations& operations);

}  // namespace pg
