// Rules of the data assets themselves: boss checks, board resizing, damage and
// attack speed.
#include <gtest/gtest.h>

#include "game/content/board_data.h"
#include "game/content/building_data.h"
#include "game/content/enemy_data.h"
#include "game/content/level_data.h"

namespace pg {
namespace {

// A one-group template whose entries are these types and weights.
WaveArchetypeSO OneGroup(std::vector<EnemyTypeWeight> entries) {
  WaveArchetypeSO a;
  // By position: weight 1, no delay before the group, 0.2 between enemies, one enemy at a time. A
  // single group gets the whole wave, so the entries alone decide the boss count.
  a.groups.push_back({1, 0, 0.2f, 1, std::move(entries)});
  return a;
}

TEST(LevelDataTest, BossSetupWantsExactlyOneBossInTheLastWave) {
  const WaveArchetypeSO horde = OneGroup({{EnemyType::Melee, 1}});
  // The boss entry takes what Melee leaves: 1 of 6 (Melee 4.8 -> 5), 2 of 9 (7.2 -> 7).
  const WaveArchetypeSO boss = OneGroup({{EnemyType::Melee, 0.8f}, {EnemyType::BossMelee, 0.2f}});
  // The boss entry rounds to 0 and Melee, being last, takes all 5. IncludesBoss still says true,
  // since the entry exists, while the setup check counts bosses that really spawn.
  const WaveArchetypeSO idleBoss = OneGroup({{EnemyType::BossRanged, 0}, {EnemyType::Melee, 1}});

  struct Case {
    const char* what;
    std::vector<WaveInstanceData> waves;
    bool includesBoss;
    const char* error;  // "" when valid
  };
  const Case cases[] = {
      {"one boss last", {{&horde, 4}, {&boss, 6}}, true, ""},
      {"boss earlier too", {{&boss, 6}, {&boss, 6}}, true, "Boss found outside last wave."},
      {"two bosses last", {{&horde, 4}, {&boss, 9}}, true, "Exactly one boss must be in the final wave."},
      {"weight-0 boss", {{&horde, 4}, {&idleBoss, 5}}, true, "Exactly one boss must be in the final wave."},
      {"no boss", {{&horde, 4}, {&horde, 5}}, false, "Exactly one boss must be in the final wave."},
      {"waves without template are skipped", {{nullptr, 3}, {&boss, 6}}, true, ""},
  };
  for (const Case& c : cases) {
    LevelDataSO level;
    level.waves = c.waves;
    // HasValidBossSetup has to clear the text on success: valid rows expect "" and would otherwise
    // still see this.
    std::string error = "stale";
    EXPECT_EQ(level.IncludesBoss(), c.includesBoss) << c.what;
    EXPECT_EQ(level.HasValidBossSetup(error), std::string(c.error).empty()) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

TEST(BoardDataTest, ResizingKeepsTheFlatArrayAndFillsWithNormal) {
  BoardDataSO board;
  board.OnValidate();  // a fresh asset gets 4 x 4 Normal cells
  ASSERT_EQ(board.cells.size(), 16u);
  // None in cells 0-8 and Init in 9-15 tell a flat cut from a cut by rows and columns: the 3 x 3
  // corner of a 4 x 4 board would include cells 9 and 10.
  for (size_t i = 0; i < 16; ++i) board.cells[i] = i < 9 ? BoardCellType::None : BoardCellType::Init;
  board.Width = board.Height = 3;
  board.OnValidate();
  EXPECT_EQ(board.cells, std::vector<BoardCellType>(9, BoardCellType::None));
  board.Width = board.Height = 4;
  board.OnValidate();
  ASSERT_EQ(board.cells.size(), 16u);
  EXPECT_EQ(board.cells[8], BoardCellType::None);
  // Init was here before the shrink; cut cells are not remembered.
  EXPECT_EQ(board.cells[9], BoardCellType::Normal);

  board.Width = 5;
  board.Height = 2;
  // No OnValidate in between: ClearAllCells itself has to bring the list to 5 x 2 = 10.
  board.ClearAllCells();
  EXPECT_EQ(board.cells, std::vector<BoardCellType>(10, BoardCellType::Normal));
}

TEST(WeaponDataTest, DamageAndAttackSpeed) {
  WeaponDataSO w;
  w.damage = 10;
  w.damagePerLevel = 3;
  // 10 + 2 x 3: the level multiplies the growth directly, without taking off 1 for a first level.
  EXPECT_EQ(w.GetDamage(2), 16);

  struct Case {
    float attackSpeed;
    int percent;
    int pistons;
    float expected;
  };
  // Only pistons beyond the first add to the speed: 3 at 50 % give 1 x (1 + 2 x 0.5) = 2, while 0
  // and 1 both leave it unchanged.
  const Case cases[] = {
      {1, 50, 0, 1},
      {1, 50, 1, 1},
      {1, 50, 2, 1.5f},
      {1, 50, 3, 2},
      // The percentage divides as a float: 25 % per extra piston is not lost.
      {2, 25, 2, 2.5f},
      {1, 5, 3, 1.1f},
  };
  for (const Case& c : cases) {
    w.attackSpeed = c.attackSpeed;
    w.multiWeaponPipeAttackSpeedIncrease = c.percent;
    EXPECT_FLOAT_EQ(w.GetAttackSpeed(c.pistons), c.expected) << c.percent << "% with " << c.pistons;
  }
}

TEST(EnemyDataTest, DamageGrowsWithCombatPower) {
  EnemyDataSO e;
  e.damage = 5;
  e.damageGrowPerCP = 2;
  EXPECT_EQ(e.GetDamage(10), 25);
  EXPECT_EQ(e.GetDamage(0), 5);
}

}  // namespace
}  // namespace pg
