// Draws a wave of each race on the grass field, every type of the race walking,
// from the shipped templates and clips, and checks that each enemy draws its body.
// With PG_SCREENSHOT_DIR set it writes enemies-<race>.png there (race in lower case).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/content/prefab_factory.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/service/current_services.h"
#include "game/content/content_database.h"
#include "game/scene/game_animation.h"
#include "game/scene/game_components.h"

namespace pg {
namespace {

// Where each type stands in the wave: bosses at the back, tanks and ranged behind
// the melee line, kamikazes running ahead.
struct Slot {
  EnemyType type;
  std::vector<Vec2> at;
};
const std::vector<Slot> kWave = {
    {EnemyType::BossMelee, {{-1.4f, 13.4f}}},
    {EnemyType::BossRanged, {{1.6f, 13.6f}}},
    {EnemyType::RangedTank, {{-4.2f, 12.6f}, {4.4f, 12.8f}}},
    {EnemyType::MeleeTank, {{-2.2f, 11.6f}, {2.4f, 11.4f}}},
    {EnemyType::Ranged, {{-5.2f, 11.0f}, {-0.2f, 11.9f}, {5.4f, 10.8f}}},
    {EnemyType::Melee, {{-4.6f, 9.3f}, {-2.0f, 8.9f}, {0.6f, 9.4f}, {3.2f, 9.0f}, {5.6f, 9.2f}}},
    {EnemyType::Kamikaze, {{-1.0f, 7.6f}, {2.0f, 7.4f}}},
};

class EnemyViewGl : public test::GlFixture, public ::testing::WithParamInterface<EnemyRace> {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    RegisterGameAnimOperations(GetService<AnimatorSystem>().operations());
    scene = &engine->CreateScene("Game");
    AddMainCamera(*scene, {0, 5.0f}, 14.8f,
                  {0.42f, 0.62f, 0.33f, 1});  // grass, the field as the game shows it on a phone
  }

  // The template's visual subtree at a point of the field, walking.
  Animator* Place(const EnemyPrefab& info, Vec2 at) {
    GameObject& root = BuildTemplate(*scene, *info.record, GameComponents());
    BindTemplateAnimators(root, info.animators);
    const GameObject* visual = PrefabContext(root).Find("Visual");
    if (!visual) return nullptr;
    GameObject& copy = scene->Instantiate(*visual);
    copy.transform().SetPosition({at.x, at.y, 0});
    Animator* animator = copy.GetComponentInChildren<Animator>();
    if (animator) animator->SetBool("Moving", true);
    return animator;
  }

  // The band of the frame over the wave (world y 6 to 16).
  void Save(const std::string& name) { SaveScreenshot(name, 16.0f, 6.0f); }

  ScopedLogCapture quiet;
  Scene* scene = nullptr;
};

const test::Rgb kField{107, 158, 84};

TEST_P(EnemyViewGl, AWaveOfTheRaceWalksOnTheField) {
  const EnemyRace race = GetParam();
  std::vector<Vec2> bodies;
  for (const Slot& slot : kWave) {
    const EnemyPrefab* info = nullptr;
    for (const EnemyPrefab* e : testing::GameContent().All<EnemyPrefab>())
      if (e->race == race && e->type == slot.type) info = e;
    if (!info) continue;
    for (Vec2 at : slot.at) {
      ASSERT_NE(Place(*info, at), nullptr) << info->record->file;
      bodies.push_back(at);
      RenderFrame();  // each starts its walk a frame later than the one before
    }
  }
  for (int i = 0; i < 20; ++i) RenderFrame();
  for (Vec2 at : bodies)
    EXPECT_FALSE(test::Near(PixelAtWorld({at.x, at.y + 0.5f}), kField, 20))
        << "a body at " << at.x << ", " << at.y;
  std::string name(EnumName(race));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  Save("enemies-" + name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Races, EnemyViewGl,
                         ::testing::Values(EnemyRace::Humans, EnemyRace::Orcs, EnemyRace::Cyclopes,
                                           EnemyRace::Skeletons),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace pg
