/*
 * Turns template data into projectile components. For each class in PG_PROJECTILE_KINDS the
 * registry gets a ReadProjectile instance, which reads the shared fields first and then those of
 * the kind. Numbers left out of the data keep the defaults of the class, because each read passes
 * the current value as its fallback. Object and component references are resolved through the
 * prefab being built.
 */
#include "game/scene/projectile_components.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/content/projectile_kinds.h"
#include "game/weapons/bomb_cannon_projectile.h"
#include "game/weapons/boomerang_projectile.h"
#include "game/weapons/dagger_projectile.h"
#include "game/weapons/pebble_pistol_projectile.h"
#include "game/weapons/shove_shooter_projectile.h"
#include "game/weapons/storm_pebble_projectile.h"

namespace pg {
namespace {

void ReadProjectileFields(Projectile& p, const JsonReader& fields, const PrefabContext& prefab) {
  p.speed = fields.Float("speed", p.speed);
  p.maxLife = fields.Float("maxLife", p.maxLife);
  prefab.ReadComponent(fields, "glowRenderer", p.glowRenderer);
  prefab.ReadComponent(fields, "trailRenderer", p.trailRenderer);
  // The look of a rarity falls back to the first entry, so one is required.
  JsonReader entries = fields["rarityVisualEntries"];
  // An empty list is reported while the template is read, and not later when a shot looks for its
  // fallback.
  if (entries.size() == 0) entries.Fail("at least one entry is required");
  for (size_t i = 0; i < entries.size(); ++i) {
    JsonReader e = entries[i];
    Projectile::RarityVisualEntry entry;
    entry.rarity = e["rarity"].AsEnum<Rarity>();
    entry.visualObject = e.String("visualObject", "");
    // Optional: without it the entry keeps its default trail colour.
    if (auto color = e.Find("trailColor")) entry.trailColor = color->AsColor();
    // Order matters, since the first entry is the fallback look.
    p.rarityVisualEntries.push_back(entry);
  }
}

// Kinds with no fields of their own use this empty version. Specialisations match the exact class,
// so a class derived from, say, DaggerProjectile also lands here unless it gets its own.
template <class Kind>
void ReadKindFields(Kind&, const JsonReader&, const PrefabContext&) {}

// The specialisations must stay above the registration below: C++ requires them to be declared
// before the first use that would instantiate the general version.
template <>
void ReadKindFields(BombCannonProjectile& b, const JsonReader& fields, const PrefabContext& prefab) {
  prefab.ReadObject(fields, "gfx", b.gfx);
  b.bombSpeed = fields.Float("bombSpeed", b.bombSpeed);
  b.rotationSpeed = fields.Float("rotationSpeed", b.rotationSpeed);
  b.maxScale = fields.Float("maxScale", b.maxScale);
}

template <>
void ReadKindFields(BoomerangProjectile& b, const JsonReader& fields, const PrefabContext& prefab) {
  b.turnRate = fields.Float("turnRate", b.turnRate);
  b.turnRateClose = fields.Float("turnRateClose", b.turnRateClose);
  b.snapRange = fields.Float("snapRange", b.snapRange);
  b.curveStrength = fields.Float("curveStrength", b.curveStrength);
  b.curveRadiusMax = fields.Float("curveRadiusMax", b.curveRadiusMax);
  prefab.ReadObject(fields, "gfx", b.gfx);
  b.spinSpeed = fields.Float("spinSpeed", b.spinSpeed);
}

template <>
void ReadKindFields(DaggerProjectile& d, const JsonReader& fields, const PrefabContext& prefab) {
  prefab.ReadObject(fields, "sprite", d.sprite);
  d.rotateTime = fields.Float("rotateTime", d.rotateTime);
}

template <>
void ReadKindFields(ShoveShooterProjectile& s, const JsonReader& fields, const PrefabContext& prefab) {
  s.rotateTime = fields.Float("rotateTime", s.rotateTime);
  s.maxSpeed = fields.Float("maxSpeed", s.maxSpeed);
  s.acceleration = fields.Float("acceleration", s.acceleration);
  prefab.ReadObject(fields, "sprite", s.sprite);
  s.snapRange = fields.Float("snapRange", s.snapRange);
  prefab.ReadComponent(fields, "col", s.col);
}

template <class Kind>
void ReadProjectile(Kind& p, const JsonReader& fields, const PrefabContext& prefab) {
  // Kind is the concrete class, so this call converts to the Projectile base while the next one
  // selects the specialisation.
  ReadProjectileFields(p, fields, prefab);
  ReadKindFields(p, fields, prefab);
}

}  // namespace

void RegisterProjectileComponents(ComponentRegistry& registry) {
// #Class makes the registered name the class name itself, so renaming a class also changes the
// name that template data must use.
#define PG_REGISTER_PROJECTILE(Class) registry.Register<Class>(#Class, ReadProjectile<Class>);
  PG_PROJECTILE_KINDS(PG_REGISTER_PROJECTILE)
#undef PG_REGISTER_PROJECTILE
}

}  // namespace pg
