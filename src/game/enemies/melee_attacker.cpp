/*
 * Turns each trigger of the animation relay into one hit on the wall, with damage read from the
 * enemy's stats at that moment and the attacker's own position as the impact point.
 */
#include "game/enemies/melee_attacker.h"

#include "engine/object/game_object.h"
#include "game/content/enemy_data.h"
#include "game/effects/animation_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/wall_controller.h"

namespace pg {

void MeleeAttacker::Start() {
  if (AnimationTrigger* relay = GetComponentInChildren<AnimationTrigger>(true))
    onTriggered_ = ScopedSubscription(relay->OnTriggered, [this] { DealDamage(); });
}

void MeleeAttacker::DealDamage() {
  const Enemy* enemy = GetComponent<Enemy>();
  if (!enemy || !enemy->stats) return;
  if (WallController* wall = WallController::Instance())
    wall->OnTakeDamage(enemy->stats->GetDamage(wallLevel), transform().position().xy());
}

}  // namespace pg
