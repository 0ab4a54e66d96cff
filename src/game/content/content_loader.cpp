/*
 * Runs one loading pass over the assets folder and fills a ContentDatabase kind by kind.
 * LoadDataFolder and LoadPrefabFolder parse each file, pass it to a reader method and hand the
 * result to Store. A ContentError ends only its own file and goes to errors_, while a reference to
 * a failed asset raises missingDependency_, which leaves the file out without an error. References
 * are resolved against what is already stored, so the order of calls in Run matters. Run moves the
 * database out at the end, so a loader serves for one pass.
 */
#include "game/content/content_loader.h"

#include "game/content/content_loader_impl.h"
#include "game/content/content_paths.h"

namespace pg {

bool ContentErrorList::empty() const { return errors_.empty(); }

void ContentErrorList::Add(ContentError error) {
  // insert reports false for a file that is already in the set, so its later errors are dropped.
  if (!files_.insert(error.file()).second) return;
  errors_.push_back(std::move(error));
}

template <class T>
void ContentLoader::Store(const std::string& folder, const std::string& name, T asset) {
  auto& shelf = std::get<ContentDatabase::Shelf<T>>(db_->shelves_);
  // A deque keeps its elements in place when it grows at the end, so the pointers held by the
  // three indexes stay valid.
  shelf.items.push_back(std::move(asset));
  const T* stored = &shelf.items.back();
  shelf.all.push_back(stored);
  shelf.byName.emplace(name, stored);
  shelf.byFolder[folder].push_back(stored);
}

template <class T>
void ContentLoader::LoadDataFolder(std::string_view resourcePath, DataReader<T> read) {
  const std::string folder = ResourceFolders::FolderOf(resourcePath);
  for (const std::filesystem::path& path : folders_.List(resourcePath, ".json")) {
    const std::string file = folders_.Relative(path);
    const std::string name = path.stem().string();
    ++db_->fileCount_;
    missingDependency_ = false;
    try {
      const nlohmann::json document = ParseJsonText(ReadTextFile(path, file), file);
      T asset;
      asset.name = name;
      const JsonReader reader(document, file);
      (this->*read)(reader, asset);
      // Must follow the reader, since only then is it known which fields went unread.
      reader.RejectUnread();
      // The name is marked as failed although this file has no error of its own, so that assets
      // referring to it are left out in turn.
      if (missingDependency_)
        MarkFailed<T>(name);
      else
        Store(folder, name, std::move(asset));
    } catch (const ContentError& e) {
      errors_.Add(e);
      MarkFailed<T>(name);
    }
  }
}

template <class T>
void ContentLoader::LoadPrefabFolder(std::string_view resourcePath, PrefabReader<T> read) {
  const std::string folder = ResourceFolders::FolderOf(resourcePath);
  for (const std::filesystem::path& path : folders_.List(resourcePath, ".json")) {
    const std::string file = folders_.Relative(path);
    ++db_->fileCount_;
    missingDependency_ = false;
    try {
      const nlohmann::json document = ParseJsonText(ReadTextFile(path, file), file);
      // The record is parsed straight into its final place, so that info can point at it once the
      // reader has accepted it.
      db_->records_.push_back(ParsePrefab(document, file, path.stem().string()));
      T info;
      try {
        (this->*read)(db_->records_.back(), info);
      } catch (...) {
        // Any exception takes the record out again, so a refused template leaves nothing in
        // records_; the outer catch then notes a ContentError.
        db_->records_.pop_back();
        throw;
      }
      if (missingDependency_) {
        db_->records_.pop_back();
        continue;
      }
      info.record = &db_->records_.back();
      db_->recordList_.push_back(info.record);
      // Templates are found by their path: names repeat across folders.
      Store(folder, folder + "/" + path.stem().string(), std::move(info));
    } catch (const ContentError& e) {
      errors_.Add(e);
    }
  }
}

ContentLoadResult ContentLoader::Run() {
  using namespace content_paths;
  // Dependencies first: a reference can only name an asset of an earlier kind.
  LoadDataFolder<RaritySO>(kRarityData, &ContentLoader::ReadRarity);
  LoadDataFolder<EnemyDataSO>(kEnemyData, &ContentLoader::ReadEnemyData);
  LoadDataFolder<PipeDataSO>(kPipeData, &ContentLoader::ReadPipeData);
  LoadDataFolder<WeaponDataSO>(kWeaponData, &ContentLoader::ReadWeaponData);
  LoadDataFolder<BoardDataSO>(kBoardData, &ContentLoader::ReadBoard);
  LoadDataFolder<WaveArchetypeSO>(kWaveArchetypes, &ContentLoader::ReadArchetype);
  LoadDataFolder<LevelDataSO>(kLevelData, &ContentLoader::ReadLevel);
  LoadLists();
  for (PipeType type : {PipeType::Init, PipeType::Normal, PipeType::Weapon}) {
    // Template readers receive only the record, so the folder's type has to be set before its
    // files are read.
    folderPipeType_ = type;
    LoadPrefabFolder<PipePrefab>(PipeFolder(type), &ContentLoader::ReadPipePrefab);
  }
  LoadPrefabFolder<WeaponPrefab>(kWeapons, &ContentLoader::ReadWeaponPrefab);
  for (const auto& entry : EnumNames<EnemyRace>::entries) {
    folderRace_ = entry.first;
    LoadPrefabFolder<EnemyPrefab>(EnemyFolder(entry.first), &ContentLoader::ReadEnemyPrefab);
  }
  LoadPrefabFolder<ProjectilePrefab>(kProjectiles, &ContentLoader::ReadProjectilePrefab);
  LoadProjectilePools();

  // The set's rules would only echo a bad file's error as a missing piece.
  if (errors_.empty()) CheckContentRules(*db_, errors_);
  return {std::move(db_), errors_.Take()};
}

ContentLoadResult LoadContent(const std::filesystem::path& assetsRoot) {
  return ContentLoader(assetsRoot).Run();
}

}  // namespace pg
