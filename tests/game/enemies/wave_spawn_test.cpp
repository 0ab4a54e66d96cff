// The wave controller's spawn routine: groups by the template's split and their
// delays, coin shares, combat power, cleared waves and levels, waves that cannot
// spawn, clearing the enemies away and the debug start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle_fixture.h"

namespace pg::test {
namespace {

// Plays waves through the spawn routine and checks who appears, when, with which coins and combat
// power, and what the game controller hears afterwards. A test builds an archetype, wraps it in a
// level, hands that to Setup and starts a wave; killing the enemies then leads to a wave end or a
// won battle. After StartWave the first group is already alive. With false as its second argument,
// StartWave keeps the level set earlier and plays the next wave, so the level passed along may be
// empty. The wave index is shared state: it rests one below the wave that starts next.
class WaveSpawnTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // EnemyType::Kamikaze is left out on purpose: the test of a missing template relies on that.
    for (EnemyType type : {EnemyType::Melee, EnemyType::Ranged, EnemyType::MeleeTank, EnemyType::BossMelee})
      templates_.push_back(&EnemyTemplate(type, Stats(100)));
    UseTemplates(templates_);
  }

  // A level of `count` waves, each of one group of `enemies` melee enemies
  // spawned in one frame.
  const LevelDataSO& PlainLevel(int count, int enemies = 1) {
    // All waves of the level point to this one archetype; only the enemy count is stored per wave.
    const WaveArchetypeSO& a = Archetype({Group({{EnemyType::Melee, 1}})});
    return Level(std::vector<WaveInstanceData>(static_cast<size_t>(count), WaveInstanceData{&a, enemies}));
  }
  void KillAll() {
    // Loops over a copy, since a kill can take the enemy out of the controller's list while the
    // loop runs.
    for (const Ref<Enemy>& e : std::vector<Ref<Enemy>>(waves->active())) Kill(*e);
  }
  std::map<EnemyType, int> TypesAlive() {
    std::map<EnemyType, int> types;
    // Types without a living enemy get no entry, so a comparison with a whole map also proves that
    // no other type is present.
    for (const Ref<Enemy>& e : waves->active()) ++types[e->type];
    return types;
  }
  size_t Alive() { return waves->active().size(); }

  std::vector<GameObject*> templates_;
};

TEST_F(WaveSpawnTest, GroupsFollowTheTemplatesSplitDelaysAndBatches) {
  // Six enemies split 3 and 3: the first group all at once, the second after a
  // 1 s pause in batches of two, 0.5 s (less up to 15 %) apart.
  const WaveArchetypeSO& a =
      Archetype({Group({{EnemyType::Melee, 0.5f}, {EnemyType::Ranged, 0.5f}}),
                 Group({{EnemyType::MeleeTank, 1}}, 0.5f, 2, 1.0f)});
  // On the routine's clock the first group comes at 3 s and the second starts 1 s later, at about
  // 4 s. Its last enemy follows 0.425 to 0.5 s after that batch. The checks fall at 2.95, 3.05,
  // 3.95, 4.05, 4.35 and 4.55 s, on either side of each step.
  waves->Setup(&Level({{&a, 6}}));
  waves->StartSpawning();
  EXPECT_TRUE(waves->isSpawning());
  RunSeconds(2.95f);
  EXPECT_EQ(Alive(), 0u) << "a wave waits 3 s";
  RunSeconds(0.1f);
  EXPECT_EQ(TypesAlive(), (std::map<EnemyType, int>{{EnemyType::Melee, 2}, {EnemyType::Ranged, 1}}))
      << "3 x 0.5 rounds half to even to 2 melee, the rest ranged, in one frame";
  RunSeconds(0.9f);
  EXPECT_EQ(Alive(), 3u);
  RunSeconds(0.1f);
  EXPECT_EQ(Alive(), 5u) << "a batch of two, one frame apart";
  RunSeconds(0.3f);
  EXPECT_EQ(Alive(), 5u);
  RunSeconds(0.2f);
  EXPECT_EQ(Alive(), 6u);
  EXPECT_EQ(TypesAlive()[EnemyType::MeleeTank], 3);
  for (const Ref<Enemy>& e : waves->active()) {
    EXPECT_NEAR(e->transform().position().y, kSpawnY, 1e-4f);
    EXPECT_LE(std::abs(e->transform().position().x), waves->spawnRange.x);
  }
}

