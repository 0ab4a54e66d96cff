/*
 * Checks how the difficulty moves with wins, losses and weapon upgrades, how it is saved and
 * restored, and how the base difficulty is read from the remote config file. Most tests prepare
 * the controller's fields, the save or the config file, start the controller, call its battle
 * callbacks, and compare its four saved values as one record. Whatever set-up reads must be in
 * place before the start. Table tests cover the parsing of the base difficulty on its own and then
 * through the file.
 */
#include "game/flow/difficulty_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>

#include "flow_fixture.h"
#include "game/flow/base_difficulty.h"

namespace pg {
namespace {

using Records = SavedDataController;

class DifficultyTest : public testing::FlowFixture {
 protected:
  // The data folder must be set before Init, because set-up reads remote-config.json from it.
  DifficultyController& Started() {
    difficulty.dataFolder = folder.path();
    return Start(difficulty);
  }
  // Packs the four values in the order of the saved record, so one comparison covers the
  // controller's state and the same expected value can be held against the stored section.
  Records::Difficulty State() const {
    return {difficulty.difficulty, difficulty.winStreak, difficulty.difficultyPerUpgrade, difficulty.targetWallLevel};
  }
  void WriteRemoteConfig(const std::string& text) { std::ofstream(folder / "remote-config.json") << text; }

