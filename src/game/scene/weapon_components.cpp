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
  registry.Register<BombCannonShooter>("BombCannonShooter");
  registry.Register<BoomerangGun>("BoomerangGun");
  registry.Register<DaggerShooter>("DaggerShooter");
  registry.Register<PebblePistolShooter>("PebblePistolShooter");
  registry.Register<ShoveShooter>("ShoveShooter");
  registry.Register<StormSpitterr>("StormSpitterr");
  registry.Register<LaserShooter>("LaserShooter");
}

}  // namespace pg
