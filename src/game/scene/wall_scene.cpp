#include "game/scene/wall_scene.h"

#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"

namespace pg {
namespace {

// World units. The field is 13.2 units wide; the wall stands above the board.
constexpr Vec3 kWallPosition{0, 5.0f, 0};
constexpr float kFieldWidth = 13.2f;
constexpr float kEnemyLineY = 1.15f;  // above the tallest stage's top
constexpr int kChunkOrder = 5;
constexpr int kArrowOrder = 20;

// One visual stage: a row of equal chunks spanning the field, each drawn with the
// stage's sprite. Chunks stand at local y 0: the pop-up and the fall move them
// from and to there.
struct StageLook {
  const char* sprite;
  int chunks;
};
constexpr StageLook kStages[] = {
    {"wall_chunk_0", 6},  // rubble and timber
    {"wall_chunk_1", 7},  // dressed stone
    {"wall_chunk_2", 8},  // fortified stone with battlements
};

GameObject& AddStage(Scene& scene, GameObject& stages, int index, const StageLook& look) {
  GameObject& stage = scene.CreateObject("Stage " + std::to_string(index), &stages);
  const float width = kFieldWidth / static_cast<float>(look.chunks);
  for (int i = 0; i < look.chunks; ++i) {
    GameObject& chunk = scene.CreateObject("Chunk " + std::to_string(i), &stage);
    chunk.transform().SetLocalPosition({-kFieldWidth / 2 + width * (static_cast<float>(i) + 0.5f), 0, 0});
    SpriteRenderer& r = chunk.AddComponent<SpriteRenderer>();
    r.sprite = look.sprite;
    r.sortingOrder = kChunkOrder;
    r.flipX = i % 2 == 1;  // alternate the stones so the row does not repeat
  }
  return stage;
}

ParticleSystem& AddUpgradeBurst(Scene& scene, GameObject& wall) {
  GameObject& burstObject = scene.CreateObject("Upgrade Burst", &wall);
  ParticleSystem& burst = burstObject.AddComponent<ParticleSystem>();
  burst.duration = 0.6f;
  burst.startLifetime = {0.5f, 0.9f};
  burst.startSpeed = {2.5f, 5.0f};
  burst.startSize = {0.15f, 0.3f};
  burst.startColor = {1.0f, 0.84f, 0.35f, 1};
  burst.gravityModifier = 0.4f;
  burst.bursts = {{0, 40}};
  burst.shape = ParticleSystem::Shape::Cone;
  burst.coneAngle = 70;
  burst.radius = kFieldWidth / 3;
  burst.drag = 0.5f;
  burst.sortingOrder = kChunkOrder + 1;
  return burst;
}

template <class Arrow>
Arrow& ArrowTemplate(Scene& scene, const char* name, const char* sprite, float speed) {
  GameObject& t = scene.CreateTemplate(name);
  Arrow& arrow = t.AddComponent<Arrow>();
  arrow.speed = speed;
  SpriteRenderer& r = t.AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.sortingOrder = kArrowOrder;
  return arrow;
}

}  // namespace

WallController& AddWall(Scene& scene, GameObject& parent) {
  GameObject& wallObject = scene.CreateObject("WallController", &parent);
  wallObject.transform().SetPosition(kWallPosition);
  HealthManager& health = wallObject.AddComponent<HealthManager>();
  WallController& wall = wallObject.AddComponent<WallController>();

  GameObject& target = scene.CreateObject("Enemy Line", &wallObject);
  target.transform().SetLocalPosition({0, kEnemyLineY, 0});
  wall.wallTargetTransform = &target;
  GameObject& barPoint = scene.CreateObject("HealthBarPoint", &wallObject);
  barPoint.transform().SetLocalPosition({0, kEnemyLineY + 0.4f, 0});
  health.healthBarPosition = &barPoint;

  GameObject& stages = scene.CreateObject("Stages", &wallObject);
  int index = 0;
  for (const StageLook& look : kStages) wall.wallLevels.emplace_back(&AddStage(scene, stages, index++, look));
  wall.wallUpgradePS = &AddUpgradeBurst(scene, wallObject);
  return wall;
}

EnemyProjectilePool& AddEnemyProjectilePool(Scene& scene, GameObject& poolControllerObject) {
  GameObject& poolObject = scene.CreateObject("EnemyProjectilePool", &poolControllerObject);
  EnemyProjectilePool& pool = poolObject.AddComponent<EnemyProjectilePool>();
  // Bosses loose heavy, slow bolts; green arrows are the quickest.
  pool.poolsInfo = {
      {&ArrowTemplate<BossArrowProjectile>(scene, "Boss Arrow", "enemy_arrow_boss", 7), 2, {}},
      {&ArrowTemplate<RedArrowProjectile>(scene, "Red Arrow", "enemy_arrow_red", 9), 8, {}},
      {&ArrowTemplate<GreenArrowProjectile>(scene, "Green Arrow", "enemy_arrow_green", 11), 8, {}},
  };
  return pool;
}

}  // namespace pg
