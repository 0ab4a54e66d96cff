#pragma once
// AddBattleField: places the wave controller below `root` with its scene values:
// the parent of spawned enemies, the normal and boss spawn lines at the top of the
// field, the line below which enemies may be targeted, and the curve that scales
// the difficulty's share of an enemy's combat power across a level. The whole
// tree is expected to be inactive while it is built (as the scene builder does).
#include "engine/object/scene.h"

namespace pg {

class EnemyWaveController;

EnemyWaveController& AddBattleField(Scene& scene, GameObject& root);

}  // namespace pg
