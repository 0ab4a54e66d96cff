/*
 * Plays a level as a chain of routines. Setup stores the level and resets the state; it must come
 * before StartSpawning, which steps waveIndex and starts SpawnRoutine. That routine spawns the
 * groups, waits until active_ is empty and reports a cleared wave or level, which ends in
 * GameController. active_ and deathTokens_ match index for index, so each change to one needs the
 * same change to the other. The target queries read active_ and leave it as it is.
 */
#include "game/enemies/enemy_wave_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "game/content/level_data.h"
#include "game/content/prefab_holder.h"
#include "game/content/wave_archetype.h"
#include "game/core/currency_type.h"
#include "game/core/pool_controller.h"
#include "game/core/rounding.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/enemies/armed_board.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

constexpr float kWaveStartDelay = 3;     // s before a wave's first group
constexpr float kWaveClearDelay = 2.5f;  // s between the banner and the end of the wave
constexpr int kMaxBoardBonusSteps = 7;   // the board adds 2 per fed stack beyond the first, up to 14
constexpr int kCoinRoundUpPercent = 60;  // chance that an enemy pays its share rounded up

// One wave's coin budget: 55 to 64, or 65 to 74 past the sixth wave.
int DrawWaveBudget(Random& random, int waveInd) {
  // Past the sixth wave this first draw is thrown away, but it still advances the random sequence.
  int budget = random.Range(55, 65);
  if (waveInd > 5) budget = random.Range(65, 75);
  return budget;
}

float WorldY(const Ref<GameObject>& marker) {
  const GameObject* g = marker.TryGet();
  // A marker that is not set, or is gone, counts as height 0.
  return g ? g->transform().position().y : 0;
}

// Squared, to match the maxRangeSqr arguments of the target queries and save a square root.
float SqrDistance(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude(); }
Vec2 PositionOf(const Enemy& e) { return e.transform().position().xy(); }

// A doomed enemy (its booked shots already take all its hit points) is left to them.
bool DoomedByBookings(const Enemy& e) { return e.WillDie() && !e.reservedProjectiles.empty(); }

}  // namespace

int EnemyWaveController::WaveCount() const {
  return levelData_ ? static_cast<int>(levelData_->waves.size()) : 0;
}

// Only forgets the enemies of an earlier battle. Destroying them and stopping their routines is
// the work of ClearEnemies.
void EnemyWaveController::Setup(const LevelDataSO* data) {
  levelData_ = data;
  active_.clear();
  deathTokens_.clear();
  waveIndex = -1;
  isSpawning_ = false;
  wallFallen_ = false;
  ySpawn_ = WorldY(YSpawnTransform);
  bossYSpawn_ = WorldY(bossYSpawnTransform);

  // OnInitialized has already lowered the scene value by one, so a normal start gives -1 and
  // leaves here without coins.
  waveIndex = startWaveIndex;
  if (waveIndex < 0) return;
  // A debug start pays the budgets of the waves it skips.
  int coins = 0;
  // Scene value 2 arrives as 1: waves 0 and 1 are paid for, and StartSpawning then steps to wave
  // 2.
  for (int i = 0; i <= startWaveIndex; ++i) coins += DrawWaveBudget(GameRandom(), i);
  if (CurrencyController* currency = CurrencyController::Instance())
    currency->ChangeAmount(coins, CurrencyType::Coin, false);
}

void EnemyWaveController::StartSpawning() {
  if (!levelData_) {
    TovLog::LogError("LevelData not set", this);
    return;
  }
  if (isSpawning_) return;
  // With three waves, index 2 means that all have been played. A level without waves is cleared at
  // once, as -1 >= -1.
  if (waveIndex >= WaveCount() - 1) {
    OnLevelCleared();
    return;
  }
  ++waveIndex;
  // Ends the routine still held before its handle is overwritten; after that it could no longer be
  // stopped from here.
  StopSpawning();
  waveRoutine_ =
      StartRoutine(*this, SpawnRoutine(levelData_->waves[static_cast<size_t>(waveIndex)], waveIndex));
}

void EnemyWaveController::StopSpawning() {
  if (waveRoutine_) StopRoutine(waveRoutine_);
  waveRoutine_ = RoutineHandle{};
  isSpawning_ = false;
}

