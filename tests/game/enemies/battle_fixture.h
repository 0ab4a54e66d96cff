#pragma once
// BattleFixture: the controllers the waves and enemies report to, on a real
// engine, set up in their start-up order, with a wall line at y 0 and a wave
// controller at the origin whose spawn line is y 10, boss line y 11 and
// targetable line y 8. Enemy templates are built here, small and with the
// parameters the enemy drives, so a test chooses the stats it needs.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "engine/anim/animator.h"
#include "engine/content/enum_names.h"
#include "engine/log/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/haptics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/content/content_loader.h"
#include "game/content/enemy_data.h"
#include "game/content/level_data.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/content/wave_archetype.h"
#include "game/effects/sound_controller.h"
#include "game/effects/animation_trigger.h"
#include "game/enemies/armed_board.h"
#include "game/enemies/booked_shot.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/scene/content_scene.h"
#include "game/scene/game_scene.h"
#include "game/scene/particles_scene.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/screens/battle_content_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/particles_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg::test {

// A shot in flight, as the enemies see it.
struct FakeShot final : BookedShot {
  void Hit(Enemy* struck) {
    if (onProjectileHit) onProjectileHit(*this, struck);
  }
};

// The weapons side: a chosen fed stack total; counts the shooter stops.
struct FakeArmedBoard final : ArmedBoard {
  int fedStacks = 0;
  int stops = 0;
  int FedStackTotal() const override { return fedStacks; }
  void StopAllShooters() override { ++stops; }
};

// One group of a wave template.
inline EnemyGroupArchetype Group(std::vector<EnemyTypeWeight> entries, float delayBetween = 0, int batch = 1,
                                 float delayBefore = 0, float weight = 1) {
  EnemyGroupArchetype g;
  g.entries = std::move(entries);
  g.delayBetweenEnemies = delayBetween;
  g.numOfEnemiesSpawnAtTheSameTime = batch;
  g.delayBeforeGroup = delayBefore;
  g.weight = weight;
  return g;
}

class BattleFixture : public SceneFixture {
 protected:
  static constexpr float kSpawnY = 10;
  static constexpr float kBossSpawnY = 11;
  static constexpr float kTargetableY = 8;

  static const ContentDatabase& Content() { return testing::GameContent(); }

  void SetUp() override {
    haptics_ = std::make_unique<ScopedHapticsBackend>(haptics);
    Haptics::SetEnabled(true);
    GameObject& root = CreateInactive("Controllers");
    difficulty = &Add<DifficultyController>(root);
    AddContentControllers(scene, root, Content());
    order_.push_back(root.GetComponentInChildren<SOHolder>(true));
    prefabs = root.GetComponentInChildren<PrefabHolder>(true);
    order_.push_back(prefabs);
    sounds = &Add<SoundController>(root);
    sounds->recordRequests = true;
    bank = &Add<CurrencyController>(root);
    cards = &Add<CardController>(root);
    game = &AddGameFlow(scene, root);
    order_.push_back(game);
    panels = &Add<PanelController>(root);

    GameObject& wallObject = scene.CreateObject("WallController", &root);
    wall = &wallObject.AddComponent<WallController>();
    wallObject.AddComponent<HealthManager>().diesAtZero = true;
    wall->wallTargetTransform = &scene.CreateObject("WallLine", &wallObject);
    // The wall refuses to set up without a stage: one stage of one chunk.
    GameObject& stage = scene.CreateObject("Stage", &wallObject);
    scene.CreateObject("Chunk", &stage).AddComponent<SpriteRenderer>();
    wall->wallLevels = {&stage};
    order_.push_back(wall);

    GameObject& wavesObject = scene.CreateObject("EnemyWaveController", &root);
    waves = &wavesObject.AddComponent<EnemyWaveController>();
    waves->spawnRoot = &scene.CreateObject("Enemies", &wavesObject);
    waves->YSpawnTransform = Marker(wavesObject, "SpawnLine", kSpawnY);
    waves->bossYSpawnTransform = Marker(wavesObject, "BossSpawnLine", kBossSpawnY);
    waves->enemyBecomeTargetable = Marker(wavesObject, "TargetableLine", kTargetableY);
    waves->progressionCPStep = AnimationCurve::Linear(0, 0, 1, 0);
    waves->SetArmedBoard(&armed);
    order_.push_back(waves);

    hud = &scene.CreateObject("BattleContentPanel", &root).AddComponent<BattleContentPanel>();
    vfx = &AddVfxElementPool(scene, root);
    particles = &AddParticles(scene, root);

    root.SetActive(true);
    for (IInitializable* c : order_) c->Init();
    game->currentLevelIndex = 1;
  }

  void TearDown() override { haptics_.reset(); }

  // Puts exactly these cards in the deck, unlocking them, and sums their levels.
  void Equip(const std::vector<std::string>& ids) {
    for (const CardData& card : std::vector<CardData>(cards->GetWeaponCardsData()))
      cards->UnequipWeapon(card.id);
    for (size_t i = 0; i < ids.size(); ++i) {
      cards->UpdateWeaponCardData(ids[i], 1, 0, 0);
      cards->EquipWeapon(ids[i], static_cast<int>(i));
    }
  }
  void EquipCount(size_t count) {
    static const std::vector<std::string> kIds{"Pebble Popper", "Boomber", "Sizzle Beam", "Dagger Dancer"};
    Equip({kIds.begin(), kIds.begin() + static_cast<std::ptrdiff_t>(count)});
  }

