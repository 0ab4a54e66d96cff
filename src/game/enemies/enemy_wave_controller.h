#pragma once
// EnemyWaveController: plays the waves of one level. Each wave becomes enemy
// groups with shuffled type sequences; every enemy gets a combat power from the
// difficulty, the board and the equipped cards, and a share of the wave's coins,
// and is spawned on a line above the wall in timed batches. It keeps the living
// enemies, makes them targetable below a line, answers the shooters' target
// queries and reports cleared waves and levels to the game controller.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/animation_curve.h"
#include "game/content/enemy_kinds.h"
#include "game/core/mono_singleton.h"

namespace pg {

class ArmedBoard;
class Enemy;
class GameObject;
struct EnemyGroup;
struct LevelDataSO;
struct WaveInstanceData;

class EnemyWaveController final : public MonoSingleton<EnemyWaveController> {
 public:
  static constexpr const char* kFlashShader = "Sprites/HitFlash";

  // Scene values.
  std::string flashShader = kFlashShader;  // shader of every enemy's hit-flash material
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
  void OnInitialized() override;
  void Update() override;
  void OnDisable() override { StopSpawning(); }

 private:
  Routine SpawnRoutine(WaveInstanceData waveInstance, int waveInd);
  Routine WaveClearDelay();
  // One group's enemy types, in the shuffled order they spawn.
  std::vector<EnemyType> TypeSequence(const EnemyGroup& group) const;
  // The coin budget of one group of wave `waveInd`.
  int GroupCoinBudget(int waveInd) const;
  // The wave's place in the level, 0 for the first wave and 1 for the last.
  float ShareOfLevel(int waveInd) const;
  int DifficultyAddend(float curveValue) const;
  int CombatPower(int diffAdd);
  void SpawnEnemy(const GameObject* prefab, int diffAdd, int coins);
  void OnEnemyDeath(Enemy* e);
  void OnWaveCleared();
  void OnLevelCleared();
  int WaveCount() const;

  std::vector<Ref<Enemy>> active_;
  std::vector<EventToken> deathTokens_;  // beside active_: each enemy's OnDeath subscription
  bool isSpawning_ = false;
  ArmedBoard* armedBoard_ = nullptr;
  const LevelDataSO* levelData_ = nullptr;
  RoutineHandle waveRoutine_;
  float ySpawn_ = 0;
  float bossYSpawn_ = 0;
  bool warnedNoCards_ = false;  // the missing-card warning once per wave
  bool wallFallen_ = false;     // since the last Setup
  ScopedSubscription wallFall_;
};

}  // namespace pg
