#pragma once
// The wall and the enemy arrows in the game scene. AddWall places the wall across
// the field's width above the board: its hit points, the line enemies walk to, its
// three visual stages (each a row of chunk sprites, sturdier stage by stage) and
// the upgrade burst. AddEnemyProjectilePool places the arrow pool, with one
// template per arrow kind, below the pool controller's object. Build both while
// the tree is inactive, as the scene builder does.
#include "engine/object/scene.h"

namespace pg {

class EnemyProjectilePool;
class WallController;

WallController& AddWall(Scene& scene, GameObject& parent);
EnemyProjectilePool& AddEnemyProjectilePool(Scene& scene, GameObject& poolControllerObject);

}  // namespace pg
