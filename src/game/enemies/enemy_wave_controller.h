#pragma once
// EnemyWaveController: plays the waves of one level. Each wave becomes enemy
// groups with shuffled type sequences; every enemy gets a combat power from the
// difficulty, the board and the equipped cards, and a share of the wave's coins,
// and is spawned on a line above the wall in timed batches. It keeps the living
// enemies, makes them targetable below a line, answers the shooters' target
// queries and reports cleared waves and levels to the game controller.
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/animation_curve.h"
#include "game/core/mono_singleton.h"

namespace pg {

class ArmedBoard;
class Enemy;
class GameObject;
struct LevelDataSO;

class EnemyWaveController final : public MonoSingleton<EnemyWaveController> {
 public:
  // Scene values.
  Vec2 spawnRange{8, 4};  // x: half-width of the random spawn offset
  Ref<GameObject> spawnRoot;
  Ref<GameObject> YSpawnTransform;
  Ref<GameObject> bossYSpawnTransform;
  Ref<GameObject> enemyBecomeTargetable;
  AnimationCurve progressionCPStep;
  // Scene value N starts the first battle wave at index N (0 = normal start);
  // lowered by one at start-up, so normal play reads negative.
  int startWaveIndex = 0;

  int waveIndex = -1;  // the wave being or last played; -1 before the first
  // Raised by the wall when it falls; every living enemy stops attacking.
  Event<> OnWallDestroyed;

  // The weapons side registers itself here (see ArmedBoard); none means no bonus.
  void SetArmedBoard(ArmedBoard* board) { armedBoard_ = board; }

  void Setup(const LevelDataSO* data);
  void StartSpawning();
  void StopSpawning();
  void ClearEnemies();
  void ResetWaveIndex() { waveIndex = -1; }
  void InvokeAllEnemiesWallDestroyed() { OnWallDestroyed.Raise(); }

  // The living enemies in spawn order.
  const std::vector<Ref<Enemy>>& active() const { return active_; }
  bool isSpawning() const { return isSpawning_; }

  // Target queries: linear passes over the living enemies in spawn order.
  Enemy* GetClosestEnemy(Vec2 turretPos, float maxRangeSqr, const Enemy* enemyToIgnore) const;
  Enemy* GetClosestMostMaxHealthEnemy(Vec2 turretPos, float maxRangeSqr) const;
  Enemy* GetRandomEnemy() const;
  Enemy* GetClosestEnemyForRicochet(Vec2 pos, const std::vector<const Enemy*>* enemiesToIgnore) const;

 protected:
  void OnInitialized() override { startWaveIndex -= 1; }

 private:
  // The implementation's own state goes here.
  std::vector<Ref<Enemy>> active_;
  bool isSpawning_ = false;
  ArmedBoard* armedBoard_ = nullptr;
};

}  // namespace pg