void EnemyWaveController::ClearEnemies() {
  for (const Ref<Enemy>& ref : active_)
    if (Enemy* e = ref.TryGet()) e->DestoryEnemy();
  active_.clear();
  deathTokens_.clear();
  // Also ends a waiting WaveClearDelay, which would otherwise call EndWave after the battle was
  // cleared.
  StopAllRoutines(*this);
  // Arrows still in the air would otherwise strike the wall of the next battle.
  if (PoolController* pools = PoolController::Instance())
    if (auto* arrows = pools->GetPoolManager<EnemyProjectilePool>()) arrows->ReturnAllInFlight();
}

float EnemyWaveController::ShareOfLevel(int waveInd) const {
  const int count = WaveCount();
  // A one-wave level has no span to divide: its wave stands at the level's start
  // (share 0), and the level is whole (1) only once that wave is cleared.
  if (count <= 1) return 0;
  // In a level of five waves, index 2 gives 2 / 4 = 0.5. The clamp holds an index outside the
  // level to 0 or 1.
  return std::clamp(static_cast<float>(waveInd) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

std::vector<EnemyType> EnemyWaveController::TypeSequence(const EnemyGroup& group) const {
  std::vector<EnemyType> sequence;
  if (group.totalCount <= 0) return sequence;
  int allocated = 0;
  for (size_t k = 0; k < group.entries.size(); ++k) {
    const EnemyTypeWeight& entry = group.entries[k];
    // Each entry is told how many places the entries before it have taken.
    const int n = group.GetCountFor(entry, allocated, static_cast<int>(k));
    if (n > 0) sequence.insert(sequence.end(), static_cast<size_t>(n), entry.enemyType);
    allocated += n;
  }
  Random& random = GameRandom();
  // A Fisher-Yates shuffle from the back. Range leaves out its upper bound, so j runs from 0 to m
  // - 1 and an element may stay where it is. Four enemies take three swaps, with m = 4, 3 and 2.
  for (size_t m = sequence.size(); m >= 2; --m) {
    const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(m)));
    std::swap(sequence[m - 1], sequence[j]);
  }
  return sequence;
}

int EnemyWaveController::GroupCoinBudget(int waveInd) const {
  const GameController* game = GameController::Instance();
  // The first level pays fixed budgets of 25, 35 and then 40, with no random draw.
  if (game && game->currentLevelIndex == 0) return waveInd == 0 ? 25 : waveInd == 1 ? 35 : 40;
  // Drawn anew for each group, so two groups of one wave may work from different budgets.
  return DrawWaveBudget(GameRandom(), waveInd);
}

// Curve value 1.5 at difficulty 3 gives 4.5, rounded to the even 4. Four fed stacks add 2 * 3 = 6,
// for 10 in all. A negative difficulty can make the sum negative.
int EnemyWaveController::DifficultyAddend(float curveValue) const {
  const DifficultyController* difficulty = DifficultyController::Instance();
  const int d = difficulty ? difficulty->difficulty : 0;
  const int fromDifficulty = RoundHalfToEven(curveValue * static_cast<float>(d));
  const int fedStacks = armedBoard_ ? armedBoard_->FedStackTotal() : 0;
  // The inner max keeps an empty board at 0 instead of -2. From eight stacks on the bonus stays at
  // 14.
  return fromDifficulty + 2 * std::min(std::max(fedStacks - 1, 0), kMaxBoardBonusSteps);
}

int EnemyWaveController::CombatPower(int diffAdd) {
  const DifficultyController* difficulty = DifficultyController::Instance();
  const CardController* cards = CardController::Instance();
  const size_t equipped = cards ? cards->GetEquippedCards().size() : 0;
  if (equipped == 0) {
    // No average card level to scale by: the weakest enemies, and a warning.
    if (!warnedNoCards_) TovLog::LogWarning("No equipped card: enemies spawn with combat power 1", this);
    warnedNoCards_ = true;
    return 1;
  }
  // A streak needs a positive difficulty and two wins or more. It doubles the addend but not the
  // card part.
  const bool streak = difficulty && difficulty->difficulty > 0 && difficulty->winStreak >= 2;
  const float m = streak ? 2.0f : 1.0f;
  const GameController* game = GameController::Instance();
  const float cardLevels = game ? static_cast<float>(game->eqipedCardsCP) : 0.0f;
  const float base = difficulty ? difficulty->baseDifficulty : 1.0f;
  // With addend 10 on a streak, eqipedCardsCP 12 over four cards and base 1.5, the power is (20 +
  // 3) * 1.5 = 34.5, rounded to 34. The early return above keeps the divisor from being 0.
  return RoundHalfToEven((m * static_cast<float>(diffAdd) + cardLevels / static_cast<float>(equipped)) *
                         base);
}

