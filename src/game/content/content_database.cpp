/*
 * Finds the assets of one type by folder, turning the resource path into the same key that the
 * loader stored them under.
 */
#include "game/content/content_database.h"

#include "engine/content/resource_folders.h"

namespace pg {

template <class T>
const std::vector<const T*>& ContentDatabase::LoadAll(std::string_view resourcePath) const {
  // The result is a reference, so a folder without assets needs an empty list that outlives the
  // call.
  static const std::vector<const T*> kNone;
  const auto& byFolder = std::get<Shelf<T>>(shelves_).byFolder;
  auto it = byFolder.find(ResourceFolders::FolderOf(resourcePath));
  return it == byFolder.end() ? kNone : it->second;
}

// The template's body is visible only in this file, so a type used with LoadAll elsewhere needs an
// instantiation here to link.
template const std::vector<const WeaponDataSO*>& ContentDatabase::LoadAll(std::string_view) const;
template const std::vector<const PipePrefab*>& ContentDatabase::LoadAll(std::string_view) const;
template const std::vector<const WeaponPrefab*>& ContentDatabase::LoadAll(std::string_view) const;
template const std::vector<const EnemyPrefab*>& ContentDatabase::LoadAll(std::string_view) const;
template const std::vector<const ProjectilePrefab*>& ContentDatabase::LoadAll(std::string_view) const;
template const std::vector<const PipeDataSO*>& ContentDatabase::LoadAll(std::string_view) const;

}  // namespace pg