  DifficultyController& difficulty = Add<DifficultyController>("DifficultyController");
};

// One player's road through the default tiers; each step is saved at once. The
// first level (index 0) is level 1 of the first tier, not outside every tier.
TEST_F(DifficultyTest, WinsLossesAndUpgradesMoveTheDifficultyByTheWonLevelsTier) {
  Started();
  game.currentWallLevel = 3;
  // The lambdas capture nothing, so they convert to plain function pointers and the steps fit in a
  // constant array.
  struct Step {
    const char* what;
    void (*act)(DifficultyController&);
    Records::Difficulty after;  // difficulty, streak, step, target wall level
  };
  // Each step builds on the one before. The streak starts counting at index 2, and an upgrade
  // takes the current step off the difficulty: after that win 4 goes to 2, 0 and then -2, with no
  // stop at zero. The wall is at level 3 throughout, so the target stays 3 + 2 = 5.
  const Step steps[] = {
      {"win index 0: tier 1, no streak yet", [](auto& d) { d.OnBattleWon(0); }, {1, 0, 1, 5}},
      {"win index 1: still no streak", [](auto& d) { d.OnBattleWon(1); }, {2, 0, 1, 5}},
      {"win index 2: streak 1", [](auto& d) { d.OnBattleWon(2); }, {4, 1, 2, 5}},
      {"upgrade", [](auto& d) { d.OnWeaponUpgradeBought(); }, {2, 1, 2, 5}},
      {"upgrade", [](auto& d) { d.OnWeaponUpgradeBought(); }, {0, 1, 2, 5}},
      {"upgrade below zero", [](auto& d) { d.OnWeaponUpgradeBought(); }, {-2, 1, 2, 5}},
      {"win index 5: level 6 is tier 2", [](auto& d) { d.OnBattleWon(5); }, {4, 2, 1, 5}},
      {"win index 12: level 13 is tier 3", [](auto& d) { d.OnBattleWon(12); }, {13, 3, 3, 5}},
      {"loss halves the streak, keeps the difficulty", [](auto& d) { d.OnBattleLost(); }, {13, 2, 3, 5}},
      {"win index 20: level 21 is tier 4", [](auto& d) { d.OnBattleWon(20); }, {23, 3, 4, 5}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(difficulty);
    EXPECT_EQ(State(), step.after);
    EXPECT_EQ(Stored<Records::Difficulty>("Difficulty"), step.after);
  }
  // One write per step: a win, a loss or an upgrade saves its changes together.
  EXPECT_EQ(Writes("Difficulty"), static_cast<int>(std::size(steps)));
  EXPECT_FALSE(LogHas(LogChannel::Error, ""));
}

// The target is fixed at the moment of a win: wall 0 gives 2, and raising the wall to 6 changes
// nothing, nor does a loss or an upgrade, until the next win makes it 8.
TEST_F(DifficultyTest, TheTargetWallLevelIsTwoAboveTheWallAtTheLastWin) {
  Started();
  game.currentWallLevel = 0;
  difficulty.OnBattleWon(0);
  EXPECT_EQ(difficulty.targetWallLevel, 2);
  game.currentWallLevel = 6;
  EXPECT_EQ(difficulty.targetWallLevel, 2);
  difficulty.OnBattleLost();
  difficulty.OnWeaponUpgradeBought();
  EXPECT_EQ(difficulty.targetWallLevel, 2);
  difficulty.OnBattleWon(1);
  EXPECT_EQ(difficulty.targetWallLevel, 8);
}

TEST_F(DifficultyTest, ALossHalvesTheStreakWithHalvesToEven) {
  Started();
  // The exact halves go to the even neighbour: 1 gives 0.5 and so 0, 3 gives 1.5 and so 2, 5 gives
  // 2.5 and so 2, 7 gives 3.5 and so 4.
  const std::pair<int, int> halvings[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {10, 5}};
  for (auto [before, after] : halvings) {
    difficulty.winStreak = before;
    difficulty.OnBattleLost();
    EXPECT_EQ(difficulty.winStreak, after) << "from " << before;
  }
  difficulty.winStreak = 5;
  for (int expected : {2, 1, 0, 0}) {
    difficulty.OnBattleLost();
    EXPECT_EQ(difficulty.winStreak, expected);
  }
}

TEST_F(DifficultyTest, TierLookupUsesTheLevelNumberAndFallsBackToTheLastTier) {
  Started();
  const auto& tiers = DifficultyController::DefaultTiers();
  // The level number is the index plus one, so the pairs sit on the tier edges: index 4 is level
  // 5, the end of the first tier, and index 5 is level 6, the start of the second. Index 9998 is
  // level 9999, the last one covered.
  const std::pair<int, size_t> cases[] = {{0, 0},  {4, 0},  {5, 1},  {11, 1},   {12, 2},
                                          {19, 2}, {20, 3}, {21, 3}, {9998, 3}};
  for (auto [index, tier] : cases) EXPECT_EQ(difficulty.CurrentTier(index), tiers[tier]) << "index " << index;
  // Checked before the next lookup, which logs an error on purpose.
  EXPECT_FALSE(LogHas(LogChannel::Error, ""));

  EXPECT_EQ(difficulty.CurrentTier(9999), tiers.back());
  EXPECT_TRUE(LogHas(LogChannel::Error, "No tier configured for level 10000"));
}

// A scene's own table: the floor lifts a low difficulty, and a divisor of zero
// or less gives the smallest step instead of a division by zero.
TEST_F(DifficultyTest, SceneTiersApplyTheirFloorAndNeverDivideByZero) {
  // Each row holds the first level, last level, divisor, floor, gain and streak boost. The first
  // win lifts -7 to the floor 10 and adds 2, giving 12; the second adds 5 for 17. Their divisors 0
  // and -3 both give step 1. The third adds 40 for 57, and 57 / 4 is cut to 14.
  difficulty.tiers = {{1, 1, 0, 10, 2, 1}, {2, 2, -3, 0, 5, 0}, {3, 3, 4, 0, 40, 0}};
  Started();
  difficulty.difficulty = -7;
  difficulty.OnBattleWon(0);
  EXPECT_EQ(State(), (Records::Difficulty{12, 0, 1, 2}));
  difficulty.OnBattleWon(1);
  EXPECT_EQ(State(), (Records::Difficulty{17, 0, 1, 2}));
  difficulty.OnBattleWon(2);  // streak 1, boost 0
  EXPECT_EQ(State(), (Records::Difficulty{57, 1, 14, 2}));
}

TEST_F(DifficultyTest, AnEmptyTierTableIsReplacedByTheDefaultsAtSetUp) {
  difficulty.tiers.clear();
  Started();
  EXPECT_TRUE(LogHas(LogChannel::Error, "No level tiers are configured; using the default tiers"));
  EXPECT_EQ(difficulty.tiers, DifficultyController::DefaultTiers());
  // The replacement happens at set-up, so a table emptied afterwards reaches the win itself; the
  // result is the same 1 as a first win on the default tiers.
  difficulty.tiers.clear();  // emptied later still wins a battle
  difficulty.OnBattleWon(0);
  EXPECT_EQ(difficulty.difficulty, 1);
}

// Values a save may hold at the edges of the int range never overflow.
TEST_F(DifficultyTest, ExtremeValuesSaturateAtTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Started();
  game.currentWallLevel = kMax;
  difficulty.difficulty = kMax;
  difficulty.winStreak = kMax;
  // Index 30 falls in the last default tier, whose divisor is 5. The difficulty, the streak and
  // the wall's plus two would all pass the maximum, and each stops there instead.
  difficulty.OnBattleWon(30);
  EXPECT_EQ(State(), (Records::Difficulty{kMax, kMax, kMax / 5, kMax}));

  difficulty.difficulty = kMin;
  difficulty.difficultyPerUpgrade = kMax;
  // Taking the maximum step from the minimum would leave the int range, so the difficulty stays at
  // the minimum.
  difficulty.OnWeaponUpgradeBought();
  EXPECT_EQ(difficulty.difficulty, kMin);
  difficulty.winStreak = 0;
  difficulty.OnBattleWon(0);  // max(0, kMin) + 1
  EXPECT_EQ(difficulty.difficulty, 1);
}

TEST_F(DifficultyTest, StartsFromTheSavedSectionAndSavesOnForceSave) {
  saves.SaveDifficulty(-4, 3, 2, 7);
  // The section must be written out before the controller starts and loads it.
  saves.FlushWrites();
  Started();
  EXPECT_EQ(State(), (Records::Difficulty{-4, 3, 2, 7}));

  difficulty.difficulty = 9;  // changed without a save of its own
  // Pausing the application is what triggers the save of a value that no battle or upgrade has
  // stored.
  engine.NotifyPause(true);
  engine.NotifyPause(false);
  EXPECT_EQ(Stored<Records::Difficulty>("Difficulty"), (Records::Difficulty{9, 3, 2, 7}));
}

// A value the game never writes makes the section unreadable: the error names the
// file and the field, the file is kept aside and the game starts from the defaults.
TEST_F(DifficultyTest, ADamagedSectionIsKeptAsideAndTheDefaultsApply) {
  // The first two cases also hold a valid difficulty of 5, which must not survive: one bad field
  // drops the whole section.
  const nlohmann::json damaged[] = {
      {{"difficulty", 5}, {"winStreak", -1}},
      {{"difficulty", 5}, {"difficultyPerUpgrade", 0}},
      {{"difficulty", "five"}},
  };
  const char* fields[] = {"winStreak", "difficultyPerUpgrade", "difficulty"};
  for (size_t i = 0; i < std::size(damaged); ++i) {
    SCOPED_TRACE(damaged[i].dump());
    // Each round starts with no save folder and no log entries, so the messages and the single
    // file kept aside belong to this round's case.
    std::filesystem::remove_all(folder / "SaveData");
    log.sink().entries.clear();
    Store("Difficulty", damaged[i]);
    Event<>* ignored = nullptr;
    const Records::Difficulty loaded = saves.LoadDifficulty(ignored);
    EXPECT_EQ(loaded, Records::Difficulty{});
    EXPECT_TRUE(LogHas(LogChannel::Error, "The Difficulty save section cannot be parsed"));
    EXPECT_TRUE(LogHas(LogChannel::Error, fields[i]));
    EXPECT_EQ(AsideFiles().size(), 1u);
  }
}

TEST_F(DifficultyTest, ADamagedSectionLetsTheControllerStartFromTheDefaults) {
  Store("Difficulty", nlohmann::json{{"difficulty", 5}, {"winStreak", -1}});
  Started();
  EXPECT_EQ(State(), Records::Difficulty{});
  EXPECT_TRUE(LogHas(LogChannel::Error, "winStreak is -1"));
  // Play goes on from the defaults, and the next win stores a readable section again.
  difficulty.OnBattleWon(0);
  EXPECT_EQ(Stored<Records::Difficulty>("Difficulty"), (Records::Difficulty{1, 0, 1, 2}));
}

TEST(BaseDifficultyTest, ParsesDecimalNumbersTheSameEverywhereAndFallsBackOnAnythingElse) {
  struct Case {
    std::optional<std::string> text;
    float value;
    bool problem;
  };
  // Results below 0.5 are raised to 0.5 without a problem, and NaN is treated likewise. Above 100,
  // infinite or malformed text gives 1 with a problem; 1e39 is beyond the range of a float. Outer
  // spaces and a single plus sign are accepted, while a comma is never a decimal point.
  const Case cases[] = {
      {"1.25", 1.25f, false},  {"2", 2, false},          {" 1.5\n", 1.5f, false}, {"+1.5", 1.5f, false},
      {"1e1", 10, false},      {"100", 100, false},      {"0.5", 0.5f, false},    {"0.3", 0.5f, false},
      {"-3", 0.5f, false},     {"0", 0.5f, false},       {"nan", 0.5f, false},    {"NaN", 0.5f, false},
      {"1,5", 1, true},        {"1.5.2", 1, true},       {"1.5x", 1, true},       {"abc", 1, true},
      {"", 1, true},           {"   ", 1, true},        {"0x10", 1, true},       {"++1", 1, true},
      {"inf", 1, true},        {"-inf", 1, true},        {"Infinity", 1, true},   {"1e39", 1, true},
      {"100.5", 1, true},      {std::nullopt, 1, true},
  };
  for (const Case& c : cases) {
    const BaseDifficultyReading r = ReadBaseDifficulty(c.text);
    const std::string shown = c.text ? "\"" + *c.text + "\"" : "absent";
    EXPECT_EQ(r.value, c.value) << shown;
    EXPECT_EQ(!r.problem.empty(), c.problem) << shown << ": " << r.problem;
  }
}

// The channel matters only when a message is expected; otherwise both the error and the warning
// channel must be empty.
struct RemoteCase {
  const char* name;
  std::optional<std::string> file;  // remote-config.json, when there is one
  float value;
  LogChannel channel;
  const char* logged;  // null: nothing logged
};

class RemoteBaseDifficultyTest : public DifficultyTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteBaseDifficultyTest, IsReadFromTheRemoteConfigFileAtSetUp) {
  const RemoteCase& c = GetParam();
  if (c.file) WriteRemoteConfig(*c.file);
  // No case expects 7, so it shows that set-up overwrites the field even when there is no file.
  difficulty.baseDifficulty = 7;
  Started();
  EXPECT_EQ(difficulty.baseDifficulty, c.value);
  if (c.logged)
    EXPECT_TRUE(LogHas(c.channel, c.logged));
  else
    EXPECT_FALSE(LogHas(LogChannel::Error, "") || LogHas(LogChannel::Warning, ""));
}

// No file at all is normal and silent, a missing key is a warning, and unusable content is an
// error. Apart from the reading raised to 0.5, the refused and absent values all fall back to 1. A
// JSON number is accepted as well as a string.
INSTANTIATE_TEST_SUITE_P(
    Difficulty, RemoteBaseDifficultyTest,
    ::testing::Values(
        RemoteCase{"NoFile", std::nullopt, 1, LogChannel::Error, nullptr},
        RemoteCase{"Number", R"({"baseDifficulty": "1.25"})", 1.25f, LogChannel::Error, nullptr},
        RemoteCase{"BelowTheFloor", R"({"baseDifficulty": "0.3", "other": true})", 0.5f, LogChannel::Error,
                   nullptr},
        RemoteCase{"JsonNumber", R"({"baseDifficulty": 2})", 2, LogChannel::Error, nullptr},
        RemoteCase{"Comma", R"({"baseDifficulty": "1,5"})", 1, LogChannel::Error,
                   "remote-config.json: baseDifficulty \"1,5\" is not a decimal number"},
        RemoteCase{"Infinity", R"({"baseDifficulty": "inf"})", 1, LogChannel::Error,
                   "remote-config.json: baseDifficulty \"inf\" is an infinity"},
        RemoteCase{"NotANumber", R"({"baseDifficulty": true})", 1, LogChannel::Error,
                   "remote-config.json: baseDifficulty \"true\" is not a decimal number"},
        RemoteCase{"Absent", R"({})", 1, LogChannel::Warning, "remote-config.json: baseDifficulty is not set"},
        RemoteCase{"BrokenJson", R"({"baseDifficulty": "1.25")", 1, LogChannel::Error,
                   "remote-config.json: not valid JSON"},
        RemoteCase{"NotAnObject", R"(["baseDifficulty"])", 1, LogChannel::Error,
                   "remote-config.json: not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pg
