#include "game/scene/weapon_components.h"

#include "game/scene/board_components.h"
#include "game/weapons/shooter.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

void ReadWeapon(Weapon& w, const JsonReader& fields, const PrefabContext& prefab) {
  ReadBuildingFields(w, fields, prefab);
  w.yStackIncrease = fields.Float("yStackIncrease", w.yStackIncrease);
}

}  // namespace

void RegisterWeaponComponents(ComponentRegistry& registry) {
  registry.Register<Weapon>("Weapon", ReadWeapon);
#define PG_REGISTER_SHOOTER(Class) registry.Register<Class>(#Class);
  PG_SHOOTER_KINDS(PG_REGISTER_SHOOTER)
#undef PG_REGISTER_SHOOTER
}

}  // namespace pg