TEST_F(WaveSpawnTest, BossesSpawnOnTheirOwnLine) {
  // Two enemies at one half each give one of either type, so both lines are covered.
  const WaveArchetypeSO& a = Archetype({Group({{EnemyType::Melee, 0.5f}, {EnemyType::BossMelee, 0.5f}})});
  StartWave(Level({{&a, 2}}));
  ASSERT_EQ(Alive(), 2u);
  for (const Ref<Enemy>& e : waves->active())
    EXPECT_NEAR(e->transform().position().y, Enemy::IsBoss(e->type) ? kBossSpawnY : kSpawnY, 1e-4f);
}

// Level and wave indices count from 0, so waveIndex 6 is the seventh wave.
struct CoinCase {
  const char* name;
  int levelIndex, waveIndex;
  std::vector<EnemyGroupArchetype> groups;
  int enemies;
  int least, most;            // every enemy pays within this
  std::vector<int> repeated;  // when set, the pattern the enemies pay, over and over
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class CoinShareTest : public WaveSpawnTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinShareTest, EachEnemyCarriesItsShareOfTheWavesBudget) {
  const CoinCase& c = GetParam();
  game->currentLevelIndex = c.levelIndex;
  const WaveArchetypeSO& a = Archetype(c.groups);
  // Eight waves give even index 6 a valid place that is not the last one.
  waves->Setup(&Level(std::vector<WaveInstanceData>(8, WaveInstanceData{&a, c.enemies})));
  // Starting a wave advances the index first, so it is set one lower: for wave 0 it is -1.
  waves->waveIndex = c.waveIndex - 1;
  StartWave(Level({}), false);
  ASSERT_EQ(Alive(), static_cast<size_t>(c.enemies));
  std::vector<int> paid;
  for (const Ref<Enemy>& e : waves->active()) paid.push_back(e->coinsDropped);
  for (size_t i = 0; i < paid.size(); ++i) {
    EXPECT_GE(paid[i], c.least) << "enemy " << i;
    EXPECT_LE(paid[i], c.most) << "enemy " << i;
    if (!c.repeated.empty()) EXPECT_EQ(paid[i], c.repeated[i % c.repeated.size()]) << "enemy " << i;
  }
  // One enemy cannot show a spread, and a fixed pattern has already been compared value by value.
  if (c.enemies > 1 && c.repeated.empty())
    EXPECT_NE(*std::min_element(paid.begin(), paid.end()), *std::max_element(paid.begin(), paid.end()))
        << "the share is rounded up for some and down for others";
}

