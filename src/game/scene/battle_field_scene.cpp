#include "game/scene/battle_field_scene.h"

#include <string>

#include "game/enemies/enemy_wave_controller.h"

namespace pg {
namespace {

// World units, from the controller at the field's centre line. The field shows
// about 13 units across and 28 up: enemies drop in just below its top edge,
// bosses a little higher (they are drawn larger), and become targets once fully
// in view.
constexpr float kSpawnLineY = 12.5f;
constexpr float kBossSpawnLineY = 13.0f;
constexpr float kTargetableLineY = 10.5f;
constexpr Vec2 kSpawnRange{5, 4};  // x: spawns stay within the field's width

GameObject& Marker(Scene& scene, GameObject& parent, std::string name, float y) {
  GameObject& marker = scene.CreateObject(std::move(name), &parent);
  marker.transform().SetLocalPosition({0, y, 0});
  return marker;
}

}  // namespace

EnemyWaveController& AddBattleField(Scene& scene, GameObject& root) {
  GameObject& field = scene.CreateObject("EnemyWaveController", &root);
  field.transform().SetPosition({0, 0, 0});
  EnemyWaveController& waves = field.AddComponent<EnemyWaveController>();
  waves.spawnRange = kSpawnRange;
  waves.spawnRoot = &scene.CreateObject("Enemies", &field);
  waves.YSpawnTransform = &Marker(scene, field, "SpawnLine", kSpawnLineY);
  waves.bossYSpawnTransform = &Marker(scene, field, "BossSpawnLine", kBossSpawnLineY);
  waves.enemyBecomeTargetable = &Marker(scene, field, "TargetableLine", kTargetableLineY);
  // Early waves take half the difficulty, the last one and a half times it.
  waves.progressionCPStep = AnimationCurve::EaseInOut(0, 0.5f, 1, 1.5f);
  waves.startWaveIndex = 0;  // normal play
  return waves;
}

}  // namespace pg
