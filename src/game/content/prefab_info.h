#pragma once
// What the template registry needs to know about each loaded template, read from
// its gameplay component at load: the keys it is looked up by and its data asset.
// The whole template stays in `record` for the component factories.
#include <string>
#include <vector>

#include "engine/content/prefab_record.h"
#include "game/content/pipe_type.h"
#include "game/content/building_data.h"
#include "game/content/enemy_data.h"
#include "game/core/enums.h"
#include "game/content/enemy_kinds.h"

namespace pg {

// A pipe or weapon: its Building ID and price data.
struct BuildingPrefab {
  std::string ID;
  const BuildingDataSO* buildingData = nullptr;
  const PrefabRecord* record = nullptr;
};

// The "Pipe" component: kind and openings (element 0 is the first opening; a
// source pipe's only opening is its exit).
struct PipePrefab final : BuildingPrefab {
  PipeType pipeType = PipeType::Normal;
  std::vector<Enums::Location> pipeEdgeLocations;

  bool EdgeLocationsIncludes(Enums::Location location) const;
  const PipeDataSO* pipeData() const { return static_cast<const PipeDataSO*>(buildingData); }
};

// The "Weapon" component and the shooter component beside it.
struct WeaponPrefab final : BuildingPrefab {
  std::string shooterKind;  // class name of the shooter component, one of kShooterKinds
  const WeaponDataSO* weaponData() const { return static_cast<const WeaponDataSO*>(buildingData); }
};

// A projectile template: its kind is the class of its root projectile component.
struct ProjectilePrefab {
  std::string kind;  // one of kProjectileKinds
  const PrefabRecord* record = nullptr;
};

// One entry of the projectile pool's list: the template of a kind and how many
// copies the pool makes before the first shot.
struct ProjectilePoolEntry {
  const ProjectilePrefab* projectile = nullptr;
  int startSize = 0;
};

// The "Enemy" component.
struct EnemyPrefab {
  EnemyRace race = EnemyRace::Humans;
  EnemyType type = EnemyType::Melee;
  const EnemyDataSO* stats = nullptr;
  const PrefabRecord* record = nullptr;
};

}  // namespace pg