// The wave is taken by value because a coroutine keeps its parameters across waits, while a
// reference could outlive the level's data.
Routine EnemyWaveController::SpawnRoutine(WaveInstanceData waveInstance, int waveInd) {
  warnedNoCards_ = false;
  if (!waveInstance.archetype) {
    TovLog::LogError(fmt::format("Wave {0} has no archetype!", waveInd + 1), this);
    // Ends as an empty wave would, so the battle goes on instead of waiting for ever.
    isSpawning_ = false;
    if (waveIndex == WaveCount() - 1)
      OnLevelCleared();
    else
      OnWaveCleared();
    co_return;
  }
  // Stays set until the last enemy is gone, not just until the last spawn, so StartSpawning does
  // nothing while the wave is being fought.
  isSpawning_ = true;
  co_await WaitSeconds(kWaveStartDelay);

  const float share = ShareOfLevel(waveInd);
  const DifficultyController* difficulty = DifficultyController::Instance();
  const bool easing = difficulty && difficulty->difficulty < 0;
  // Below difficulty 0 the curve is read backwards: a wave at share 0.25 takes the value at 0.75,
  // and the last wave the value at 0.
  const float curveValue = progressionCPStep.Evaluate(easing ? 1 - share : share);

  const std::vector<EnemyGroup> groups = waveInstance.archetype->Instantiate(waveInstance.totalEnemies);
  int totalEnemies = 0;
  // Counted from the groups as built, since their sum is what the coin share is divided by.
  for (const EnemyGroup& g : groups) totalEnemies += g.totalCount;

  const PrefabHolder* prefabs = PrefabHolder::Instance();
  for (const EnemyGroup& grp : groups) {
    if (grp.delayBeforeGroup > 0) co_await WaitSeconds(grp.delayBeforeGroup);
    const std::vector<EnemyType> sequence = TypeSequence(grp);
    // An empty group pays no coins, and if all groups are empty the division below is not reached.
    if (sequence.empty()) continue;

    const int budget = GroupCoinBudget(waveInd);
    // The whole wave's total: each group pays about one budget weighted by its share.
    const float coinsPerEnemyF = static_cast<float>(budget) / static_cast<float>(totalEnemies);
    // A budget of 60 over 25 enemies is 2.4 each. The whole part is 2, so an enemy pays 3 in 60 of
    // 100 cases and 2 otherwise.
    const int coinsPerEnemy = static_cast<int>(coinsPerEnemyF);
    float partialCoin = 0;
    int countEnemy = 0;

    for (size_t s = 0; s < sequence.size(); ++s) {
      // Worked out per enemy, so a stack fed during the wave already counts for the next spawn.
      const int diffAdd = DifficultyAddend(curveValue);
      int coins = 0;
      if (coinsPerEnemy > 0) {
        coins = GameRandom().Range(0, 100) < kCoinRoundUpPercent ? CeilToInt(coinsPerEnemyF) : coinsPerEnemy;
      } else {
        // Shares below one coin are saved up. At 0.4 each, the first two enemies carry nothing;
        // the third brings the sum to 1.2, carries one coin and sets the sum back to 0.
        partialCoin += coinsPerEnemyF;
        if (partialCoin > 1) {
          coins = 1;
          partialCoin = 0;
        } else {
          coins = static_cast<int>(partialCoin);
        }
      }
      const EnemyTemplate* t = prefabs ? prefabs->GetEnemy(levelData_->enemyRace, sequence[s]) : nullptr;
      // A missing template costs this enemy and its coins, but the batch timing goes on as if it
      // had spawned.
      SpawnEnemy(t ? t->object.TryGet() : nullptr, diffAdd, coins);

      const float d = grp.delayBetweenEnemies;
      // The last enemy of a group is followed by no wait. With a delay of 0 or less the whole
      // group spawns in one frame.
      if (s + 1 == sequence.size() || d <= 0) continue;
      if (++countEnemy >= grp.numOfEnemiesSpawnAtTheSameTime) {
        countEnemy = 0;
        // With batches of three and a delay of 2, three enemies come on successive frames, then a
        // pause of 1.7 to 2 s follows. A batch size of 1 or less pauses after every enemy.
        co_await WaitSeconds(GameRandom().Range(0.85f * d, d));
      } else {
        co_await NextFrame();  // the rest of the batch follows on later frames
      }
    }
  }

  while (!active_.empty()) co_await NextFrame();
  // Cleared before the reports, so a StartSpawning that follows from them is not turned away.
  isSpawning_ = false;
  if (waveIndex == WaveCount() - 1)
    OnLevelCleared();
  else
    OnWaveCleared();
}

