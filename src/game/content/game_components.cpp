#include "game/content/game_components.h"

namespace pg {

void RegisterGameComponents(ComponentRegistry& registry) {
  // No gameplay component has a factory yet; templates are loaded as data and
  // their components are reported as not yet registered.
  (void)registry;
}

const ComponentRegistry& GameComponents() {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterGameComponents(r);
    return r;
  }();
  return registry;
}

}  // namespace pg
