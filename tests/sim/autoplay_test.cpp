// Whole battles played by the autoplay player from the menu, headless and seeded:
// the run is the same every time, in every build, the player only wins by arming
// the board through the real drags, and a later run goes on from the save.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/content_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui_module.h"
#include "sim/autoplay_run.h"
#include "sim/state_hash.h"

namespace pg {
namespace {

struct PlayedRun {
  std::string lines;
  AutoplayOutcome outcome;
};

// One autoplay run on a fresh engine with `seed`, saving into the data folder in force.
PlayedRun Autoplay(uint64_t seed, const AutoplayOptions& options) {
  ScopedLogCapture quiet;
  PlayedRun run;
  std::ostringstream out;
  {
    Engine engine(seed);
    UiModule ui(engine.services());  // as the game has it: presses reach the screens first
    run.outcome = RunAutoplay(engine, testing::GameContent(), options, out);
  }  // the engine flushes its saves before the folder goes
  run.lines = out.str();
  return run;
}

PlayedRun AutoplayInFreshFolder(uint64_t seed, const AutoplayOptions& options) {
  testing::ScopedDataFolder folder;
  return Autoplay(seed, options);
}

// The figure the release build gives for this run, recorded in the test data.
std::string RecordedHash() {
  std::ifstream in(PG_SOURCE_DIR "/tests/sim/data/autoplay_state_hash.txt");
  std::string hash;
  in >> hash;
  return hash;
}

constexpr uint64_t kSeed = 7;
constexpr long kHashFrames = 60 * 150;  // the tutorial level and most of the next battle

TEST(AutoplayTest, StateHashAfterNFramesIsTheReleaseBuildsFigure) {
  AutoplayOptions options;
  options.battles = 3;
  options.frameBudget = kHashFrames;
  const PlayedRun run = AutoplayInFreshFolder(kSeed, options);
  EXPECT_EQ(run.outcome.frames, kHashFrames) << run.lines;
  const std::string recorded = RecordedHash();
  ASSERT_EQ(recorded.size(), 16u) << "no recorded hash in tests/sim/data/autoplay_state_hash.txt";
  EXPECT_EQ(FormatStateHash(run.outcome.stateHash), recorded) << run.lines;
}

TEST(AutoplayTest, TheSameSeedInFreshFoldersPlaysTheSameBattles) {
  AutoplayOptions options;
  options.battles = 2;
  const PlayedRun first = AutoplayInFreshFolder(kSeed, options);
  const PlayedRun second = AutoplayInFreshFolder(kSeed, options);
  EXPECT_EQ(first.outcome.battlesFinished, 2) << first.lines;
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_EQ(first.outcome.stateHash, second.outcome.stateHash);
  EXPECT_EQ(first.outcome.frames, second.outcome.frames);
  // The tutorial level is played first and won: the player armed the board.
  EXPECT_NE(first.lines.find("battle 1: level 1 won, waves 3/3, share 100%, chest 5"), std::string::npos)
      << first.lines;
}

// On the tutorial level every setup runs a board tutorial and the player does
// only what its hand shows: whatever the seed, the waves cannot beat that board.
TEST(AutoplayTest, FollowingTheTutorialsHandWinsTheTutorialLevelWhateverTheSeed) {
  AutoplayOptions options;
  options.battles = 1;
  for (uint64_t seed : {1u, 2u, 3u, 11u, 99u}) {
    const PlayedRun run = AutoplayInFreshFolder(seed, options);
    EXPECT_EQ(run.lines.rfind("battle 1: level 1 won, waves 3/3", 0), 0u) << "seed " << seed << ": " << run.lines;
  }
}

// The level the next battle plays after a run: the last line's level, one on
// after a win.
int NextLevel(const std::string& lines) {
  const size_t last = lines.rfind("battle ");
  int level = 0;
  char result[8] = {};
  if (last == std::string::npos ||
      std::sscanf(lines.c_str() + last, "battle %*d: level %d %7s", &level, result) != 2)
    return -1;
  return std::string(result).starts_with("won") ? level + 1 : level;
}

TEST(AutoplayTest, ASecondRunInTheSameFolderGoesOnFromTheSavedProgress) {
  testing::ScopedDataFolder folder;
  AutoplayOptions options;
  options.battles = 2;
  const PlayedRun first = Autoplay(kSeed, options);
  options.battles = 1;
  const PlayedRun second = Autoplay(kSeed, options);
  const int next = NextLevel(first.lines);
  ASSERT_GT(next, 1) << first.lines;
  EXPECT_EQ(second.lines.rfind("battle 1: level " + std::to_string(next) + " ", 0), 0u)
      << first.lines << second.lines;
}

}  // namespace
}  // namespace pg
