// Lookups of the template and data registries over the shipped content.
#include <gtest/gtest.h>

#include <memory>

#include "common/content_fixture.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/scene/content_scene.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/core/initialization_controller.h"
#include "game/scene/startup_order.h"

namespace pg {
namespace {

using pg::testing::GameContent;

// Hands out scripted integers and records the exclusive maximum it was asked for.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
  using Random::Range;
  // The lower bound is ignored and scripted values are returned unchecked, so the script must fit
  // the range itself. at() throws once the script is used up, which makes an unplanned draw fail
  // the test. The using line above keeps the base's float overload visible, which this override
  // would hide.
  int Range(int, int max) override {
    lastMax = max;
    return values_.at(next_++);
  }
  int lastMax = -1;

 private:
  std::vector<int> values_;
  size_t next_ = 0;
};

class RegistriesTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so engine and scene exist. Init registers the templates
  // and has to come before a lookup.
  RegistriesTest() {
    holder = &AddPrefabHolder(scene, scene.CreateObject("Controllers"), GameContent());
    holder->Init();
  }
  // The reference is taken before the pointer is moved; moving a unique_ptr leaves the object
  // where it is. From then on the engine owns the generator, so use the reference only while the
  // engine keeps it.
  ScriptedRandom& Script(std::vector<int> values) {
    auto random = std::make_unique<ScriptedRandom>(std::move(values));
    ScriptedRandom& ref = *random;
    engine.SetRandom(std::move(random));
    return ref;
  }

  // Members are built from top to bottom and destroyed in reverse: the capture opens before the
  // engine starts and closes after it is gone, and scene needs engine to exist already.
  ScopedLogCapture log;
  Engine engine;
  Scene& scene = engine.CreateScene("game");
  PrefabHolder* holder = nullptr;
};

TEST_F(RegistriesTest, PipesByTypeEdgeAndId) {
  using L = Enums::Location;
  for (L side : {L::Bottom, L::Left, L::Top, L::Right})
    EXPECT_EQ(holder->GetPipe(PipeType::Init, side)->info->ID, "Pipe_Init_" + std::string(EnumName(side)));
  EXPECT_EQ(holder->GetSpecificWeaponPipe(L::Right)->info->ID, "Pipe_Straight_Left-Right_Weapon");
  EXPECT_EQ(holder->GetSpecificWeaponPipe(L::Top)->info->ID, "Pipe_Straight_Bottom-Top_Weapon");
  ASSERT_NE(holder->GetSpecificPipe("Pipe_Round_Bottom-Left_Normal"), nullptr);
  EXPECT_EQ(holder->GetSpecificPipe("Pipe_Straight_Left-Right_Weapon"), nullptr);  // not a Normal pipe
  // Every "first" follows the file-name order of the folder.
  const auto& normal = holder->GetAllPipes(PipeType::Normal);
  ASSERT_EQ(normal.size(), 6u);
  EXPECT_EQ(normal.front()->info->ID, "Pipe_Round_Bottom-Left_Normal");
  EXPECT_EQ(holder->GetPipe(PipeType::Normal, L::Left)->info->ID, "Pipe_Round_Bottom-Left_Normal");
}

// The name is what counts: GetWeapon has to match the class to the text "LaserShooter" that the
// Sizzle Beam template holds as its shooterKind.
struct LaserShooter : ComponentOf<LaserShooter> {};  // stands in for the real shooter class

TEST_F(RegistriesTest, WeaponsByShooterAndId) {
  EXPECT_EQ(holder->GetWeaponById("Sizzle Beam")->info->shooterKind, "LaserShooter");
  EXPECT_EQ(holder->GetWeapon("BombCannonShooter")->info->ID, "Boomber");
  GameObject& shooterObject = scene.CreateObject("Beam");
  EXPECT_EQ(holder->GetWeapon(shooterObject.AddComponent<LaserShooter>())->info->ID, "Sizzle Beam");
  EXPECT_EQ(holder->GetWeaponById("pebble popper"), nullptr);  // ids are exact
  EXPECT_EQ(holder->GetWeapon("CrossbowShooter"), nullptr);
  EXPECT_TRUE(log.sink().Contains("[PrefabHolder] Warning: Weapon CrossbowShooter not found!"));
}

TEST_F(RegistriesTest, RandomWeaponOnlyAmongEquippedCards) {
  const std::vector<std::string> equipped = {"Pebble Popper", "Boomber"};
  // In registration (file) order the two are boomber.json, then pebble_popper.json.
  ScriptedRandom& random = Script({1, 0});
  EXPECT_EQ(holder->GetRandomWeapon(equipped)->info->ID, "Pebble Popper");
  // Two, not all seven weapons: the draw is among the equipped ones only.
  EXPECT_EQ(random.lastMax, 2);
  EXPECT_EQ(holder->GetRandomWeapon(equipped)->info->ID, "Boomber");

  // Both scripted values are spent by now, so a draw for an empty list of candidates would throw;
  // null has to come back without asking the generator.
  EXPECT_EQ(holder->GetRandomWeapon({}), nullptr);
  EXPECT_EQ(holder->GetRandomWeapon({"Unknown Gun"}), nullptr);
}

