// The shipped content makes a real game: it loads without errors, the tutorial
// level fits the tutorials, levels rise and every weapon kind and race appears.
#include <gtest/gtest.h>

#include <set>

#include "common/content_fixture.h"
#include "game/content/projectile_kinds.h"
#include "game/content/content_paths.h"
#include "game/content/shooter_kinds.h"

namespace pg {
namespace {

using pg::testing::GameContent;

TEST(ContentSetTest, LoadsWithoutErrors) {
  const ContentLoadResult result = LoadContent(PG_ASSETS_DIR);
  for (const ContentError& e : result.errors) ADD_FAILURE() << e.what();
  EXPECT_EQ(result.content->prefabRecords().size(), result.content->All<PipePrefab>().size() +
                                                        result.content->All<WeaponPrefab>().size() +
                                                        result.content->All<EnemyPrefab>().size() +
                                                        result.content->All<ProjectilePrefab>().size());
  // The pool has a template for every projectile kind.
  EXPECT_EQ(result.content->projectilePools().size(), kProjectileKinds.size());
}

bool OnlyMelee(const WaveArchetypeSO& a) {
  for (const EnemyGroupArchetype& g : a.groups)
    for (const EnemyTypeWeight& e : g.entries)
      if (e.enemyType != EnemyType::Melee) return false;
  return true;
}

TEST(ContentSetTest, TutorialLevelHasThreeWavesTheFirstTwoEasy) {
  const LevelDataSO& tutorial = *GameContent().levels().at(0);
  ASSERT_EQ(tutorial.waves.size(), 3u);
  for (int w : {0, 1}) {
    EXPECT_TRUE(OnlyMelee(*tutorial.waves[static_cast<size_t>(w)].archetype)) << "wave " << w;
    EXPECT_LE(tutorial.waves[static_cast<size_t>(w)].totalEnemies, 5) << "wave " << w;
  }
  EXPECT_FALSE(tutorial.IncludesBoss());
  const BoardDataSO& board = *tutorial.boardData;
  EXPECT_EQ(board.Width, 5);
  EXPECT_GE(board.Height, 4);
  EXPECT_EQ(board.cells.at(5), BoardCellType::Init);
  EXPECT_EQ(board.waterExitLocation, Enums::Location::Right);
}

TEST(ContentSetTest, LevelsRiseAndEveryRaceAppears) {
  const auto& levels = GameContent().levels();
  ASSERT_GE(levels.size(), 12u);
  std::set<EnemyRace> races;
  int bossLevels = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    races.insert(levels[i]->enemyRace);
    bossLevels += levels[i]->IncludesBoss();
    if (i == 0) continue;
    EXPECT_GE(levels[i]->waves.size(), levels[i - 1]->waves.size()) << "level " << i;
    EXPECT_GT(levels[i]->TotalEnemies(), levels[i - 1]->TotalEnemies()) << "level " << i;
  }
  EXPECT_EQ(races.size(), EnumNames<EnemyRace>::entries.size());
  EXPECT_GE(bossLevels, static_cast<int>(levels.size()) / 2);
}

TEST(ContentSetTest, EveryShooterKindHasOneWeapon) {
  std::set<std::string> kinds;
  for (const WeaponPrefab* w : GameContent().All<WeaponPrefab>()) kinds.insert(w->shooterKind);
  EXPECT_EQ(kinds.size(), kShooterKinds.size());
  EXPECT_EQ(GameContent().weaponDataObjects().size(), kShooterKinds.size());
}

TEST(ContentSetTest, TutorialPiecesAndOneRerollFitTheStartingCoins) {
  constexpr int kStartingCoins = 100;
  constexpr int kFirstReroll = 5;
  const ContentDatabase& db = GameContent();
  auto pipeCost = [&](const char* id) {
    for (const PipePrefab* p : db.All<PipePrefab>())
      if (p->ID == id) return p->buildingData->cost;
    ADD_FAILURE() << "no pipe " << id;
    return 0;
  };
  auto weaponCost = [&](const char* id) {
    for (const WeaponPrefab* w : db.All<WeaponPrefab>())
      if (w->ID == id) return w->buildingData->cost;
    ADD_FAILURE() << "no weapon " << id;
    return 0;
  };
  // The learn-basics tutorial buys a weapon pipe by the source, "Pebble Popper" and a
  // corner pipe, rerolls, then buys "Boomber" and a second corner pipe.
  const int learnBasics = pipeCost("Pipe_Straight_Left-Right_Weapon") + weaponCost("Pebble Popper") +
                          pipeCost("Pipe_Round_Left-Top_Normal") + kFirstReroll + weaponCost("Boomber") +
                          pipeCost("Pipe_Round_Bottom-Left_Normal");
  EXPECT_LE(learnBasics, kStartingCoins);
  // The merge tutorials then buy two "Pebble Popper", two weapon pipes and a reroll,
  // then a "Pebble Popper" and a "Boomber": affordable from what is left even
  // before any enemy pays.
  const int firstMerge = 2 * weaponCost("Pebble Popper") + pipeCost("Pipe_Straight_Bottom-Top_Weapon") +
                         kFirstReroll + pipeCost("Pipe_Straight_Left-Right_Weapon");
  const int secondMerge = weaponCost("Pebble Popper") + weaponCost("Boomber");
  EXPECT_LE(learnBasics + firstMerge + secondMerge, kStartingCoins);
}

TEST(ContentSetTest, RaritiesAreInStackOrder) {
  const auto& rarities = GameContent().rarities();
  ASSERT_EQ(rarities.size(), 6u);
  for (size_t i = 0; i < rarities.size(); ++i) EXPECT_EQ(static_cast<size_t>(rarities[i]->rarity), i);
}

}  // namespace
}  // namespace pg