// With a single enemy the payment is the whole wave budget: 55 to 64 on a later level, and ten
// more from the seventh wave on. The names end up in the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Budgets, CoinShareTest,
    ::testing::Values(
        // 25 per group over the whole wave's 10 enemies: 2.5 each, 3 or 2.
        CoinCase{"FirstLevelFirstWave", 0, 0,
                 {Group({{EnemyType::Melee, 1}}), Group({{EnemyType::Ranged, 1}})},
                 10, 2, 3, {}},
        // 40 over 80: half a coin each, carried until it makes a whole one.
        CoinCase{"FirstLevelLaterWaveCarriesFractions", 0, 2, {Group({{EnemyType::Melee, 1}})}, 80,
                 0, 1, {0, 1, 1}},
        CoinCase{"LaterLevel", 1, 0, {Group({{EnemyType::Melee, 1}})}, 1, 55, 64, {}},
        CoinCase{"LaterLevelPastTheSixthWave", 1, 6, {Group({{EnemyType::Melee, 1}})}, 1, 65, 74,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PowerCase {
  const char* name;
  int difficulty, winStreak;
  float baseDifficulty;
  int cardLevels;
  size_t cards;
  int fedStacks;
  AnimationCurve curve;
  int waveIndex, waveCount;
  int cp;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

class CombatPowerTest : public WaveSpawnTest, public ::testing::WithParamInterface<PowerCase> {};

// The expected values follow R(base x (difficulty x curve + board + card levels / cards)), where R
// rounds half to even. A streak of two or more wins doubles the difficulty part, and the board
// part is 2 x min(fed stacks - 1, 7). Without an equipped card the result is 1, whatever the rest
// says.
TEST_P(CombatPowerTest, FollowsDifficultyStreakBoardAndCards) {
  const PowerCase& c = GetParam();
  difficulty->difficulty = c.difficulty;
  difficulty->winStreak = c.winStreak;
  difficulty->baseDifficulty = c.baseDifficulty;
  game->eqipedCardsCP = c.cardLevels;
  EquipCount(c.cards);
  armed.fedStacks = c.fedStacks;
  waves->progressionCPStep = c.curve;
  const WaveArchetypeSO& a = Archetype({Group({{EnemyType::Melee, 1}})});
  waves->Setup(&Level(std::vector<WaveInstanceData>(static_cast<size_t>(c.waveCount), WaveInstanceData{&a, 1})));
  waves->waveIndex = c.waveIndex - 1;
  StartWave(Level({}), false);
  ASSERT_EQ(Alive(), 1u);
  EXPECT_EQ(Living(0).CP, c.cp);
  // Comparing with c.cards == 0 checks both directions: the message must appear without cards and
  // must be absent with them.
  EXPECT_EQ(log.sink().Contains("No equipped card: enemies spawn with combat power 1"), c.cards == 0);
}

// Reads 5/3 everywhere, so difficulty 3 gives an addend of R(5) = 5.
const AnimationCurve kFiveThirds = AnimationCurve::Linear(0, 5.0f / 3, 1, 5.0f / 3);
// Returns the position it is read at, so a case reveals which point was used. That position is
// waveIndex / (waveCount - 1): wave 2 of 3 reads at 2 / 2 = 1.
const AnimationCurve kRising = AnimationCurve::Linear(0, 0, 1, 1);

// With three fed stacks and base 2 the board gives 2 x 2 = 4, so (4 + 2.5) x 2 = 13. On the rising
// curve the cards give 20 / 4 = 5: difficulty 2 on the last wave adds 2 for 7, while difficulty -2
// on the first wave takes 2 away for 3.
INSTANTIATE_TEST_SUITE_P(
    Formula, CombatPowerTest,
    ::testing::Values(
        // R(2 x 5 + 10 / 4) = R(12.5) = 12.
        PowerCase{"AWinStreakDoublesTheDifficulty", 3, 2, 1, 10, 4, 0, kFiveThirds, 0, 3, 12},
        PowerCase{"OneWinIsNoStreak", 3, 1, 1, 10, 4, 0, kFiveThirds, 0, 3, 8},
        PowerCase{"NoStreakWithoutDifficulty", 0, 5, 1, 10, 4, 0, kFiveThirds, 0, 3, 2},
        // Fed stacks of 9: 2 x min(8, 7) = 14; R(14 + 2.5) = 16.
        PowerCase{"TheBoardBonusStopsAtFourteen", 0, 0, 1, 10, 4, 9, kFiveThirds, 0, 3, 16},
        PowerCase{"OneFedStackAddsNothing", 0, 0, 1, 10, 4, 1, kFiveThirds, 0, 3, 2},
        PowerCase{"TheBaseDifficultyScalesTheWhole", 0, 0, 2, 10, 4, 3, kFiveThirds, 0, 3, 13},
        // Negative difficulty reads the curve backwards: the first wave at 1, the last at 0.
        PowerCase{"EasingReadsTheFirstWaveAtTheCurvesEnd", -2, 0, 1, 20, 4, 0, kRising, 0, 3, 3},
        PowerCase{"EasingReadsTheLastWaveAtTheCurvesStart", -2, 0, 1, 20, 4, 0, kRising, 2, 3, 5},
        PowerCase{"TheLastWaveReadsTheCurvesEnd", 2, 0, 1, 20, 4, 0, kRising, 2, 3, 7},
        // A one-wave level stands at its start: share 0.
        PowerCase{"AOneWaveLevelReadsTheStart", 2, 0, 1, 20, 4, 0, kRising, 0, 1, 5},
        PowerCase{"AOneWaveLevelEasedReadsTheEnd", -2, 0, 1, 20, 4, 0, kRising, 0, 1, 3},
        PowerCase{"NoEquippedCardGivesOne", 3, 2, 1, 10, 0, 9, kFiveThirds, 0, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveSpawnTest, ClearedWavesAndTheClearedLevelReachTheGameController) {
  const LevelDataSO& level = PlainLevel(2);
  StartWave(level);
  ASSERT_EQ(Alive(), 1u);
  KillAll();
  // The routine needs frames to notice that nobody is left; the kills alone do not end the wave.
  RunFrames(2);
  EXPECT_FALSE(waves->isSpawning());
  EXPECT_EQ(hud->waveInfoShows(), 1);
  EXPECT_EQ(hud->waveInfoDesc(), "Wave 1 Complete !!");
  EXPECT_EQ(sounds->played().back().name, "sfx_waveCleared");
  EXPECT_TRUE(log.sink().Contains("[EnemyWaveController] Info: Wave 1 cleared"));
  EXPECT_EQ(armed.stops, 1);
  ASSERT_FALSE(haptics.played.empty());
  EXPECT_EQ(haptics.played.back(), HapticCue::Success);
  RunSeconds(2.4f);
  EXPECT_EQ(game->wavesEnded(), 0) << "the wave ends 2.5 s after its banner";
  RunSeconds(0.2f);
  EXPECT_EQ(game->wavesEnded(), 1);
  EXPECT_EQ(game->battlesWon(), 0);

  // Continues with the second wave of the same level; setting the level up again would start over
  // at wave 0.
  StartWave(level, false);
  EXPECT_EQ(waves->waveIndex, 1);
  KillAll();
  RunFrames(2);
  EXPECT_EQ(game->battlesWon(), 1);
  EXPECT_TRUE(log.sink().Contains("[EnemyWaveController] Info: All waves cleared"));
  // Longer than the 2.5 s delay, so a wave end still pending would have been counted by now.
  RunSeconds(3);
  EXPECT_EQ(game->wavesEnded(), 1) << "the last wave wins the battle instead";
  waves->StartSpawning();
  EXPECT_EQ(game->battlesWon(), 2) << "asking for a wave after the last one reports the level cleared";
}

TEST_F(WaveSpawnTest, AWaveWithoutTemplateEndsAtOnceInsteadOfHanging) {
  const WaveArchetypeSO& a = Archetype({Group({{EnemyType::Melee, 1}})});
  // The broken wave comes first and a good one second, to show that play goes on after the error.
  waves->Setup(&Level({{nullptr, 4}, {&a, 1}}));
  waves->StartSpawning();
  EXPECT_TRUE(log.sink().Contains("[EnemyWaveController] Error: Wave 1 has no archetype!"));
  EXPECT_FALSE(waves->isSpawning());
  RunSeconds(2.6f);
  EXPECT_EQ(game->wavesEnded(), 1);
  StartWave(Level({}), false);
  EXPECT_EQ(Alive(), 1u) << "the next wave plays";

  waves->Setup(&Level({{nullptr, 1}}));
  waves->StartSpawning();
  EXPECT_EQ(game->battlesWon(), 1) << "as the last wave it wins the level";
}

TEST_F(WaveSpawnTest, AMissingEnemyTemplateSkipsThatEnemyAndTheWaveStillEnds) {
  // The split asks for one enemy of each type, but only the melee one has a template. The wave
  // must not wait for the other.
  const WaveArchetypeSO& a = Archetype({Group({{EnemyType::Melee, 0.5f}, {EnemyType::Kamikaze, 0.5f}})});
  StartWave(Level({{&a, 2}}));
  EXPECT_TRUE(log.sink().Contains("[EnemyWaveController] Warning: Null enemy prefab"));
  ASSERT_EQ(Alive(), 1u);
  KillAll();
  RunFrames(2);
  EXPECT_EQ(game->battlesWon(), 1);
}

TEST_F(WaveSpawnTest, EnemiesDestroyedWithoutDyingNoLongerHoldTheWave) {
  StartWave(PlainLevel(1, 2));
  ASSERT_EQ(Alive(), 2u);
  // Removes the enemy without a death, unlike Kill, so the wave cannot depend on deaths alone to
  // know that it is cleared.
  Living(0).DestoryEnemy();
  Kill(Living(1));
  RunFrames(3);
  EXPECT_EQ(Alive(), 0u);
  EXPECT_EQ(game->battlesWon(), 1);
}

TEST_F(WaveSpawnTest, ClearingDestroysEveryLivingEnemyAndStopsTheRoutines) {
  // Four enemies split 2 and 2, and the second group waits 2 s, so it is still to come when the
  // enemies are cleared.
  const WaveArchetypeSO& a =
      Archetype({Group({{EnemyType::Melee, 1}}), Group({{EnemyType::Ranged, 1}}, 0, 1, 2.0f)});
  StartWave(Level({{&a, 4}, {&a, 4}}));
  std::vector<Ref<Enemy>> spawned = waves->active();
  ASSERT_EQ(spawned.size(), 2u);
  waves->ClearEnemies();
  EXPECT_TRUE(waves->active().empty());
  // The list is empty at once, but the references are only checked for being dead after a frame
  // has run.
  RunFrames();
  for (const Ref<Enemy>& e : spawned) EXPECT_FALSE(e.alive());
  RunSeconds(5);
  EXPECT_TRUE(waves->active().empty()) << "the rest of the wave never comes";
  EXPECT_EQ(game->wavesEnded(), 0);

  // A clear during the wave-clear delay keeps the wave from ending later.
  StartWave(PlainLevel(2));
  KillAll();
  RunFrames(2);
  // The banner proves that the wave was cleared and its 2.5 s delay is running, which is the
  // moment this case needs.
  ASSERT_EQ(hud->waveInfoShows(), 1);
  waves->ClearEnemies();
  RunSeconds(3);
  EXPECT_EQ(game->wavesEnded(), 0);
}

TEST_F(WaveSpawnTest, ADebugStartSkipsWavesAndPaysTheirBudgets) {
  const int before = bank->GetAmount(CurrencyType::Coin);
  // Setup treats waves 0 to 2 as played: it leaves the index at 2 and pays three budgets of 55 to
  // 64 coins, 165 to 192 in all. The next start then plays wave 3.
  waves->startWaveIndex = 2;  // a scene value of 3, lowered at start-up
  waves->Setup(&PlainLevel(6));
  EXPECT_EQ(waves->waveIndex, 2);
  const int paid = bank->GetAmount(CurrencyType::Coin) - before;
  EXPECT_GE(paid, 3 * 55);
  EXPECT_LE(paid, 3 * 64);
  StartWave(Level({}), false);
  EXPECT_EQ(waves->waveIndex, 3);

  // -1 turns the skipping off: the index stays in front of the first wave and no coins are paid.
  waves->startWaveIndex = -1;
  const int again = bank->GetAmount(CurrencyType::Coin);
  waves->Setup(&PlainLevel(6));
  EXPECT_EQ(waves->waveIndex, -1);
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), again);
}

TEST_F(WaveSpawnTest, StartingWithoutALevelOrTwiceDoesNothing) {
  waves->StartSpawning();
  EXPECT_TRUE(log.sink().Contains("[EnemyWaveController] Error: LevelData not set"));
  waves->Setup(&PlainLevel(3));
  waves->StartSpawning();
  // A second start that was not ignored would move the index on to 1.
  waves->StartSpawning();
  EXPECT_EQ(waves->waveIndex, 0) << "a wave is already running";
}

}  // namespace
}  // namespace pg::test
