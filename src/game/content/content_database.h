#pragma once
// ContentDatabase: every authored data asset and template record of the game,
// loaded once from the assets folder (LoadContent) and read-only afterwards. It
// owns what it loaded: pointers it hands out stay valid while it lives, so it must
// outlive the scenes and controllers that use them.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/content/prefab_record.h"
#include "game/content/board_data.h"
#include "game/content/building_data.h"
#include "game/content/enemy_data.h"
#include "game/content/level_data.h"
#include "game/content/prefab_info.h"
#include "game/content/rarity_data.h"
#include "game/content/wave_archetype.h"

namespace pg {

class ContentDatabase {
 public:
  ContentDatabase() = default;
  ContentDatabase(const ContentDatabase&) = delete;
  ContentDatabase& operator=(const ContentDatabase&) = delete;

  // An asset by its name (the file name without extension); null when absent.
  // T is one of the ...SO types or PipePrefab, WeaponPrefab, EnemyPrefab, ProjectilePrefab.
  template <class T>
  const T* Find(std::string_view name) const {
    const auto& byName = std::get<Shelf<T>>(shelves_).byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
  // Every asset of type T in a resource folder ("Prefabs/Pipes/Init",
  // "Data/Weapon Data"), in file-name order; empty for a folder without any.
  template <class T>
  const std::vector<const T*>& LoadAll(std::string_view resourcePath) const;
  // Every loaded asset of type T, folder by folder in file-name order.
  template <class T>
  const std::vector<const T*>& All() const {
    return std::get<Shelf<T>>(shelves_).all;
  }

  // The authored lists of the scene: the level list in play order, the weapon
  // data in card order, the rarities in rarity order.
  const std::vector<const LevelDataSO*>& levels() const { return levels_; }
  const std::vector<const WeaponDataSO*>& weaponDataObjects() const { return weaponDataObjects_; }
  const std::vector<const RaritySO*>& rarities() const { return rarities_; }
  // The projectile pool's list, one entry per projectile kind, in file order.
  const std::vector<ProjectilePoolEntry>& projectilePools() const { return projectilePools_; }

  const std::vector<const PrefabRecord*>& prefabRecords() const { return recordList_; }
  size_t fileCount() const { return fileCount_; }

 private:
  friend class ContentLoader;

  template <class T>
  struct Shelf {
    std::deque<T> items;
    std::vector<const T*> all;
    std::map<std::string, const T*, std::less<>> byName;
    std::map<std::string, std::vector<const T*>, std::less<>> byFolder;  // key: folder below the root
  };

  std::tuple<Shelf<RaritySO>, Shelf<EnemyDataSO>, Shelf<PipeDataSO>, Shelf<WeaponDataSO>, Shelf<BoardDataSO>,
             Shelf<WaveArchetypeSO>, Shelf<LevelDataSO>, Shelf<PipePrefab>, Shelf<WeaponPrefab>,
             Shelf<EnemyPrefab>, Shelf<ProjectilePrefab>>
      shelves_;
  std::deque<PrefabRecord> records_;
  std::vector<const PrefabRecord*> recordList_;
  std::vector<const LevelDataSO*> levels_;
  std::vector<const WeaponDataSO*> weaponDataObjects_;
  std::vector<const RaritySO*> rarities_;
  std::vector<ProjectilePoolEntry> projectilePools_;
  size_t fileCount_ = 0;
};

}  // namespace pg
