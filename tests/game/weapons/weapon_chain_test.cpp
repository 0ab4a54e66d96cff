// The whole firing chain with the shipped content: a shipped weapon landed on the
// tutorial board and fed from its source, charging through its piston, choosing
// among authored enemies by its rule, firing its authored projectile or beam and
// taking exactly its damage off its targets; and many waves of every kind firing,
// after which nothing is left out of its pool and no booking on a living enemy.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/render/line_renderer.h"
#include "game/enemies/enemy_projectile.h"
#include "game/weapons/boomerang_projectile.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/shooter_kinds.h"
#include "weapon_battle_fixture.h"

namespace pg::test {
namespace {

// On the tutorial board the source (5) fills the weapon pipe beside it (6), which
// feeds the cell below (1).
constexpr int kPipeCell = 6;
constexpr int kWeaponCell = 1;

// Where the authored enemies of a row stand, as the row sees them: the one
// nearest the wall, one beside it (within a bomb's blast of it), and a tank
// further up with the most hit points.
enum Spot { kNear, kBeside, kTough, kSpots };
constexpr std::array<Vec2, kSpots> kSpotAt{{{-1.0f, 6.4f}, {0.3f, 6.9f}, {2.5f, 8.2f}}};

class WeaponChainTest : public WeaponBattleFixture {
 public:
  using WeaponBattleFixture::SoundsNamed;

  // Everything a row's own check reads once the shot is over.
  struct Shot {
    std::array<Enemy*, kSpots> enemies{};
    std::array<int, kSpots> hpBefore{};
    std::vector<std::array<int, kSpots>> hpPerFrame;  // from the shot's frame on
    std::vector<float> timePerFrame;
    // A beam's end to its target's position, and whether it has locked on.
    std::vector<float> beamGapPerFrame;
    std::vector<bool> lockedPerFrame;
    // A boomerang's: the hit points when it turned home, and where it was caught.
    std::optional<std::array<int, kSpots>> hpWhenTurning;
    float caughtFromWeapon = -1;
    int drop(Spot p) const { return hpBefore[p] - enemies[p]->GetHealth(); }
  };

  // A weapon kind, as the table row of its check.
  struct Row {
    const char* weapon;
    int cardLevel;
    int stack;
    int damage;   // (authored damage + level x damage per level) x stack
    int strikes;  // ceil(1 / (attack speed x piston time)): one feeding pipe
    Spot target;  // by the kind's rule; kSpots for none (the storm fires anywhere)
    std::function<void(WeaponChainTest&, const Row&, const Shot&)> check;
  };

