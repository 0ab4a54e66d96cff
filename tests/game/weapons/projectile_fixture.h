#pragma once
// A scripted battle for the projectile tests, on the enemies' battle fixture (its
// controllers, enemy templates and waves): the game flow in its battle state, a
// projectile pool of every kind under the pool controller, real enemies standing
// still where a test puts them, and weapons of any kind. Enemies are squares
// tagged "Enemy" with an aim point 0.3 above their centre; projectiles are
// kinematic triggers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/content/building_data.h"
#include "game/core/pool_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_over_state.h"
#include "game/weapons/bomb_cannon_projectile.h"
#include "game/weapons/boomerang_projectile.h"
#include "game/weapons/dagger_projectile.h"
#include "game/weapons/pebble_pistol_projectile.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/shooter_kinds.h"
#include "game/weapons/shove_shooter_projectile.h"
#include "game/weapons/storm_pebble_projectile.h"
#include "game/weapons/weapon.h"
#include "game/enemies/battle_fixture.h"

namespace pg::test {

class ProjectileFixture : public BattleFixture {
 public:  // test tables reach the helpers through a reference
  using BattleFixture::engine;
  using BattleFixture::RunFrames;
  using BattleFixture::scene;

  static constexpr float kShotRadius = 0.1f;
  static constexpr float kEnemyRadius = 0.4f;

  void SetUp() override {
    BattleFixture::SetUp();
    EnterState<IBattle>();
    GameObject& pools = CreateInactive("PoolController");
    auto& controller = pools.AddComponent<PoolController>();
    pool = &scene.CreateObject("ProjectilePool", &pools).AddComponent<ProjectilePool>();
    AddTemplate<BombCannonProjectile>("Bomb");
    AddTemplate<BoomerangProjectile>("Boomerang");
    AddTemplate<DaggerProjectile>("Dagger");
    AddTemplate<ShoveShooterProjectile>("Rocket");
    AddTemplate<PebblePistolProjectile>("Pebble");
    AddTemplate<StormPebbleProjectile>("StormPebble");
    pools.SetActive(true);
    controller.Init();
    enemyTemplate = &EnemyTemplate(EnemyType::Melee, Stats(100));
    enemyTemplate->SetTag("Enemy");
    enemyTemplate->GetComponent<Enemy>()->target->transform().SetLocalPosition({0, 0.3f, 0});
  }

  // No shot was ever handed back twice or to the wrong pool.
  void TearDown() override {
    for (const std::string& m : log.sink().PlainMessages()) {
      EXPECT_EQ(m.find("already in its pool"), std::string::npos) << m;
      EXPECT_EQ(m.find("No pool for"), std::string::npos) << m;
    }
    BattleFixture::TearDown();
  }

  template <class State>
  void EnterState() {
    game->gameFlowStateMachine()->SetState<State>();
  }

  // A projectile template: a kinematic body with a small trigger circle and one
  // rarity look. Kinds with a graphic get a child "Gfx" for it.
  template <class P>
  P& AddTemplate(const std::string& name, int initialSize = 2) {
    GameObject& t = scene.CreateTemplate(name);
    t.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& c = t.AddComponent<CircleCollider2D>();
    c.SetRadius(kShotRadius);
    c.SetIsTrigger(true);
    P& p = t.AddComponent<P>();
    p.rarityVisualEntries.push_back({Rarity::Common, name, Color{1, 0.5f, 0, 1}});
    GameObject& gfx = scene.CreateObject("Gfx", &t);
    if constexpr (requires { p.gfx; }) p.gfx = &gfx;
    if constexpr (requires { p.sprite; }) p.sprite = &gfx;
    pool->poolsInfo.push_back({&p, initialSize, {}});
    return p;
  }

  // A living enemy standing still at `at` with `hp` hit points, targetable; the
  // wave controller does not know it (so no ricochet finds it).
  Enemy& AddEnemy(Vec2 at, int hp = 100, float radius = kEnemyRadius) {
    return Place(Spawn(*enemyTemplate, at), at, hp, radius);
  }
  // Enemies of one wave, spawned through the waves and then placed.
  std::vector<Enemy*> AddWaveEnemies(const std::vector<Vec2>& spots, int hp = 100) {
    UseTemplates({enemyTemplate});
    StartWave(Level({{&Archetype({Group({{EnemyType::Melee, 1}})}), static_cast<int>(spots.size())}}));
    std::vector<Enemy*> placed;
    for (size_t i = 0; i < spots.size(); ++i) placed.push_back(&Place(Living(i), spots[i], hp, kEnemyRadius));
    return placed;
  }
  Enemy& Place(Enemy& e, Vec2 at, int hp, float radius) {
    e.transform().SetPosition({at, 0});
    e.health()->Init(hp);
    e.IsTargetable = true;
    e.GetComponent<BoxCollider2D>()->SetSize({2 * radius, 2 * radius});
    enemies.emplace_back(&e);
    return e;
  }

  // A weapon of kind S at `at` whose shots deal `damage`.
  template <class S>
  S& AddShooter(Vec2 at, int damage = 10) {
    GameObject& g = scene.CreateObject("Weapon" + std::to_string(shooterCount++));
    g.transform().SetPosition({at, 0});
    Weapon& w = g.AddComponent<Weapon>();
    S& s = g.AddComponent<S>();
    w.shooter = &s;
    s.weapon = &w;
    GameObject& rect = scene.CreateObject("Rect", &g);
    s.weaponRect = &rect;
    GameObject& muzzle = scene.CreateObject("Muzzle", &rect);
    s.muzzleTransform = &muzzle;
    // A single weapon of its kind, with no card: each shot deals `damage`.
    WeaponDataSO& data = weaponData.emplace_back();
    data.id = "weapon" + std::to_string(shooterCount);
    data.damage = damage;
    w.buildingData = &data;
    w.totalStackedWeapons = 1;
    return s;
  }

  // Fires as the shooter controller does, with the shot's damage set first.
  template <class S>
  void FireAt(S& s, Enemy& e) {
    s.currentState = Shooter::State::Charged;
    s.Fire(&e);
  }

  // Runs until no projectile is out or `seconds` of game time have passed.
  void RunUntilPoolFull(float seconds = 10) {
    for (float t = 0; t < seconds && pool->liveCount() > 0; t += kFrame * engine.time().timeScale())
      RunFrames();
  }

  // The shot in flight of kind P, or null.
  template <class P>
  P* Live() const {
    for (const Ref<Projectile>& r : pool->live())
      if (auto* p = dynamic_cast<P*>(r.TryGet())) return p;
    return nullptr;
  }

  // No living enemy lists a booking or has future hit points below its current
  // ones (an unbooked hit lowers only the current ones).
  ::testing::AssertionResult NoBookingLeft() const {
    for (const Ref<Enemy>& r : enemies) {
      Enemy* e = r.TryGet();
      if (!e || e->dead) continue;
      if (e->health()->futureHP < e->health()->currentHP || !e->reservedProjectiles.empty())
        return ::testing::AssertionFailure() << "an enemy keeps a booking: future "
                                             << e->health()->futureHP << ", current " << e->health()->currentHP
                                             << ", " << e->reservedProjectiles.size() << " listed";
    }
    return ::testing::AssertionSuccess();
  }

  int Hp(const Enemy& e) const { return e.GetHealth(); }

  ProjectilePool* pool = nullptr;
  GameObject* enemyTemplate = nullptr;
  std::deque<WeaponDataSO> weaponData;
  std::vector<Ref<Enemy>> enemies;
  int shooterCount = 0;
};

}  // namespace pg::test
