#include "game/scene/weapon_components.h"

#include "game/content/shooter_kinds.h"
#include "game/scene/board_components.h"
#include "game/weapons/laser_shooter.h"
#include "engine/anim/animator.h"
#include "game/weapons/shooter_kinds.h"
#include "game/weapons/squisher.h"
#include "game/weapons/weapon_fill_shader.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

// Template references are optional: an absent field leaves the Ref empty.
void ReadObject(Ref<GameObject>& out, const JsonReader& fields, std::string_view key,
                const PrefabContext& prefab) {
  if (auto member = fields.Find(key)) out = &prefab.Resolve(*member);
}

template <class T>
void ReadComponent(Ref<T>& out, const JsonReader& fields, std::string_view key, const PrefabContext& prefab) {
  if (auto member = fields.Find(key)) prefab.ResolveComponent(*member, out);
}

void ReadObjects(std::vector<Ref<GameObject>>& out, const JsonReader& fields, std::string_view key,
                 const PrefabContext& prefab) {
  auto list = fields.Find(key);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) out.emplace_back(&prefab.Resolve((*list)[i]));
}

template <class T>
void ReadComponents(std::vector<Ref<T>>& out, const JsonReader& fields, std::string_view key,
                    const PrefabContext& prefab) {
  auto list = fields.Find(key);
  if (!list) return;
  // Sized first: the lookups fill the elements later and they must not move.
  out.resize(list->size());
  for (size_t i = 0; i < list->size(); ++i) prefab.ResolveComponent((*list)[i], out[i]);
}

void ReadWeapon(Weapon& w, const JsonReader& fields, const PrefabContext& prefab) {
  ReadBuildingFields(w, fields, prefab);
  w.yStackIncrease = fields.Float("yStackIncrease", w.yStackIncrease);
  ReadComponents(w.weaponBaseSprite, fields, "weaponBaseSprite", prefab);
  ReadObjects(w.weaponInlineSprite, fields, "weaponInlineSprite", prefab);
  ReadObjects(w.weaponBackSprite, fields, "weaponBackSprite", prefab);
  ReadObject(w.weaponFillSprite, fields, "weaponFillSprite", prefab);
  ReadObject(w.speedBoosterText, fields, "speedBoosterText", prefab);
  ReadObject(w.weaponHolder, fields, "weaponHolder", prefab);
  ReadComponent(w.mainLayer, fields, "mainLayer", prefab);
  ReadObjects(w.layers, fields, "layers", prefab);
  ReadObject(w.stackParticle, fields, "stackParticle", prefab);
  ReadObject(w.mergePossibleGlow, fields, "mergePossibleGlow", prefab);
  ReadObject(w.mergeSmokeParticle, fields, "mergeSmokeParticle", prefab);
  ReadObject(w.shootParticle, fields, "shootParticle", prefab);
}

void ReadShooterFields(Shooter& s, const JsonReader& fields, const PrefabContext& prefab) {
  s.targetSelectionType = fields.Enum("targetSelectionType", s.targetSelectionType);
  s.pistonAnimDuration = fields.Float("pistonAnimDuration", s.pistonAnimDuration);
  s.aimTime = fields.Float("aimTime", s.aimTime);
  ReadObject(s.weaponRect, fields, "weaponRect", prefab);
  ReadObject(s.muzzleTransform, fields, "muzzleTransform", prefab);
}

// The charge cycle's own parts, shared by every kind.
void ReadShooterChargeParts(Shooter& s, const JsonReader& fields, const PrefabContext& prefab) {
  ReadComponent(s.weaponAnimator, fields, "weaponAnimator", prefab);
}

void ReadSquisher(Squisher& s, const JsonReader& fields, const PrefabContext& prefab) {
  ReadComponent(s.measureSprite, fields, "measureSprite", prefab);
  ReadObject(s.unsquashedWeapon, fields, "unsquashedWeapon", prefab);
  s.squashPercent = fields.Float("squashPercent", s.squashPercent);
  s.duration = fields.Float("duration", s.duration);
}

// The fields of one kind, beside the shared ones; most kinds have none.
template <class Kind>
void ReadKindFields(Kind&, const JsonReader&, const PrefabContext&) {}

template <>
void ReadKindFields(LaserShooter& s, const JsonReader& fields, const PrefabContext& prefab) {
  // The content loader checks the beam and tick lengths against each other.
  s.totalTimeFiring = fields.Float("totalTimeFiring", s.totalTimeFiring);
  s.damageEveryXSeconds = fields.Float("damageEveryXSeconds", s.damageEveryXSeconds);
  ReadObject(s.laserHitEffect, fields, "laserHitEffect", prefab);
  ReadObject(s.laserFlashEffect, fields, "laserFlashEffect", prefab);
  ReadObject(s.laserLine, fields, "laserLine", prefab);
  ReadObject(s.magicHitPS, fields, "magicHitPS", prefab);
}

template <>
void ReadKindFields(StormSpitterr& s, const JsonReader& fields, const PrefabContext&) {
  s.angleMax = fields.Float("angleMax", s.angleMax);
  s.angleMin = fields.Float("angleMin", s.angleMin);
  s.timeBetweenShots = fields.Float("timeBetweenShots", s.timeBetweenShots);
}

template <class Kind>
void ReadShooter(Kind& s, const JsonReader& fields, const PrefabContext& prefab) {
  ReadShooterFields(s, fields, prefab);
  ReadShooterChargeParts(s, fields, prefab);
  ReadKindFields(s, fields, prefab);
}

}  // namespace

void RegisterWeaponComponents(ComponentRegistry& registry) {
  RegisterWeaponFillShader();
  registry.Register<Weapon>("Weapon", ReadWeapon);
  registry.Register<Squisher>("Squisher", ReadSquisher);
#define PG_REGISTER_SHOOTER(Class) registry.Register<Class>(#Class, ReadShooter<Class>);
  PG_SHOOTER_KINDS(PG_REGISTER_SHOOTER)
#undef PG_REGISTER_SHOOTER
}

}  // namespace pg