  EnemyDataSO& Stats(int health, int healthGrowPerCP = 0, float moveSpeed = 0, float range = 1,
                     float attackInterval = 1) {
    EnemyDataSO& s = ownedStats_.emplace_back();
    s.health = health;
    s.healthGrowPerCP = healthGrowPerCP;
    s.moveSpeed = moveSpeed;
    s.range = range;
    s.attackInterval = attackInterval;
    return s;
  }

  // An enemy template: the enemy with its hit points, agent and collider, an aim
  // point, and a visual child with the relay and an animator of the enemy's
  // parameters.
  GameObject& EnemyTemplate(EnemyType type, const EnemyDataSO& stats, EnemyRace race = EnemyRace::Humans) {
    GameObject& t = scene.CreateTemplate(std::string(EnumName(type)));
    Enemy& e = t.AddComponent<Enemy>();
    e.race = race;
    e.type = type;
    e.stats = &stats;
    t.AddComponent<HealthManager>();
    t.AddComponent<NavAgent>().acceleration = 0;
    t.AddComponent<BoxCollider2D>();
    e.target = &scene.CreateTemplate("Target", &t);
    GameObject& visual = scene.CreateTemplate("Visual", &t);
    visual.AddComponent<AnimationTrigger>();
    visual.AddComponent<Animator>(EnemyAnimator());
    return t;
  }

  // Makes `templates` the race's only templates, as the registry would hold them.
  void UseTemplates(const std::vector<GameObject*>& templates, EnemyRace race = EnemyRace::Humans) {
    std::vector<const pg::EnemyTemplate*> list;
    for (GameObject* t : templates) {
      const Enemy& e = *t->GetComponent<Enemy>();
      const EnemyPrefab& info = ownedInfos_.emplace_back(EnemyPrefab{e.race, e.type, e.stats, nullptr});
      list.push_back(&ownedTemplates_.emplace_back(pg::EnemyTemplate{&info, t}));
    }
    prefabs->enemies[race] = list;
  }

  // A wave template of these groups.
  WaveArchetypeSO& Archetype(std::vector<EnemyGroupArchetype> groups) {
    WaveArchetypeSO& a = ownedArchetypes_.emplace_back();
    a.groups = std::move(groups);
    return a;
  }
  LevelDataSO& Level(std::vector<WaveInstanceData> waveList, EnemyRace race = EnemyRace::Humans) {
    LevelDataSO& l = ownedLevels_.emplace_back();
    l.enemyRace = race;
    l.waves = std::move(waveList);
    return l;
  }

  // Set up on `level` and start its next wave; returns once the first group is out.
  void StartWave(const LevelDataSO& level, bool setup = true) {
    if (setup) waves->Setup(&level);
    waves->StartSpawning();
    RunSeconds(3.05f);
  }

  // A copy of `t` set up at `at` without the wave controller (so no line makes it
  // targetable).
  Enemy& Spawn(const GameObject& t, Vec2 at, int cp = 1, int coins = 0) {
    Enemy& e = *scene.Instantiate(t).GetComponent<Enemy>();
    e.Init(at, nullptr, cp, coins);
    return e;
  }
  Enemy& Living(size_t i) { return *waves->active().at(i).get(); }
  // Hit that leaves no doubt.
  static void Kill(Enemy& e) { e.OnTakeDamage(1 << 20, Rarity::Common, {0, 1}, false, false); }
  float Now() { return engine.time().time(); }

  ScopedLogCapture log;
  RecordingHaptics haptics;
  FakeArmedBoard armed;
  DifficultyController* difficulty = nullptr;
  PrefabHolder* prefabs = nullptr;
  SoundController* sounds = nullptr;
  CurrencyController* bank = nullptr;
  CardController* cards = nullptr;
  GameController* game = nullptr;
  PanelController* panels = nullptr;
  WallController* wall = nullptr;
  EnemyWaveController* waves = nullptr;
  BattleContentPanel* hud = nullptr;
  // The damage numbers on show, oldest first while none was reused.
  std::vector<DamageParticle*> Numbers() const {
    return vfx->gameObject().GetComponentsInChildren<DamageParticle>();
  }
  VFXElementPool* vfx = nullptr;
  ParticlesController* particles = nullptr;

 private:
  template <class T>
  T& Add(GameObject& root) {
    T& c = scene.CreateObject(std::string(ShortTypeName(typeid(T))), &root).AddComponent<T>();
    order_.push_back(&c);
    return c;
  }
  Ref<GameObject> Marker(GameObject& parent, const char* name, float y) {
    GameObject& m = scene.CreateObject(name, &parent);
    m.transform().SetPosition({0, y, 0});
    return &m;
  }
  // One looping state; the parameters the enemy sets.
  static std::shared_ptr<const AnimatorController> EnemyAnimator() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
      auto c = std::make_shared<AnimatorController>();
      for (const char* name : {"Moving", "Attacking", "Stunned", "Died"})
        c->parameters.push_back({name, AnimParamType::Bool, 0});
      for (const char* name : {"Hit", "Attack", "Die", "Idle"})
        c->parameters.push_back({name, AnimParamType::Trigger, 0});
      auto clip = std::make_shared<AnimClip>();
      clip->name = "Idle";
      c->states.push_back({"Idle", clip, true, 1});
      return c;
    }();
    return controller;
  }

  std::unique_ptr<ScopedHapticsBackend> haptics_;
  std::vector<IInitializable*> order_;
  std::deque<EnemyDataSO> ownedStats_;
  std::deque<EnemyPrefab> ownedInfos_;
  std::deque<pg::EnemyTemplate> ownedTemplates_;
  std::deque<WaveArchetypeSO> ownedArchetypes_;
  std::deque<LevelDataSO> ownedLevels_;
};

}  // namespace pg::test
