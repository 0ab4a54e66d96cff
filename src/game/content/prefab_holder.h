#pragma once
// PrefabHolder: loads every pipe, weapon and enemy template once at start-up and
// answers lookups by pipe type and edge, id, shooter kind, race and type, and the
// shop's random picks. A template is the inert object tree callers copy with
// Scene::Instantiate, plus the keys it was found by; templates live in the
// holder's scene and none is instantiated here. Lookups answer null for none.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "game/content/prefab_info.h"
#include "game/core/mono_singleton.h"

namespace pg {

class ComponentRegistry;
class ContentDatabase;
class GameObject;

template <class Info>
struct LoadedTemplate {
  const Info* info = nullptr;  // keys and data asset, owned by the content
  Ref<GameObject> object;      // the template to copy
};
using PipeTemplate = LoadedTemplate<PipePrefab>;
using WeaponTemplate = LoadedTemplate<WeaponPrefab>;
using EnemyTemplate = LoadedTemplate<EnemyPrefab>;

class PrefabHolder final : public MonoSingleton<PrefabHolder> {
 public:
  // Scene values, set before start-up. The content and the registry must outlive
  // the holder; the binders hand each building template its price data and each
  // enemy template its stats.
  const ContentDatabase* content = nullptr;
  const ComponentRegistry* components = nullptr;
  void (*bindBuildingTemplate)(GameObject& templateRoot, const BuildingPrefab& info) = nullptr;
  void (*bindEnemyTemplate)(GameObject& templateRoot, const EnemyPrefab& info) = nullptr;

  // Filled at start-up, in load order.
  std::map<PipeType, std::vector<const PipeTemplate*>> pipes;
  std::vector<std::pair<std::string, const WeaponTemplate*>> weapons;  // shooter kind -> template
  std::map<EnemyRace, std::vector<const EnemyTemplate*>> enemies;

  // The first pipe of the type with an opening on `location`; warns when the type
  // has no list.
  const PipeTemplate* GetPipe(PipeType pipeType, Enums::Location location) const;
  // The first Normal pipe with that ID.
  const PipeTemplate* GetSpecificPipe(std::string_view targetId) const;
  const std::vector<const PipeTemplate*>& GetAllPipes(PipeType type) const;
  // The template of the shooter's class; warns when there is none.
  const WeaponTemplate* GetWeapon(const Object& shooter) const;
  const WeaponTemplate* GetWeapon(std::string_view shooterKind) const;
  const WeaponTemplate* GetWeaponById(std::string_view id) const;
  // Uniformly among the templates whose weapon is one of the equipped cards.
  const WeaponTemplate* GetRandomWeapon(const std::vector<std::string>& equippedIds) const;
  const PipeTemplate* GetRandomPipe(PipeType type) const;
  // The first Weapon pipe with an opening on `edgeLocation`.
  const PipeTemplate* GetSpecificWeaponPipe(Enums::Location edgeLocation) const;
  // The first template of the race with that type; warns when the race has none.
  const EnemyTemplate* GetEnemy(EnemyRace race, EnemyType enemyType) const;

 protected:
  void OnInitialized() override;

 private:
  const WeaponTemplate* FindWeapon(std::string_view shooterKind) const;

  // Shared by copies of the holder, so the pointers above stay valid.
  struct Storage {
    std::deque<PipeTemplate> pipes;
    std::deque<WeaponTemplate> weapons;
    std::deque<EnemyTemplate> enemies;
  };
  std::shared_ptr<Storage> storage_ = std::make_shared<Storage>();
};

}  // namespace pg
