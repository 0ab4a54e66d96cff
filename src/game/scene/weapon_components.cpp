/*
 * Fills weapon components from a template's JSON fields. RegisterWeaponComponents gives the
 * registry one reader function per component name; a reader receives the component, its JSON
 * fields and the prefab context that resolves references to the template's children. Numbers and
 * enums pass the member's present value as the fallback, so the defaults live in the component
 * classes and not here. A shooter is read in layers: the fields all shooters share, then the
 * charge cycle's parts, then whatever its own kind adds.
 */
#include "game/scene/weapon_components.h"

#include "engine/anim/animator.h"
#include "game/content/shooter_kinds.h"
#include "game/scene/board_components.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/shooter_kinds.h"
#include "game/weapons/squisher.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_fill_shader.h"

namespace pg {
namespace {

// The building fields come from ReadBuildingFields, shared with the other board components; only
// what a weapon adds is read here.
void ReadWeapon(Weapon& w, const JsonReader& fields, const PrefabContext& prefab) {
  ReadBuildingFields(w, fields, prefab);
  w.yStackIncrease = fields.Float("yStackIncrease", w.yStackIncrease);
  prefab.ReadComponents(fields, "weaponBaseSprite", w.weaponBaseSprite);
  prefab.ReadObjects(fields, "weaponInlineSprite", w.weaponInlineSprite);
  prefab.ReadObjects(fields, "weaponBackSprite", w.weaponBackSprite);
  prefab.ReadObject(fields, "weaponFillSprite", w.weaponFillSprite);
  prefab.ReadObject(fields, "speedBoosterText", w.speedBoosterText);
  prefab.ReadObject(fields, "weaponHolder", w.weaponHolder);
  prefab.ReadComponent(fields, "mainLayer", w.mainLayer);
  prefab.ReadObjects(fields, "layers", w.layers);
  prefab.ReadObject(fields, "stackParticle", w.stackParticle);
  prefab.ReadObject(fields, "mergePossibleGlow", w.mergePossibleGlow);
  prefab.ReadObject(fields, "mergeSmokeParticle", w.mergeSmokeParticle);
  prefab.ReadObject(fields, "shootParticle", w.shootParticle);
}

void ReadShooterFields(Shooter& s, const JsonReader& fields, const PrefabContext& prefab) {
  s.targetSelectionType = fields.Enum("targetSelectionType", s.targetSelectionType);
  s.pistonAnimDuration = fields.Float("pistonAnimDuration", s.pistonAnimDuration);
  s.aimTime = fields.Float("aimTime", s.aimTime);
  prefab.ReadObject(fields, "weaponRect", s.weaponRect);
  prefab.ReadObject(fields, "muzzleTransform", s.muzzleTransform);
}

// The charge cycle's own parts, shared by every kind.
void ReadShooterChargeParts(Shooter& s, const JsonReader& fields, const PrefabContext& prefab) {
  prefab.ReadComponent(fields, "weaponAnimator", s.weaponAnimator);
}

void ReadSquisher(Squisher& s, const JsonReader& fields, const PrefabContext& prefab) {
  prefab.ReadComponent(fields, "measureSprite", s.measureSprite);
  prefab.ReadObject(fields, "unsquashedWeapon", s.unsquashedWeapon);
  s.squashPercent = fields.Float("squashPercent", s.squashPercent);
  s.duration = fields.Float("duration", s.duration);
}

// The fields of one kind, beside the shared ones; most kinds have none.
template <class Kind>
void ReadKindFields(Kind&, const JsonReader&, const PrefabContext&) {}

// An explicit specialization must be declared before the template is first instantiated for that
// kind, so these stand above RegisterWeaponComponents, which instantiates ReadShooter for the
// listed kinds.
template <>
void ReadKindFields(LaserShooter& s, const JsonReader& fields, const PrefabContext& prefab) {
  // The content loader checks the beam and tick lengths against each other.
  s.totalTimeFiring = fields.Float("totalTimeFiring", s.totalTimeFiring);
  s.damageEveryXSeconds = fields.Float("damageEveryXSeconds", s.damageEveryXSeconds);
  prefab.ReadObject(fields, "laserHitEffect", s.laserHitEffect);
  prefab.ReadObject(fields, "laserFlashEffect", s.laserFlashEffect);
  prefab.ReadObject(fields, "laserLine", s.laserLine);
  prefab.ReadObject(fields, "magicHitPS", s.magicHitPS);
}

template <>
void ReadKindFields(StormSpitterr& s, const JsonReader& fields, const PrefabContext&) {
  s.angleMax = fields.Float("angleMax", s.angleMax);
  s.angleMin = fields.Float("angleMin", s.angleMin);
  s.timeBetweenShots = fields.Float("timeBetweenShots", s.timeBetweenShots);
}

// Takes the concrete kind, not Shooter&, because ReadKindFields is chosen by the static type:
// through a Shooter& the empty general version would be picked and the kind's own fields would
// stay at their defaults.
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
// The class name is turned into the registered name, so renaming a class also changes the name
// templates must use; StormSpitterr, for one, is known by exactly that spelling. A kind added to
// PG_SHOOTER_KINDS is registered without a change here.
#define PG_REGISTER_SHOOTER(Class) registry.Register<Class>(#Class, ReadShooter<Class>);
  PG_SHOOTER_KINDS(PG_REGISTER_SHOOTER)
#undef PG_REGISTER_SHOOTER
}

}  // namespace pg
