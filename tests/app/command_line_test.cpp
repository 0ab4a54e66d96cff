// The desktop game's command line and how it finds its assets, through the real
// executable.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/command_run.h"
#include "common/temp_folder.h"

namespace pg {
namespace {

using pg::testing::RunCommand;

const std::string kGame = std::string(PG_TEST_BIN_DIR) + "/pipe-guard";

// Each case pairs bad arguments with a piece of the message they must produce. A refused command
// line exits with 2, unlike the 1 of a run that finds no assets.
TEST(CommandLineTest, RefusesWhatItCannotDoWithAClearMessage) {
  struct Case {
    const char* args;
    const char* says;
  };
  // The numbers lie just outside their ranges: 18446744073709551616 is 2^64, one more than an
  // unsigned 64-bit seed can hold, and 2147483648 is one more than the largest 32-bit int. The
  // quoted empty folder name reaches the game as an empty argument, because the shell removes the
  // quotes.
  const Case cases[] = {
      {"--headless --frames 0", "--frames: expected a whole number of frames from 1 to 9223372036854775807"},
      {"--headless --frames 99999999999999999999", "--frames: expected a whole number of frames from 1"},
      {"--headless --frames 12x", "found '12x'"},
      {"--headless --frames 5 --seed 18446744073709551616", "--seed: expected a whole number from 0 to"},
      {"--headless --frames 5 --seed -1", "--seed: expected a whole number from 0 to"},
      {"--headless --frames 5 --screenshot x.png", "--screenshot: a headless run renders nothing"},
      {"--headless --frames 5 --data-dir ''", "--data-dir: must name a folder"},
      {"--headless --screenshot x.jpg", "must end in .png"},
      {"--headless --autoplay --levels 0", "--levels: expected a whole number of battles from 1 to 2147483647"},
      {"--headless --autoplay --levels 2147483648", "--levels: expected a whole number of battles"},
      {"--headless --levels 3", "--levels: counts the battles of --autoplay"},
      {"--no-such-flag", "no-such-flag"},
  };
  for (const Case& c : cases) {
    const auto run = RunCommand(kGame + " " + c.args);
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    // The limit keeps the refusal to a short message.
    EXPECT_LT(run.output.size(), 400u) << c.args << "\n" << run.output;
  }
}

// Installed as <prefix>/bin/pipe-guard beside <prefix>/share/pipe-guard/assets,
// the game finds its assets from where it lies; the variable overrides that.
TEST(CommandLineTest, FindsItsAssetsBesideTheExecutable) {
  pg::testing::TempFolder prefix;
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share/pipe-guard");
  // A link to the real assets is enough, as the game only has to find them under the prefix.
  std::filesystem::create_directory_symlink(PG_ASSETS_DIR, prefix / "share/pipe-guard/assets");
  std::error_code ec;
  // A hard link puts the executable into bin without copying it. It fails when the temporary
  // folder is on another file system, and then the file is copied.
  std::filesystem::create_hard_link(kGame, prefix / "bin/pipe-guard", ec);
  if (ec) std::filesystem::copy_file(kGame, prefix / "bin/pipe-guard");
  const std::string game = (prefix / "bin/pipe-guard").string();
  // The data folder also lies under the prefix, so the runs leave the user's own saves alone.
  const std::string args = " --headless --frames 3 --seed 1 --data-dir '" + (prefix / "data").string() + "'";

  // The variable is removed for this command, since one set in the tester's shell would override
  // the lookup being tested.
  const auto installed = RunCommand("env -u PIPE_GUARD_ASSETS " + game + args);
  EXPECT_EQ(installed.status, 0) << installed.output;
  EXPECT_NE(installed.output.find("Initialization finished!"), std::string::npos) << installed.output;
  EXPECT_EQ(installed.output.find("Content:"), std::string::npos) << installed.output;

  // Removes only the symbolic link; the assets it points to stay.
  std::filesystem::remove(prefix / "share/pipe-guard/assets");
  const auto missing = RunCommand("env -u PIPE_GUARD_ASSETS " + game + args);
  EXPECT_EQ(missing.status, 1) << missing.output;
  EXPECT_NE(missing.output.find("Cannot find the game's assets: no assets folder at"), std::string::npos)
      << missing.output;

  // The link is still gone, so this run can succeed only through the variable.
  const auto overridden = RunCommand("PIPE_GUARD_ASSETS='" + std::string(PG_ASSETS_DIR) + "' " + game + args);
  EXPECT_EQ(overridden.status, 0) << overridden.output;
  EXPECT_NE(overridden.output.find("Initialization finished!"), std::string::npos) << overridden.output;
}

}  // namespace
}  // namespace pg

namespace pg {
namespace {

// The autoplay run of the executable: one line per battle, then the hash, on
// stdout; the same seed in a fresh folder prints the same.
TEST(CommandLineTest, AutoplayPrintsOneLinePerBattleAndTheStateHash) {
  auto play = [](const pg::testing::TempFolder& data) {
    // The inner redirection drops stderr before RunCommand merges the two streams, so the output
    // compared below is stdout alone.
    return RunCommand("(" + kGame + " --headless --autoplay --levels 2 --seed 7 --data-dir '" +
                      data.path().string() + "' 2>/dev/null)");
  };
  // Each run gets a folder of its own, so the second cannot continue from what the first one
  // saved.
  pg::testing::TempFolder first, second;
  const auto a = play(first), b = play(second);
  EXPECT_EQ(a.status, 0) << a.output;
  EXPECT_EQ(a.output, b.output);
  // Searching backwards from position 0 can match only at the very start, so nothing may be
  // printed before the first battle's line.
  EXPECT_EQ(a.output.rfind("battle 1: level 1 ", 0), 0u) << a.output;
  // The leading newline ties the text to the start of a line; the level of the second battle is
  // left open.
  EXPECT_NE(a.output.find("\nbattle 2: level "), std::string::npos) << a.output;
  EXPECT_NE(a.output.find("\nstate hash "), std::string::npos) << a.output;
}

}  // namespace
}  // namespace pg