void EnemyWaveController::SpawnEnemy(const GameObject* prefab, int diffAdd, int coins) {
  if (!prefab) {
    TovLog::LogWarning("Null enemy prefab", this);
    return;
  }
  const Enemy* kind = prefab->GetComponent<Enemy>();
  if (!kind) {
    TovLog::LogError("The enemy template " + prefab->name() + " has no Enemy", this);
    return;
  }
  const Vec3 origin = transform().position();
  // The markers' heights are added to the controller's own, and bosses use a marker of their own.
  // Sideways, a spawnRange.x of 8 spreads enemies up to 8 units to either side.
  const Vec2 at{origin.x + GameRandom().Range(-spawnRange.x, spawnRange.x),
                origin.y + (Enemy::IsBoss(kind->type) ? bossYSpawn_ : ySpawn_)};

  Enemy* enemy = gameObject().scene()->Instantiate(*kind, spawnRoot.TryGet());
  // The handler holds a Ref instead of `this`, so an enemy that outlives the controller can still
  // die without reaching it.
  Ref<EnemyWaveController> self(this);
  const EventToken token = enemy->OnDeath.Subscribe([self](Enemy* e) {
    if (EnemyWaveController* waves = self.TryGet()) waves->OnEnemyDeath(e);
  });
  enemy->Init(at, nullptr, CombatPower(diffAdd), coins);
  // Enemy and token go in at the same index, which OnEnemyDeath and Update rely on.
  active_.emplace_back(enemy);
  deathTokens_.push_back(token);
}

