// The wave controller's target queries over the living enemies, and the line
// below which enemies may be targeted.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "battle_fixture.h"

namespace pg::test {
namespace {

// The case table fills spots by position, so the order of these fields matters: {{0, 1}, 100,
// true, true} is an enemy at (0, 1) with 100 hit points that is targetable and doomed.
struct Spot {
  Vec2 pos;
  int maxHP = 100;
  bool targetable = true;
  bool doomed = false;  // its booked shots already take all its hit points
};

enum class Query { Closest, ClosestIgnoringFirst, MaxHealth, Ricochet, Random };

struct QueryCase {
  const char* name;
  std::vector<Spot> field;
  Query query;
  std::vector<int> expected;  // the spot chosen; every spot RANDOM may choose; empty: none
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class WaveQueryTest : public BattleFixture {
 protected:
  static constexpr Vec2 kTurret{0, 0};
  // The queries take a squared range, so a spot at (11, 1), with 121 + 1 = 122, is out of range
  // while (4, 2), with 16 + 4 = 20, is in.
  static constexpr float kRangeSqr = 100;  // 10 units
  static constexpr Vec2 kRicochetFrom{0, 5};

  // The enemies of one wave, spawned through the waves and then placed.
  std::vector<Enemy*> Field(const std::vector<Spot>& spots) {
    // One template and one archetype serve the whole wave: the archetype is repeated once per
    // spot, and what sets the enemies apart is applied after the spawn.
    GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(100));
    UseTemplates({&t});
    const LevelDataSO& level =
        Level({{&Archetype({Group({{EnemyType::Melee, 1}})}), static_cast<int>(spots.size())}});
    StartWave(level);
    std::vector<Enemy*> enemies;
    for (size_t i = 0; i < spots.size(); ++i) {
      Enemy& e = Living(i);
      e.transform().SetPosition({spots[i].pos, 0});
      e.health()->Init(spots[i].maxHP);
      e.IsTargetable = spots[i].targetable;
      // Booking the full maxHP in a single shot leaves no hit points over, which is what dooms the
      // enemy. It has to use the same maxHP that the health was just given.
      if (spots[i].doomed) e.ReserveDamage(spots[i].maxHP, shots_.emplace_back());
      enemies.push_back(&e);
    }
    return enemies;
  }

  // ClosestIgnoringFirst and Ricochet both read enemies[0], so their cases need at least one spot,
  // and the first spot is the one to be skipped.
  Enemy* Ask(Query q, const std::vector<Enemy*>& enemies) {
    switch (q) {
      case Query::Closest: return waves->GetClosestEnemy(kTurret, kRangeSqr, nullptr);
      case Query::ClosestIgnoringFirst: return waves->GetClosestEnemy(kTurret, kRangeSqr, enemies[0]);
      case Query::MaxHealth: return waves->GetClosestMostMaxHealthEnemy(kTurret, kRangeSqr);
      case Query::Ricochet: {
        const std::vector<const Enemy*> hit{enemies[0]};
        return waves->GetClosestEnemyForRicochet(kRicochetFrom, &hit);
      }
      case Query::Random: return waves->GetRandomEnemy();
    }
    return nullptr;
  }

  // Gives -1 for a null enemy, which lets the table compare "none chosen" like any other result.
  static int IndexOf(Enemy* e, const std::vector<Enemy*>& enemies) {
    for (size_t i = 0; i < enemies.size(); ++i)
      if (enemies[i] == e) return static_cast<int>(i);
    return -1;
  }

