/*
 * Gathers the factories of the engine and of each game subsystem into one registry, which
 * GameComponents builds once and shares.
 */
#include "game/scene/game_components.h"

#include "engine/content/engine_components.h"
#include "game/scene/board_components.h"
#include "game/scene/enemy_components.h"
#include "game/scene/game_animation.h"
#include "game/scene/projectile_components.h"
#include "game/scene/weapon_components.h"

namespace pg {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterEngineComponents(registry);
  RegisterBoardComponents(registry);
  RegisterWeaponComponents(registry);
  RegisterProjectileComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterAnimComponents(registry);
}

const ComponentRegistry& GameComponents() {
  // The lambda fills a local registry so that the shared one can be const; the static is
  // initialised once, even with concurrent first calls.
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterGameComponents(r);
    return r;
  }();
  return registry;
}

}  // namespace pg
