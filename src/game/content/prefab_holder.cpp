/*
 * Builds template objects from the content records at start-up and then serves lookups over them.
 * OnInitialized puts each template in a deque in storage_ and files a pointer to it under its pipe
 * type, shooter kind or race. The lookups scan those lists in load order, so the first match wins,
 * and they hand out the stored pointers without copying anything.
 */
#include "game/content/prefab_holder.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/content/prefab_factory.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/content/content_database.h"
#include "game/content/content_paths.h"

namespace pg {

// Without content or a component registry it logs an error and leaves the lists empty, so later
// lookups answer null. Both pointers and the two binders must therefore be set before this runs.
void PrefabHolder::OnInitialized() {
  if (!content) {
    TovLog::LogError("No content to load templates from", this);
    return;
  }
  if (!components) {
    TovLog::LogError("No component registry to build templates with", this);
    return;
  }
  Scene& scene = *gameObject().scene();
  const ComponentRegistry& registry = *components;
  // Collects the names of components without a factory across all the builds, so they are logged
  // once at the end and not per template.
  std::vector<std::string> unknown;
  auto build = [&](const PrefabRecord& record) {
    return Ref<GameObject>(BuildTemplate(scene, record, registry, &unknown));
  };
  // A building template carries its price data, as the registry resolved it.
  auto buildBuilding = [&](const BuildingPrefab& info) {
    Ref<GameObject> object = build(*info.record);
    // The binder is optional and runs only if the build gave an object. The template is stored
    // either way, so a caller can get an entry whose object is empty.
    if (GameObject* root = object.get(); root && bindBuildingTemplate) bindBuildingTemplate(*root, info);
    return object;
  };

  // pipes[type] creates the list even when the folder is empty, so after start-up GetPipe finds a
  // list for all three types and answers null without its warning.
  for (PipeType type : {PipeType::Init, PipeType::Normal, PipeType::Weapon}) {
    std::vector<const PipeTemplate*>& list = pipes[type];
    for (const PipePrefab* info : content->LoadAll<PipePrefab>(content_paths::PipeFolder(type))) {
      storage_->pipes.push_back({info, buildBuilding(*info)});
      // The address stays valid because push_back on a deque does not move existing elements; a
      // vector could reallocate and leave the earlier pointers dangling.
      list.push_back(&storage_->pipes.back());
    }
  }

  for (const WeaponPrefab* info : content->LoadAll<WeaponPrefab>(content_paths::kWeapons)) {
    // The loader already refuses a second template of one shooter kind.
    if (FindWeapon(info->shooterKind)) {
      TovLog::LogError("A weapon template of kind " + info->shooterKind + " is already registered", this);
      // Skips before buildBuilding is called, so a refused duplicate leaves no extra object in the
      // scene.
      continue;
    }
    storage_->weapons.push_back({info, buildBuilding(*info)});
    weapons.emplace_back(info->shooterKind, &storage_->weapons.back());
  }

  for (const auto& [race, raceName] : EnumNames<EnemyRace>::entries) {
    const std::string path = content_paths::EnemyFolder(race);
    const auto& found = content->LoadAll<EnemyPrefab>(path);
    if (found.empty()) {
      log::Warning(fmt::format("No enemies found for race: {0} at path: {1}", raceName, path));
      // A race without templates gets no map entry, which is what makes GetEnemy warn about it.
      continue;
    }
    std::vector<const EnemyTemplate*> list;
    for (const EnemyPrefab* info : found) {
      Ref<GameObject> object = build(*info->record);
      if (GameObject* root = object.get(); root && bindEnemyTemplate) bindEnemyTemplate(*root, *info);
      storage_->enemies.push_back({info, object});
      list.push_back(&storage_->enemies.back());
    }
    enemies[race] = std::move(list);
  }

  if (!unknown.empty()) {
    std::sort(unknown.begin(), unknown.end());
    log::Info("Template components without a factory yet, kept as data: " +
              fmt::format("{}", fmt::join(unknown, ", ")));
  }
}

const PipeTemplate* PrefabHolder::GetPipe(PipeType pipeType, Enums::Location location) const {
  auto it = pipes.find(pipeType);
  if (it == pipes.end()) {
    TovLog::LogWarning(fmt::format("Pipe {0} not found!", EnumName(pipeType)), this);
    return nullptr;
  }
  for (const PipeTemplate* t : it->second)
    if (t->info->EdgeLocationsIncludes(location)) return t;
  return nullptr;
}

const std::vector<const PipeTemplate*>& PrefabHolder::GetAllPipes(PipeType type) const {
  // Static, so the reference returned for an unknown type stays valid after the call.
  static const std::vector<const PipeTemplate*> kNone;
  auto it = pipes.find(type);
  return it == pipes.end() ? kNone : it->second;
}

const PipeTemplate* PrefabHolder::GetSpecificPipe(std::string_view targetId) const {
  for (const PipeTemplate* t : GetAllPipes(PipeType::Normal))
    if (t->info->ID == targetId) return t;
  return nullptr;
}

// Silent on a miss, so OnInitialized can use it to test for duplicates; the GetWeapon overloads
// add the warning.
const WeaponTemplate* PrefabHolder::FindWeapon(std::string_view shooterKind) const {
  for (const auto& [kind, t] : weapons)
    if (kind == shooterKind) return t;
  return nullptr;
}

const WeaponTemplate* PrefabHolder::GetWeapon(std::string_view shooterKind) const {
  const WeaponTemplate* t = FindWeapon(shooterKind);
  if (!t) TovLog::LogWarning(fmt::format("Weapon {0} not found!", shooterKind), this);
  return t;
}

const WeaponTemplate* PrefabHolder::GetWeapon(const Object& shooter) const {
  // The type name of the shooter object is the key, so a template is found only if its shooterKind
  // is spelled exactly like it.
  const std::string kind = shooter.TypeName();
  const WeaponTemplate* t = FindWeapon(kind);
  if (!t) TovLog::LogWarning(fmt::format("Weapon {0} not found!", shooter.name() + " (" + kind + ")"), this);
  return t;
}

const WeaponTemplate* PrefabHolder::GetWeaponById(std::string_view id) const {
  for (const auto& entry : weapons)
    if (entry.second->info->ID == id) return entry.second;
  return nullptr;
}

const WeaponTemplate* PrefabHolder::GetRandomWeapon(const std::vector<std::string>& equippedIds) const {
  if (equippedIds.empty() || weapons.empty()) return nullptr;
  // The set drops repeated ids, so equipping a card twice does not raise its odds: A, A and B with
  // one template each leave two choices. The ids are compared with the weapon data's id, not with
  // the template ID that GetWeaponById uses.
  const std::set<std::string, std::less<>> ids(equippedIds.begin(), equippedIds.end());
  std::vector<const WeaponTemplate*> offered;
  for (const auto& entry : weapons) {
    const WeaponDataSO* data = entry.second->info->weaponData();
    if (data && ids.count(data->id)) offered.push_back(entry.second);
  }
  if (offered.empty()) return nullptr;
  // Range gets the list size as its upper bound and must leave it out: three offers give index 0,
  // 1 or 2. The empty cases return earlier, so they draw no random number.
  return offered[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(offered.size())))];
}

const PipeTemplate* PrefabHolder::GetRandomPipe(PipeType type) const {
  const auto& list = GetAllPipes(type);
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(list.size())))];
}

const PipeTemplate* PrefabHolder::GetSpecificWeaponPipe(Enums::Location edgeLocation) const {
  for (const PipeTemplate* t : GetAllPipes(PipeType::Weapon))
    if (t->info->EdgeLocationsIncludes(edgeLocation)) return t;
  return nullptr;
}

const EnemyTemplate* PrefabHolder::GetEnemy(EnemyRace race, EnemyType enemyType) const {
  auto it = enemies.find(race);
  if (it == enemies.end() || it->second.empty()) {
    log::Warning(fmt::format("No enemies found for race: {0}", EnumName(race)));
    return nullptr;
  }
  for (const EnemyTemplate* t : it->second)
    if (t->info->type == enemyType) return t;
  // The race has templates but none of this type; unlike a race with no templates, this gives null
  // without a warning.
  return nullptr;
}

}  // namespace pg