  // A deque keeps references to its elements valid while it grows at the end, so a shot handed to
  // ReserveDamage stays at its address when later spots add theirs.
  std::deque<FakeShot> shots_;
};

class QueryTableTest : public WaveQueryTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTableTest, ChoosesAsItsRuleSays) {
  const QueryCase& c = GetParam();
  const std::vector<Enemy*> enemies = Field(c.field);
  std::set<int> chosen;
  // Random is asked 200 times so that each allowed spot turns up. Comparing whole sets then
  // catches both a forbidden choice and an allowed one that never comes; the other queries need
  // one call.
  for (int i = 0; i < (c.query == Query::Random ? 200 : 1); ++i) chosen.insert(IndexOf(Ask(c.query, enemies), enemies));
  const std::set<int> expected = c.expected.empty() ? std::set<int>{-1} : std::set<int>(c.expected.begin(), c.expected.end());
  EXPECT_EQ(chosen, expected);
}

// Two cases by their numbers: in the first, spot 0 is nearer the turret (9.25 against 20 squared)
// but spot 1 wins with y 2 against 3. In the ricochet case the distances from (0, 5) are 0.5, 1, 2
// and 4; the first is struck and the second doomed, so index 2 is left.
INSTANTIATE_TEST_SUITE_P(
    Rules, QueryTableTest,
    ::testing::Values(
        // CLOSEST: nearest the wall (lowest y), not nearest the weapon.
        QueryCase{"ClosestPrefersTheEnemyNearestTheWall", {{{0.5f, 3}}, {{4, 2}}}, Query::Closest, {1}},
        QueryCase{"ClosestSkipsTheOutOfRange", {{{0, 3}}, {{11, 1}}}, Query::Closest, {0}},
        QueryCase{"ClosestSkipsTheDoomed", {{{0, 1}, 100, true, true}, {{0, 2}}}, Query::Closest, {1}},
        QueryCase{"ClosestSkipsTheUntargetable", {{{0, 1}, 100, false}, {{0, 2}}}, Query::Closest, {1}},
        QueryCase{"ClosestSkipsTheOneToIgnore", {{{0, 1}}, {{0, 2}}}, Query::ClosestIgnoringFirst, {1}},
        QueryCase{"ClosestTieGoesToTheEarlier", {{{1, 2}}, {{-1, 2}}}, Query::Closest, {0}},
        // CLOSEST_MAXHEALTH: the strongest in range, the nearer on ties.
        QueryCase{"MaxHealthTakesTheStrongestInRange", {{{0, 1}, 100}, {{0, 5}, 300}, {{0, 12}, 500}},
                  Query::MaxHealth, {1}},
        QueryCase{"MaxHealthTieGoesToTheNearer", {{{0, 5}, 300}, {{0, 2}, 300}}, Query::MaxHealth, {1}},
        QueryCase{"MaxHealthSkipsTheDoomed", {{{0, 5}, 500, true, true}, {{0, 2}, 100}}, Query::MaxHealth, {1}},
        // Ricochet: nearest the struck enemy, never one already struck, never the doomed.
        QueryCase{"RicochetTakesTheNearestNotYetStruck",
                  {{{0, 5.5f}}, {{0, 6}, 100, true, true}, {{0, 7}}, {{0, 9}}},
                  Query::Ricochet, {2}},
        // RANDOM: any targetable enemy that its bookings do not doom.
        QueryCase{"RandomPicksAmongTheTargetableAlive",
                  {{{0, 1}, 100, false}, {{0, 2}, 100, true, true}, {{0, 3}}, {{0, 4}}},
                  Query::Random, {2, 3}},
        QueryCase{"NothingTargetableGivesNone", {{{0, 1}, 100, false}, {{0, 2}, 100, false}}, Query::Closest, {}},
        QueryCase{"NothingTargetableGivesNoRandom", {{{0, 1}, 100, false}}, Query::Random, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two bookings of 25 make 50, which covers the 40 hit points, so enemy 0 is passed over.
// Cancelling one leaves 25 booked, less than 40, and it is the nearest choice again. Both have 40
// hit points, so the health query also decides by nearness.
TEST_F(WaveQueryTest, ADoomedEnemyWhoseShotsAllMissIsTargetedAgain) {
  const std::vector<Enemy*> enemies = Field({{{0, 1}, 40}, {{0, 2}, 40}});
  FakeShot a, b;
  enemies[0]->ReserveDamage(25, a);
  enemies[0]->ReserveDamage(25, b);
  EXPECT_EQ(waves->GetClosestEnemy(kTurret, kRangeSqr, nullptr), enemies[1]);
  EXPECT_EQ(waves->GetClosestMostMaxHealthEnemy(kTurret, kRangeSqr), enemies[1]);
  enemies[0]->CancelReservation(25, a);
  EXPECT_EQ(waves->GetClosestEnemy(kTurret, kRangeSqr, nullptr), enemies[0]);
  EXPECT_EQ(waves->GetClosestMostMaxHealthEnemy(kTurret, kRangeSqr), enemies[0]);
}

TEST_F(WaveQueryTest, EnemiesBecomeTargetableOnceBelowTheLineAndStayUntilTheWallFalls) {
  const std::vector<Enemy*> enemies = Field({{{0, kSpawnY}, 100, false}, {{1, kSpawnY}, 100, false}});
  RunFrames();
  EXPECT_FALSE(enemies[0]->IsTargetable);
  EXPECT_EQ(waves->GetRandomEnemy(), nullptr);
  enemies[0]->transform().SetPosition({0, kTargetableY - 0.01f, 0});
  // The huge squared range rules out distance as the reason for finding nothing: the flag changes
  // in the per-frame pass, not when the position does.
  EXPECT_EQ(waves->GetClosestEnemy(kTurret, 1e6f, nullptr), nullptr) << "not before the next pass";
  RunFrames();
  EXPECT_TRUE(enemies[0]->IsTargetable);
  EXPECT_FALSE(enemies[1]->IsTargetable);
  EXPECT_EQ(waves->GetClosestEnemy(kTurret, 1e6f, nullptr), enemies[0]);

  waves->InvokeAllEnemiesWallDestroyed();
  // Enemy 1 was never targetable and is moved down only after the wall fell, while enemy 0 already
  // was. Together they check that the flag is withdrawn and is not granted afresh.
  enemies[1]->transform().SetPosition({1, 1, 0});
  RunFrames(3);
  EXPECT_FALSE(enemies[0]->IsTargetable) << "a fallen wall leaves them idle and out of reach";
  EXPECT_FALSE(enemies[1]->IsTargetable);
  EXPECT_EQ(waves->GetRandomEnemy(), nullptr);
}

}  // namespace
}  // namespace pg::test
