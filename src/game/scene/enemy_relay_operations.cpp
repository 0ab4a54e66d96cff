/*
 * Connects named clip events to the sway and eye components. The handlers look the component up at
 * each event, so they hold no pointer to an enemy, and an animated object without the component
 * ignores the event.
 */
#include "game/scene/enemy_relay_operations.h"

#include <variant>

#include "engine/object/game_object.h"
#include "game/enemies/eye_toggler.h"
#include "game/enemies/sway_toggler.h"

namespace pg {

void RegisterEnemyRelayOperations(AnimOperations& operations) {
  operations.Register("SwayToggler.SwayToLeft", [](GameObject& animated, const AnimArgument&) {
    if (auto* sway = animated.GetComponentInChildren<SwayToggler>()) sway->SwayToLeft();
  });
  operations.Register("SwayToggler.SwayToRight", [](GameObject& animated, const AnimArgument&) {
    if (auto* sway = animated.GetComponentInChildren<SwayToggler>()) sway->SwayToRight();
  });
  operations.Register("EyeToggler.ToggleEye", [](GameObject& animated, const AnimArgument& argument) {
    // Null when the argument holds a type other than int; the event is then ignored.
    const int* index = std::get_if<int>(&argument);
    if (auto* eyes = animated.GetComponentInChildren<EyeToggler>(); eyes && index) eyes->ToggleEye(*index);
  });
}

}  // namespace pg
