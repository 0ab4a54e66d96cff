#pragma once
// EnemyDataSO: the stats of one enemy kind. Every value is authored.
#include "game/content/data_asset.h"

namespace pg {

struct EnemyDataSO final : DataAsset {
  int rewardAmount = 0;  // not read: coins come from the wave's budget
  int health = 0;        // hit points at combat power 1
  int healthGrowPerCP = 0;
  float healthScaleMultiplier = 1;  // not read
  int damage = 0;                   // one attack at combat power 0
  int damageGrowPerCP = 0;
  float damageScaleMultiplier = 1;  // not read
  float attackInterval = 0;         // seconds between attacks on the wall
  float moveSpeed = 0;              // maximum walking speed
  float range = 0;                  // attacks once nearer than this to its wall point

  int GetDamage(int CP) const { return damage + CP * damageGrowPerCP; }
};

}  // namespace pg
