#pragma once
// The home screen's preview of the enemy leading the level's last wave: which
// enemy that is, and inert copies of its looks. A copy takes only the template's
// "Visual" tree (sprites and animator) and drops the clip-event relays, so it has
// no health, collider, agent or attack and never joins a battle or draws from the
// game's random generator.
#include <optional>

#include "engine/math/vec.h"
#include "game/content/enemy_kinds.h"

namespace pg {

class GameObject;
class Scene;
struct LevelDataSO;

// The type of the first entry of the first group of the last wave's template;
// none when the level, its waves, that template, its groups or entries are missing.
std::optional<EnemyType> PreviewEnemyType(const LevelDataSO* level);

inline bool IsBossType(EnemyType type) {
  return type == EnemyType::BossMelee || type == EnemyType::BossRanged;
}

// An inactive copy of `enemyTemplate`'s looks at world point `at`, upright, below
// `parent`; null when the template has no "Visual" child.
GameObject* MakePreviewCopy(Scene& scene, const GameObject& enemyTemplate, Vec3 at, GameObject& parent);

}  // namespace pg