TEST_F(RegistriesTest, RandomPipeOfAType) {
  // Index 1 is the second weapon pipe by file name, after Pipe_Straight_Bottom-Top_Weapon.
  ScriptedRandom& random = Script({1});
  EXPECT_EQ(holder->GetRandomPipe(PipeType::Weapon)->info->ID, "Pipe_Straight_Left-Right_Weapon");
  EXPECT_EQ(random.lastMax, 2);
}

TEST_F(RegistriesTest, EnemiesByRaceAndType) {
  EXPECT_EQ(holder->GetEnemy(EnemyRace::Orcs, EnemyType::Kamikaze)->info->stats->name, "orcs_kamikaze");
  EXPECT_EQ(holder->GetEnemy(EnemyRace::Humans, EnemyType::Kamikaze), nullptr);
  // A race that has templates but lacks this type answers null quietly; the warning is for a race
  // with none at all.
  EXPECT_FALSE(log.sink().Contains("No enemies found"));
}

TEST_F(RegistriesTest, TemplatesAreInertCopiesOfTheAuthoredTree) {
  const WeaponTemplate* pebble = holder->GetWeaponById("Pebble Popper");
  ASSERT_TRUE(pebble->object);
  EXPECT_TRUE(pebble->object->isTemplate());
  EXPECT_EQ(pebble->object->name(), "Pebble Popper");
  EXPECT_EQ(scene.FindObjectOfType<Transform>(), nullptr);  // (searches never see templates)
  GameObject& copy = scene.Instantiate(*pebble->object);
  EXPECT_FALSE(copy.isTemplate());
  EXPECT_NE(scene.Find("Muzzle"), nullptr);
  EXPECT_TRUE(log.sink().Contains("PrefabHolder initialization successful!"));
}

TEST(PrefabHolderTest, ARaceWithoutTemplatesWarnsAndAnswersNone) {
  pg::testing::ScratchAssets assets;
  assets.Remove("prefabs/enemies/skeletons");
  // The load gives errors here, yet its content is used below: the test relies on LoadContent
  // filling it in despite them.
  const ContentLoadResult content = LoadContent(assets.root());  // levels of the race now fail the set rules
  ScopedLogCapture log;
  Engine engine;
  Scene& scene = engine.CreateScene("game");
  PrefabHolder& holder = AddPrefabHolder(scene, scene.CreateObject("Controllers"), *content.content);
  holder.Init();
  EXPECT_TRUE(log.sink().Contains("No enemies found for race: Skeletons at path: Prefabs/Enemies/Skeletons"));
  EXPECT_EQ(holder.GetEnemy(EnemyRace::Skeletons, EnemyType::Melee), nullptr);
  EXPECT_TRUE(log.sink().Contains("No enemies found for race: Skeletons"));
  EXPECT_NE(holder.GetEnemy(EnemyRace::Cyclopes, EnemyType::Melee), nullptr);
}

TEST(SOHolderTest, WeaponDataInCardOrderAndById) {
  Engine engine;
  SOHolder& holder = engine.CreateScene("game").CreateObject("Controllers").AddComponent<SOHolder>();
  // List and content are set before Init. This list has the order of the cards, with Pebble Popper
  // first.
  holder.weaponDataObjects = GameContent().weaponDataObjects();
  holder.content = &GameContent();
  holder.Init();
  EXPECT_EQ(holder.GetWeaponDataObjects().front()->id, "Pebble Popper");
  EXPECT_EQ(holder.GetWeaponDataSO("Boomber")->name, "boomber");
  EXPECT_EQ(holder.GetWeaponDataSO(""), nullptr);
  // "boomber" is the name, "Boomber" the id; the lookup goes by id alone and is case-sensitive.
  EXPECT_EQ(holder.GetWeaponDataSO("boomber"), nullptr);
  holder.LoadWeaponDataObjects();  // the folder, in file order
  EXPECT_EQ(holder.GetWeaponDataObjects().front()->id, "Boomber");
  // Seven shows that the reload replaced the list instead of adding to it.
  EXPECT_EQ(holder.GetWeaponDataObjects().size(), 7u);
}

TEST(ContentStartUpTest, BothRegistriesReportTheirSetUpInOrder) {
  ScopedLogCapture log;
  Engine engine;
  Scene& scene = engine.CreateScene("game");
  GameObject& root = scene.CreateObject("Start-up");
  UseGameStartup(root.AddComponent<InitializationController>());
  AddContentControllers(scene, root, GameContent());
  // The start-up order and both controllers have to be in place before this first frame.
  engine.Frame(1.0f / 60);
  const auto lines = log.sink().PlainMessages();
  auto at = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  // Checked first because a missing line gives end(), which compares as later than each found line
  // and could let the order check pass.
  ASSERT_NE(at("SOHolder initialization successful!"), lines.end());
  ASSERT_NE(at("PrefabHolder initialization successful!"), lines.end());
  EXPECT_LT(at("SOHolder initialization successful!"), at("PrefabHolder initialization successful!"));
  EXPECT_NE(PrefabHolder::Instance()->GetWeaponById("Boomber"), nullptr);
}

}  // namespace
}  // namespace pg
