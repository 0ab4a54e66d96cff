#pragma once
// Where each kind of content lives, as resource paths (ResourceFolders maps them
// below the assets root: "Data/Weapon Data" is data/weapon_data).
#include <string>
#include <string_view>

#include "engine/content/enum_names.h"
#include "game/content/pipe_type.h"
#include "game/content/enemy_kinds.h"

namespace pg::content_paths {

inline constexpr std::string_view kRarityData = "Data/Rarity Data";
inline constexpr std::string_view kEnemyData = "Data/Enemy Data";
inline constexpr std::string_view kPipeData = "Data/Pipe Data";
inline constexpr std::string_view kWeaponData = "Data/Weapon Data";
inline constexpr std::string_view kBoardData = "Data/Board Data";
inline constexpr std::string_view kWaveArchetypes = "Data/Wave Archetypes";
inline constexpr std::string_view kLevelData = "Data/Level Data";
// One file: the scene's authored lists (levels, weapons in card order, rarities).
inline constexpr std::string_view kContentListsFile = "data/content_lists.json";

inline constexpr std::string_view kInitPipes = "Prefabs/Pipes/Init";
inline constexpr std::string_view kNormalPipes = "Prefabs/Pipes/Normal";
inline constexpr std::string_view kWeaponPipes = "Prefabs/Pipes/Weapon";
inline constexpr std::string_view kWeapons = "Prefabs/Weapons";
inline constexpr std::string_view kProjectiles = "Prefabs/Projectiles";
// One file: the projectile pool's list, one template per projectile kind with the
// number of copies made at start-up.
inline constexpr std::string_view kProjectilePoolsFile = "data/projectile_pools.json";

inline std::string_view PipeFolder(PipeType type) {
  switch (type) {
    case PipeType::Init:
      return kInitPipes;
    case PipeType::Weapon:
      return kWeaponPipes;
    case PipeType::Normal:
      break;
  }
  return kNormalPipes;
}

// "Prefabs/Enemies/" + the race's name.
inline std::string EnemyFolder(EnemyRace race) { return "Prefabs/Enemies/" + std::string(EnumName(race)); }

}  // namespace pg::content_paths
