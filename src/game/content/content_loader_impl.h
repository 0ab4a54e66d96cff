#pragma once
// Internal to the content loader: the loading pass and the per-kind readers.
// Include content_loader.h instead.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/content/json_reader.h"
#include "engine/content/resource_folders.h"
#include "game/content/content_loader.h"

namespace pg {

// Keeps the first error of each file.
class ContentErrorList {
 public:
  void Add(ContentError error);
  bool HasErrorIn(const std::string& file) const { return files_.count(file) > 0; }
  bool empty() const;
  std::vector<ContentError> Take() { return std::move(errors_); }

 private:
  std::vector<ContentError> errors_;
  std::set<std::string> files_;
};

class ContentLoader {
 public:
  explicit ContentLoader(std::filesystem::path root) : folders_(std::move(root)) {}
  ContentLoadResult Run();

 private:
  template <class T>
  using DataReader = void (ContentLoader::*)(const JsonReader&, T&);
  template <class T>
  using PrefabReader = void (ContentLoader::*)(const PrefabRecord&, T&);

  template <class T>
  void LoadDataFolder(std::string_view resourcePath, DataReader<T> read);
  template <class T>
  void LoadPrefabFolder(std::string_view resourcePath, PrefabReader<T> read);
  template <class T>
  void Store(const std::string& folder, const std::string& name, T asset);
  // The asset a name field refers to; null when that asset failed to load.
  template <class T>
  const T* Resolve(const JsonReader& nameField, std::string_view resourcePath) const;
  template <class T>
  void MarkFailed(const std::string& name) {
    failed_[std::type_index(typeid(T))].insert(name);
  }

  // Data assets (content_readers.cpp).
  void ReadRarity(const JsonReader& r, RaritySO& out);
  void ReadEnemyData(const JsonReader& r, EnemyDataSO& out);
  void ReadPipeData(const JsonReader& r, PipeDataSO& out);
  void ReadWeaponData(const JsonReader& r, WeaponDataSO& out);
  void ReadBoard(const JsonReader& r, BoardDataSO& out);
  void ReadArchetype(const JsonReader& r, WaveArchetypeSO& out);
  void ReadLevel(const JsonReader& r, LevelDataSO& out);
  void LoadLists();
  void LoadProjectilePools();

  // Templates (prefab_readers.cpp).
  void ReadPipePrefab(const PrefabRecord& record, PipePrefab& out);
  void ReadWeaponPrefab(const PrefabRecord& record, WeaponPrefab& out);
  void ReadEnemyPrefab(const PrefabRecord& record, EnemyPrefab& out);
  void ReadProjectilePrefab(const PrefabRecord& record, ProjectilePrefab& out);

  ResourceFolders folders_;
  std::unique_ptr<ContentDatabase> db_ = std::make_unique<ContentDatabase>();
  ContentErrorList errors_;
  std::map<std::type_index, std::set<std::string>> failed_;
  // Set when a reference named an asset that failed to load (its own error is
  // already reported): the file is read on for its own errors, then left out.
  mutable bool missingDependency_ = false;
  // What the folder being loaded holds, for the template readers.
  PipeType folderPipeType_ = PipeType::Normal;
  EnemyRace folderRace_ = EnemyRace::Humans;
};

template <class T>
const T* ContentLoader::Resolve(const JsonReader& nameField, std::string_view resourcePath) const {
  const std::string name = nameField.AsString();
  if (const T* found = db_->Find<T>(name)) return found;
  auto failed = failed_.find(std::type_index(typeid(T)));
  if (failed != failed_.end() && failed->second.count(name)) {
    missingDependency_ = true;
    return nullptr;
  }
  nameField.Fail("no asset '" + Clip(name) + "' in " + ResourceFolders::FolderOf(resourcePath));
}

// Cross-file rules over a loaded set (content_rules.cpp).
void CheckContentRules(const ContentDatabase& db, ContentErrorList& errors);

}  // namespace pg
