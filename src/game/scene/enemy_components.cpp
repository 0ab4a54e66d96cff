/*
 * Fills the components of enemy templates from their JSON fields and registers the readers by
 * component name. Optional plain values fall back to what the component already holds, and object
 * references go through the PrefabContext. Stats take another path: ReadEnemy reads their name but
 * stores nothing, and BindEnemyTemplate sets the resolved stats on the Enemy.
 */
#include "game/scene/enemy_components.h"

#include <array>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/content/enum_names.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/ease.h"
#include "game/content/enemy_kinds.h"
#include "game/content/prefab_info.h"
#include "game/enemies/enemy.h"
#include "game/enemies/eye_toggler.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/hit_flash_shader.h"
#include "game/enemies/melee_attacker.h"
#include "game/enemies/ranged_attacker.h"
#include "game/enemies/sway_toggler.h"

namespace pg {

// Gives the authored names for the enum that ReadRangedAttacker reads. The specialisation has to
// be declared ahead of that use, and a new projectile type needs an entry here to be readable by
// name.
template <>
struct EnumNames<RangedAttacker::ProjectileType> {
  using E = RangedAttacker::ProjectileType;
  // The count has to match the list: with fewer pairs than the count, the rest would be filled
  // with a zero value and an empty name.
  static constexpr std::array<std::pair<E, std::string_view>, 3> entries{
      {{E::BossArrow, "BossArrow"}, {E::RedArrow, "RedArrow"}, {E::GreenArrow, "GreenArrow"}}};
};

namespace {

void ReadHealthManager(HealthManager& h, const JsonReader& fields, const PrefabContext& prefab) {
  // Hit points come from the enemy's data or the wall's level at run time.
  prefab.ReadObject(fields, "healthBarPosition", h.healthBarPosition);
}

void ReadEnemy(Enemy& e, const JsonReader& fields, const PrefabContext& prefab) {
  // Race and type have no fallback, unlike the knock-back and stun values below.
  e.race = fields["race"].AsEnum<EnemyRace>();
  e.type = fields["type"].AsEnum<EnemyType>();
  // The content resolves the stats by name; BindEnemyTemplate hands them over.
  fields["stats"].AsString();
  prefab.ReadObject(fields, "target", e.target);
  prefab.ReadComponent(fields, "collider", e.collider);
  prefab.ReadComponent(fields, "animator", e.animator);
  // Checks the fallback as well as an authored value. 0 passes, -0.5 fails, and NaN fails too
  // because the test is negated.
  auto nonNegative = [&](std::string_view key, float fallback) {
    const float v = fields.Float(key, fallback);
    if (!(v >= 0)) fields.FailAt(key, "must be 0 or more");
    return v;
  };
  e.knockBackForce = nonNegative("knockBackForce", e.knockBackForce);
  e.knockBackCooldown = nonNegative("knockBackCooldown", e.knockBackCooldown);
  e.stunDuration = nonNegative("stunDuration", e.stunDuration);
}

// The attackers and relays of an enemy template.

void ReadRangedAttacker(RangedAttacker& r, const JsonReader& fields, const PrefabContext& prefab) {
  prefab.ReadObject(fields, "projectileSpawnPosition", r.projectileSpawnPosition);
  r.projectileType = fields.Enum("projectileType", r.projectileType);
}

// A missing key and an unknown name are treated differently: the first gives the fallback, the
// second is reported at its key so that a misspelt ease does not pass as the default.
Ease ReadEase(const JsonReader& fields, std::string_view key, Ease fallback) {
  auto member = fields.Find(key);
  if (!member) return fallback;
  const std::string name = member->AsString();
  if (auto ease = EaseFromName(name)) return *ease;
  // This call must not return, as no value follows it on this path.
  fields.FailAt(key, "unknown ease '" + name + "'");
}

void ReadSwayToggler(SwayToggler& s, const JsonReader& fields, const PrefabContext&) {
  // Normal and boss values are both read whatever isBoss says, so a template may author either set
  // and the other keeps its defaults.
  s.isBoss = fields.Bool("isBoss", s.isBoss);
  s.swayAngle = fields.Float("swayAngle", s.swayAngle);
  s.swayTime = fields.Float("swayTime", s.swayTime);
  s.scaleFactor = fields.Float("scaleFactor", s.scaleFactor);
  s.swayAngleBoss = fields.Float("swayAngleBoss", s.swayAngleBoss);
  s.swayTimeBoss = fields.Float("swayTimeBoss", s.swayTimeBoss);
  s.scaleFactorBoss = fields.Float("scaleFactorBoss", s.scaleFactorBoss);
  s.returnTime = fields.Float("returnTime", s.returnTime);
  s.swayEase = ReadEase(fields, "swayEase", s.swayEase);
  s.returnEase = ReadEase(fields, "returnEase", s.returnEase);
  s.angleVariation = fields.Float("angleVariation", s.angleVariation);
  s.timeVariation = fields.Float("timeVariation", s.timeVariation);
  s.scaleVariation = fields.Float("scaleVariation", s.scaleVariation);
}

void ReadEyeToggler(EyeToggler& e, const JsonReader& fields, const PrefabContext& prefab) {
  prefab.ReadObjects(fields, "eyes", e.eyes);
}

void RegisterEnemyAttackComponents(ComponentRegistry& registry) {
  // Its wall level is set when the enemy is initialised: nothing is authored.
  registry.Register<MeleeAttacker>("MeleeAttacker");
  registry.Register<RangedAttacker>("RangedAttacker", ReadRangedAttacker);
  registry.Register<SwayToggler>("SwayToggler", ReadSwayToggler);
  registry.Register<EyeToggler>("EyeToggler", ReadEyeToggler);
}

}  // namespace

void RegisterEnemyComponents(ComponentRegistry& registry) {
  RegisterHitFlashShader();
  registry.Register<HealthManager>("HealthManager", ReadHealthManager);
  registry.Register<Enemy>("Enemy", ReadEnemy);
  RegisterEnemyAttackComponents(registry);
}

// The Enemy is looked up on the template's root object; without one there, the call does nothing.
void BindEnemyTemplate(GameObject& templateRoot, const EnemyPrefab& info) {
  if (auto* enemy = templateRoot.GetComponent<Enemy>()) enemy->stats = info.stats;
}

}  // namespace pg