  // Whether a shot of the weapon is out: a projectile, a burst or a beam.
  bool ShotUnderWay(const Weapon& w) const {
    if (projectiles->liveCount() > 0) return true;
    if (auto* storm = dynamic_cast<const StormSpitterr*>(w.shooter.get())) return storm->IsBursting();
    if (auto* laser = dynamic_cast<const LaserShooter*>(w.shooter.get()))
      return laser->laserFiring || laser->isRetracting();
    return false;
  }
};

// Single-shot rows: each enemy takes the shot's damage this many times.
auto Hits(std::array<int, kSpots> times) {
  return [times](WeaponChainTest&, const WeaponChainTest::Row& row, const WeaponChainTest::Shot& shot) {
    for (int p = 0; p < kSpots; ++p)
      EXPECT_EQ(shot.drop(static_cast<Spot>(p)), times[static_cast<size_t>(p)] * row.damage) << "enemy " << p;
  };
}

TEST_F(WeaponChainTest, EveryShippedWeaponIsFedChargesAndHitsForItsDamage) {
  const WeaponChainTest::Row rows[] = {
      // (8 + 3 x 3) x 2; attack speed 1. A pebble hits the enemy nearest the wall.
      {"Pebble Popper", 3, 2, 34, 2, kNear, Hits({1, 0, 0})},
      // 7 + 2 x 2; attack speed 1. Ricochets to the nearest untouched enemy, twice.
      {"Dagger Dancer", 2, 1, 11, 2, kNear, Hits({1, 1, 1})},
      // 18 + 5; attack speed 0.5. Homes on the enemy with the most hit points.
      {"Shove Rocket", 1, 1, 23, 4, kTough, Hits({0, 0, 1})},
      // (14 + 2 x 5) x 2; attack speed 0.5. The blast takes everyone within 1.5 once.
      {"Boomber", 2, 2, 48, 4, kNear, Hits({1, 1, 0})},
      // 10 + 3; attack speed 0.5. Out on the left to its target, back past the one
      // beside it on the right, and home.
      {"Boomerang Bopper", 1, 1, 13, 4, kNear,
       [](WeaponChainTest& t, const Row& row, const Shot& shot) {
         Hits({1, 1, 0})(t, row, shot);
         ASSERT_TRUE(shot.hpWhenTurning.has_value()) << "it turned home";
         EXPECT_EQ((*shot.hpWhenTurning)[kNear], shot.hpBefore[kNear] - row.damage) << "hit on the way out";
         EXPECT_EQ((*shot.hpWhenTurning)[kBeside], shot.hpBefore[kBeside]) << "hit on the way back only";
         EXPECT_GE(shot.caughtFromWeapon, 0.0f);
         EXPECT_LE(shot.caughtFromWeapon, 0.3f) << "caught within its snap range of the weapon";
         EXPECT_EQ(t.SoundsNamed("sfx_boomerang"), 1);
       }},
      // 3 + 2 a pebble; attack speed 0.25. Two sweeps there and back over 30 to 150
      // degrees in steps of 5: 24 shots each way, 96 in all, each its own hit.
      {"Storm Spitter", 1, 1, 5, 8, kSpots,
       [](WeaponChainTest& t, const Row& row, const Shot& shot) {
         EXPECT_EQ(t.SoundsNamed("sfx_stormSpitter"), 96);
         // All three stand inside the arc: each of the four passes over them hits.
         for (int p = 0; p < kSpots; ++p) {
           EXPECT_EQ(shot.drop(static_cast<Spot>(p)) % row.damage, 0) << "whole pebbles, enemy " << p;
           EXPECT_GE(shot.drop(static_cast<Spot>(p)), 4 * row.damage) << "enemy " << p;
         }
       }},
      // 7 + 2 a tick; attack speed 0.5. The beam glides onto the toughest enemy and
      // ticks every 0.2 s from its lock-on until it retracts 3 s after it started.
      {"Sizzle Beam", 1, 1, 9, 4, kTough,
       [](WeaponChainTest&, const Row& row, const Shot& shot) {
         EXPECT_EQ(shot.drop(kNear), 0);
         EXPECT_EQ(shot.drop(kBeside), 0);
         std::vector<float> ticks;
         for (size_t i = 1; i < shot.hpPerFrame.size(); ++i) {
           const int drop = shot.hpPerFrame[i - 1][kTough] - shot.hpPerFrame[i][kTough];
           if (drop == 0) continue;
           EXPECT_EQ(drop, row.damage) << "one tick at a time";
           ticks.push_back(shot.timePerFrame[i]);
         }
         // The beam starts at the muzzle and glides onto its target; the ticks start
         // 0.2 s after it locked on.
         ASSERT_FALSE(shot.lockedPerFrame.empty());
         EXPECT_GT(shot.beamGapPerFrame.front(), 5.0f);
         EXPECT_FALSE(shot.lockedPerFrame.front());
         const auto lock = std::find(shot.lockedPerFrame.begin(), shot.lockedPerFrame.end(), true);
         ASSERT_NE(lock, shot.lockedPerFrame.end());
         const size_t locked = static_cast<size_t>(lock - shot.lockedPerFrame.begin());
         EXPECT_LE(shot.beamGapPerFrame[locked], std::sqrt(LaserShooter::kLockOnSqrDistance) + 0.05f);
         ASSERT_GE(ticks.size(), 10u) << "the beam glides on within its first second";
         EXPECT_NEAR(ticks.front() - shot.timePerFrame[locked], 0.2f, 0.021f);
         EXPECT_LE(ticks.size(), 14u) << "ceil(3 / 0.2) - 1 ticks at most";
         for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 0.2f, 0.021f);
         EXPECT_LE(ticks.back() - shot.timePerFrame.front(), 3.0f + 0.021f) << "no tick after the beam ends";
         EXPECT_EQ(shot.drop(kTough), static_cast<int>(ticks.size()) * row.damage);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.weapon);
    board->InstantiateBoard(Layout("board_tutorial"));
    Pipe& pipe = Place<Pipe>("Pipe_Straight_Left-Right_Weapon", kPipeCell);
    Weapon& weapon = Arm(row.weapon, kWeaponCell, row.cardLevel, row.stack);
    Shooter& shooter = *weapon.shooter;
    ASSERT_TRUE(RunUntil([&] { return shooter.numberOfAttachedPipes == 1; }, 3)) << "fed from the source";
    EXPECT_EQ(pipe.GetLiquidState(), Pipe::LiquidState::Filled);
    EXPECT_EQ(Cell(kWeaponCell).cellType, BoardCellType::Weapon);
    ASSERT_EQ(shooter.attachedPistons.size(), 1u);
    ASSERT_EQ(weapon.totalStackedWeapons, row.stack);

    // Enough hit points that no shot of the table kills: combat power 20.
    game->eqipedCardsCP = 20 * static_cast<int>(cards->GetEquippedCards().size());
    waves->Setup(&OneWave({{EnemyType::Melee, 2}, {EnemyType::MeleeTank, 1}}));
    StartWave();
    ASSERT_TRUE(In<IBattle>());
    ASSERT_EQ(shooter.currentState, Shooter::State::Charging);
    ASSERT_EQ(shooter.chargeProgress, 0.0f);

    // Every strike of the piston adds attack speed x piston time; the shot comes
    // once the charge is full and the enemies stand at their posts.
    const float step = weapon.WeaponData()->attackSpeed * shooter.pistonAnimDuration;
    const int shots = SoundsNamed("sfx_shoot");
    Shot shot;
    bool posted = false;
    int strikes = 0;
    float charge = 0;
    for (int i = 0; i < 60 * 12 && SoundsNamed("sfx_shoot") == shots; ++i) {
      RunFrames();
      if (shooter.chargeProgress > charge) {
        ++strikes;
        EXPECT_FLOAT_EQ(shooter.chargeProgress - charge, std::min(step, 1 - charge)) << "strike " << strikes;
      }
      charge = shooter.chargeProgress;
      // Every enemy out at once, so the rule chooses among all of them.
      if (!posted && waves->active().size() == kSpots) {
        int melee = 0;
        for (const Ref<Enemy>& r : waves->active()) {
          const Spot p = r->type == EnemyType::MeleeTank ? kTough : melee++ == 0 ? kNear : kBeside;
          shot.enemies[p] = r.get();
          Post(*r, kSpotAt[p]);
        }
        posted = true;
      }
    }
    ASSERT_TRUE(posted);
    ASSERT_EQ(SoundsNamed("sfx_shoot"), shots + 1) << "fired";
    EXPECT_EQ(strikes, row.strikes);
    for (int p = 0; p < kSpots; ++p) shot.hpBefore[static_cast<size_t>(p)] = shot.enemies[p]->GetHealth();
    if (row.target != kSpots) {
      Enemy* target = nullptr;
      if (auto* laser = dynamic_cast<LaserShooter*>(&shooter))
        target = laser->targetEnemy.TryGet();
      else if (projectiles->liveCount() == 1)
        target = projectiles->live().front()->targetEnemy.TryGet();
      EXPECT_EQ(target, shot.enemies[row.target]) << "the target by the weapon's rule";
    }

    // One shot only: the weapon leaves the battle's list, its shot flies on.
    shooters->ClearShooters();
    Ref<BoomerangProjectile> boomerang(
        projectiles->liveCount() == 1 ? dynamic_cast<BoomerangProjectile*>(projectiles->live().front().get())
                                      : nullptr);
    for (int i = 0; i < 60 * 12 && ShotUnderWay(weapon); ++i) {
      std::array<int, kSpots> hp{};
      for (int p = 0; p < kSpots; ++p) hp[static_cast<size_t>(p)] = shot.enemies[p]->GetHealth();
      shot.hpPerFrame.push_back(hp);
      shot.timePerFrame.push_back(engine.time().time());
      if (auto* laser = dynamic_cast<LaserShooter*>(&shooter)) {
        const Vec3 end = laser->laserLine->GetComponent<LineRenderer>()->positions.at(1);
        shot.beamGapPerFrame.push_back(
            Vec2::Distance(end.xy(), shot.enemies[kTough]->transform().position().xy()));
        shot.lockedPerFrame.push_back(laser->lockedOnTarget);
      }
      if (boomerang && boomerang->isReturning && !shot.hpWhenTurning) shot.hpWhenTurning = hp;
      RunFrames();
    }
    EXPECT_FALSE(ShotUnderWay(weapon)) << "the shot ended";
    if (boomerang)
      shot.caughtFromWeapon =
          Vec2::Distance(boomerang->transform().position().xy(), weapon.transform().position().xy());
    row.check(*this, row, shot);
    // No booking is left: an unbooked hit (an area, a beam, a storm pebble) lowers
    // only the current hit points.
    for (Enemy* e : shot.enemies) {
      EXPECT_TRUE(e->reservedProjectiles.empty());
      EXPECT_GE(e->health()->futureHP, e->GetHealth());
    }

    // Next row: a fresh board and no enemy left.
    waves->ClearEnemies();
    EndWave();
    ClearBoard();
    RunFrames();
    ForgetSounds();
  }
}

// Every shot a living enemy lists as booked on it is still in flight.
::testing::AssertionResult BookingsAreInFlight(const EnemyWaveController& waves, const ProjectilePool& pool) {
  for (const Ref<Enemy>& r : waves.active()) {
    const Enemy* e = r.TryGet();
    if (!e || e->dead) continue;
    for (const BookedShot* booked : e->reservedProjectiles) {
      const bool flying = std::any_of(pool.live().begin(), pool.live().end(), [&](const Ref<Projectile>& p) {
        return static_cast<const BookedShot*>(p.TryGet()) == booked;
      });
      if (!flying)
        return ::testing::AssertionFailure() << e->gameObject().name() << " keeps a booking of a spent shot";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(WeaponChainTest, AfterTenWavesOfFireEveryShotAndEnemyIsBackAndNoBookingIsLeft) {
  // Bottom row first: the source's liquid runs right through a row of weapon
  // pipes, each feeding the weapon below it and, for three, the one above.
  board->InstantiateBoard(&MakeLayout({"NNNNN", "SNNNN", "NNNNN"}, Enums::Location::Right));
  for (int cell : {6, 7, 8, 9}) Place<Pipe>("Pipe_Straight_Left-Right_Weapon", cell);
  const std::pair<const char*, int> armed[] = {
      {"Pebble Popper", 1},     {"Dagger Dancer", 2},  {"Shove Rocket", 3}, {"Boomber", 4},
      {"Boomerang Bopper", 11}, {"Storm Spitter", 12}, {"Sizzle Beam", 13},
  };
  std::vector<Weapon*> weapons;
  for (auto [id, cell] : armed) weapons.push_back(&Arm(id, cell, 6, 2));
  ASSERT_TRUE(RunUntil(
      [&] { return std::all_of(weapons.begin(), weapons.end(), [](Weapon* w) { return w->IsFed(); }); }, 3));
  // A wall that holds through the first nine waves; it falls in the tenth.
  HealthManager& wallHealth = *wall->GetComponent<HealthManager>();
  wallHealth.Init(1 << 20);

  // Two authored levels won in full, the second on fast forward, then a third
  // lost in its second wave.
  const char* levels[] = {"level_01", "level_02", "level_03"};
  const float timeScales[] = {1, 6, 1};
  std::vector<Ref<Enemy>> spawned;
  auto track = [&] {
    for (const Ref<Enemy>& r : waves->active())
      if (std::find(spawned.begin(), spawned.end(), r) == spawned.end()) spawned.push_back(r);
  };
  int wavesPlayed = 0;
  size_t fullWaveEnemies = 0;        // of the waves played to their end
  std::set<std::string> kindsFired;  // projectile kinds seen in flight, and the beam
  int shotsAtLoss = -1;
  for (size_t l = 0; l < std::size(levels); ++l) {
    const char* name = levels[l];
    SCOPED_TRACE(name);
    engine.time().SetTimeScale(timeScales[l]);
    const LevelDataSO* level = Content().Find<LevelDataSO>(name);
    ASSERT_NE(level, nullptr);
    if (!In<IBuildingSetup>()) Raise(&GameflowStatePropertiesManager::OnEnterBattle);
    waves->Setup(level);
    const int wins = game->battlesWon();
    for (int wave = 0; wave < static_cast<int>(level->waves.size()) && wavesPlayed < 10; ++wave) {
      SCOPED_TRACE(wave);
      const int ended = game->wavesEnded();
      StartWave();
      ++wavesPlayed;
      const bool falls = wavesPlayed == 10;
      const size_t before = spawned.size();
      bool over = false;
      for (int i = 0; i < 60 * 240 && !over; ++i) {
        RunFrames();
        track();
        ASSERT_TRUE(BookingsAreInFlight(*waves, *projectiles));
        for (const Ref<Projectile>& p : projectiles->live()) kindsFired.insert(p->TypeName());
        for (Weapon* w : weapons)
          if (auto* laser = dynamic_cast<LaserShooter*>(w->shooter.get()); laser && laser->laserFiring)
            kindsFired.insert(laser->TypeName());
        over = game->wavesEnded() > ended || game->battlesWon() > wins;
        // The wall falls with the wave half out and shots in flight.
        if (falls && spawned.size() >= before + 4 && projectiles->liveCount() > 0 && !wallHealth.Dead()) {
          wallHealth.TakeDamage(1 << 21);
          over = true;
        }
      }
      ASSERT_TRUE(over) << "the wave ends";
      if (falls) break;
      fullWaveEnemies += static_cast<size_t>(level->waves[static_cast<size_t>(wave)].totalEnemies);
      if (game->battlesWon() > wins) break;
      EndWave();
    }
    if (wallHealth.Dead()) {
      // Lost: the game over screen, and the enemies cleared for the next battle.
      Raise(&GameflowStatePropertiesManager::OnBattleLost);
      waves->StopSpawning();
      waves->ClearEnemies();
      shotsAtLoss = SoundsNamed("sfx_shoot") + SoundsNamed("sfx_stormSpitter");
    } else {
      ASSERT_EQ(game->battlesWon(), wins + 1);
      Raise(&GameflowStatePropertiesManager::OnEndBattle);
    }
    ASSERT_TRUE(In<IGameOver>());
    shooters->ClearShooters();
    Raise(&GameflowStatePropertiesManager::OnReturnToMainMenu);
  }
  ASSERT_EQ(wavesPlayed, 10);
  EXPECT_EQ(game->battlesWon(), 2);
  EXPECT_EQ(kindsFired, (std::set<std::string>{"BombCannonProjectile", "BoomerangProjectile",
                                               "DaggerProjectile", "LaserShooter", "PebblePistolProjectile",
                                               "ShoveShooterProjectile", "StormPebbleProjectile"}));

  // Shots still out when the battle ended finish or go home; a boomerang whose
  // target was cleared flies on until its life runs out, then home, and ends at
  // twice its life (12 s) at the latest.
  RunUntil([&] { return projectiles->liveCount() == 0; }, 15);
  EXPECT_EQ(projectiles->liveCount(), 0u);
  EXPECT_EQ(SoundsNamed("sfx_shoot") + SoundsNamed("sfx_stormSpitter"), shotsAtLoss)
      << "nothing fires after the loss";
  for (const Projectile* p : scene.FindObjectsOfType<Projectile>(true))
    EXPECT_FALSE(p->gameObject().activeSelf()) << p->gameObject().name() << " is out of its pool";
  for (const EnemyProjectile* p : scene.FindObjectsOfType<EnemyProjectile>(true))
    EXPECT_FALSE(p->gameObject().activeSelf()) << p->gameObject().name() << " is out of its pool";
  RunFrames(60 * 3);  // the last bodies go
  EXPECT_GE(spawned.size(), fullWaveEnemies + 4);
  for (const Ref<Enemy>& r : spawned) EXPECT_FALSE(r.alive()) << "an enemy outlived its battle";
  for (Weapon* w : weapons)
    if (auto* laser = dynamic_cast<LaserShooter*>(w->shooter.get())) EXPECT_FALSE(laser->laserFiring);
}

}  // namespace
}  // namespace pg::test