void EnemyWaveController::OnEnemyDeath(Enemy* e) {
  for (size_t i = 0; i < active_.size(); ++i) {
    // An enemy no longer in the list, as after ClearEnemies, falls through and changes nothing.
    if (active_[i].TryGet() != e) continue;
    e->OnDeath.Unsubscribe(deathTokens_[i]);
    // Erased in place rather than swapped with the last, because active() promises spawn order and
    // the queries settle ties by it.
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
    deathTokens_.erase(deathTokens_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void EnemyWaveController::OnWaveCleared() {
  if (BattleContentPanel* hud = PanelController::GetPanel<BattleContentPanel>())
    hud->ShowWaveInfo(fmt::format("Wave {0} Complete !!", waveIndex + 1));
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound("sfx_waveCleared");
  TovLog::Log(fmt::format("Wave {0} cleared", waveIndex + 1), this);
  // The handle is not kept, so StopSpawning does not reach this delay; StopAllRoutines in
  // ClearEnemies does.
  StartRoutine(*this, WaveClearDelay());
}

Routine EnemyWaveController::WaveClearDelay() {
  if (armedBoard_) armedBoard_->StopAllShooters();
  Vibrations::VibrateVictory();
  co_await WaitSeconds(kWaveClearDelay);
  // Looked up after the wait, since the controller may have gone in the meantime.
  if (GameController* game = GameController::Instance()) game->EndWave();
}

void EnemyWaveController::OnLevelCleared() {
  TovLog::Log("All waves cleared", this);
  if (GameController* game = GameController::Instance()) game->BattleWon();
}

void EnemyWaveController::Update() {
  // After the wall's fall the enemies stay untargetable: the line must not hand
  // them back to the weapons, nor let them resume their attack.
  const float lineY =
      enemyBecomeTargetable ? WorldY(enemyBecomeTargetable) : std::numeric_limits<float>::max();
  // Removal waits until after the loop, because erasing inside it would invalidate the iteration.
  bool destroyed = false;
  for (const Ref<Enemy>& ref : active_) {
    Enemy* e = ref.TryGet();
    if (!e) {
      destroyed = true;
      continue;
    }
    // This only ever switches the flag on. Without a marker the line lies at the largest float, so
    // enemies become targetable on the first pass.
    if (!wallFallen_ && !e->IsTargetable && !e->dead && e->transform().position().y < lineY)
      e->IsTargetable = true;
  }
  if (!destroyed) return;
  // Destroyed without dying (cleared elsewhere): no longer living, so the wave can end.
  for (size_t i = active_.size(); i-- > 0;)
    if (!active_[i].alive()) {
      // Going from the back keeps the indices still to be visited valid. There is nothing to
      // unsubscribe from, as the event went with its enemy.
      active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
      deathTokens_.erase(deathTokens_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EnemyWaveController::OnInitialized() {
  // StartSpawning steps the index before it plays a wave, so scene value 0 must become -1 for wave
  // 0 to come first.
  startWaveIndex -= 1;
  wallFall_ = ScopedSubscription(OnWallDestroyed, [this] { wallFallen_ = true; });
}

// Of the targets in range this picks the one lowest on the field, not the one nearest the turret:
// an enemy at y 3 beats one at y 5 that stands closer. At equal height the earlier spawn wins.
Enemy* EnemyWaveController::GetClosestEnemy(Vec2 turretPos, float maxRangeSqr,
                                            const Enemy* enemyToIgnore) const {
  Enemy* best = nullptr;
  float bestY = 0;
  for (const Ref<Enemy>& ref : active_) {
    Enemy* e = ref.TryGet();
    if (!e || !e->IsTargetable || e == enemyToIgnore || DoomedByBookings(*e)) continue;
    const Vec2 p = PositionOf(*e);
    if (SqrDistance(p, turretPos) > maxRangeSqr) continue;
    if (!best || p.y < bestY) {
      best = e;
      bestY = p.y;
    }
  }
  return best;
}

Enemy* EnemyWaveController::GetClosestMostMaxHealthEnemy(Vec2 turretPos, float maxRangeSqr) const {
  Enemy* best = nullptr;
  int bestMax = 0;
  float bestDistance = 0;
  for (const Ref<Enemy>& ref : active_) {
    Enemy* e = ref.TryGet();
    // Stricter than the other queries: an enemy that will die is skipped even with no shots booked
    // on it.
    if (!e || !e->IsTargetable || e->WillDie()) continue;
    const float distance = SqrDistance(PositionOf(*e), turretPos);
    if (distance > maxRangeSqr) continue;
    const int maxHealth = e->GetMaxHealth();
    // Highest maximum first, then the shorter distance. Of 100 at distance 9, 100 at 4 and 80 at
    // 1, the second is taken.
    if (!best || maxHealth > bestMax || (maxHealth == bestMax && distance < bestDistance)) {
      best = e;
      bestMax = maxHealth;
      bestDistance = distance;
    }
  }
  return best;
}

Enemy* EnemyWaveController::GetRandomEnemy() const {
  // Two passes instead of a filtered copy: count the candidates, then pick one.
  auto candidate = [](const Ref<Enemy>& ref) {
    const Enemy* e = ref.TryGet();
    return e && e->IsTargetable && !DoomedByBookings(*e);
  };
  const auto count = static_cast<int>(std::count_if(active_.begin(), active_.end(), candidate));
  if (count == 0) return nullptr;
  // With three candidates and pick 1, the first lowers pick to 0 and the second is returned.
  // Enemies that fail the test do not count down, thanks to the short circuit.
  int pick = GameRandom().Range(0, count);
  for (const Ref<Enemy>& ref : active_)
    if (candidate(ref) && pick-- == 0) return ref.TryGet();
  return nullptr;
}

// Measures from the given point and has no range limit. A null list ignores nobody, and null comes
// back when no target is left.
Enemy* EnemyWaveController::GetClosestEnemyForRicochet(
    Vec2 pos, const std::vector<const Enemy*>* enemiesToIgnore) const {
  Enemy* best = nullptr;
  float bestDistance = 0;
  for (const Ref<Enemy>& ref : active_) {
    Enemy* e = ref.TryGet();
    if (!e || !e->IsTargetable || DoomedByBookings(*e)) continue;
    if (enemiesToIgnore &&
        std::find(enemiesToIgnore->begin(), enemiesToIgnore->end(), e) != enemiesToIgnore->end())
      continue;
    const float distance = SqrDistance(PositionOf(*e), pos);
    if (!best || distance < bestDistance) {
      best = e;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace pg
