/*
 * Runs the saved-data controller over a temporary folder and simulated frames, from first start to
 * failed writes. Currency, cards, tutorials and settings are written five game seconds after the
 * last request, progress and difficulty at once; while the application is paused, the delayed ones
 * are written at once too. Loading a section also hands its owner the force-save event, through
 * which a pause collects the owner's current state. Init has to come before loads and saves, and
 * files a test prepares have to exist before Init. Writes and Stored drain the write queue before
 * they look at the disk.
 */
#include "game/save/saved_data_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "game/core/initialization_controller.h"
#include "game/scene/startup_order.h"
#include "game/save/settings_controller.h"
#include "save_fixture.h"

namespace pg {
namespace {

using SaveControllerTest = testing::SaveFixture;
using Records = SavedDataController;

// The owner's live card, as the cards controller keeps it.
struct LiveCard {
  // The owner's list has its own element type, distinct from the stored Records::Card, and
  // SaveCards takes it as it is.
  std::string id;
  int level = 1;
  int totalPieces = 0;
  int unusedPieces = 0;
  bool isEquipped = false;
  int equippedPosition = -1;
};

TEST_F(SaveControllerTest, FirstStartHandsEveryOwnerTheDefaults) {
  saves.Init();
  // Starts as null, so the check below shows that the load call itself set it.
  Event<>* handed = nullptr;
  EXPECT_EQ(saves.LoadCurrency(handed), (Records::Currency{0, 0, 0}));
  EXPECT_EQ(handed, &saves.forceSave);
  EXPECT_TRUE(saves.LoadCards(handed).weaponCards.empty());
  EXPECT_EQ(saves.LoadTutorial(handed), (Records::Tutorial{{}, false}));
  EXPECT_EQ(saves.LoadProgress(handed), (Records::Progress{0, 0.0f, 0, 0}));
  // The third value, difficultyPerUpgrade, defaults to 1 because 0 is outside the range the record
  // accepts.
  EXPECT_EQ(saves.LoadDifficulty(handed), (Records::Difficulty{0, 0, 1, 0}));
  EXPECT_EQ(saves.LoadSettings(handed), (Records::Settings{1.0f, false}));
  // Loading alone must leave the disk untouched; the folder appears with the first write.
  EXPECT_FALSE(std::filesystem::exists(folder / "SaveData"));
  // An empty text is found in every message, so these two lines demand that there is no error and
  // no warning at all.
  EXPECT_FALSE(LogHas(LogChannel::Error, ""));
  EXPECT_FALSE(LogHas(LogChannel::Warning, ""));
}

TEST_F(SaveControllerTest, TenRequestsWriteOnceWithTheTenthsValuesFiveGameSecondsLater) {
  saves.Init();
  for (int i = 1; i <= 10; ++i) {
    saves.SaveCurrency(i, 2 * i, 3 * i);
    // No wait follows the tenth request, so the times below count from it. It comes 1.8 seconds
    // after the first.
    if (i < 10) Seconds(0.2f);
  }
  Seconds(4.9f);
  // This is 6.7 seconds after the first request but only 4.9 after the last, so a delay that did
  // not restart would already have written. Writes drains the queue, yet the request is still
  // pending: draining does not cut the delay short.
  EXPECT_EQ(Writes("Currency"), 0);
  EXPECT_TRUE(saves.HasPendingSave("SaveCurrency"));
  Seconds(0.15f);
  EXPECT_EQ(Writes("Currency"), 1);
  EXPECT_FALSE(saves.HasPendingSave("SaveCurrency"));
  EXPECT_EQ(Stored<Records::Currency>("Currency"), (Records::Currency{10, 20, 30}));
  // Twice the delay passes without a new request, so a second write would mean the first had not
  // cleared the pending one.
  Seconds(10);
  EXPECT_EQ(Writes("Currency"), 1);
}

TEST_F(SaveControllerTest, SectionsDebounceApartOnScaledTime) {
  saves.Init();
  // At scale 6 a frame advances the game by 0.1 seconds. The waits of 3, 2.1 and 3 game seconds
  // take 30, 21 and 30 frames, which is 1.35 real seconds and explains the bound of 1.5 at the
  // end.
  engine.time().SetTimeScale(6);  // the debug speed toggle shortens the wait
  saves.SaveCurrency(1, 1, 1);
  Seconds(3);
  saves.SaveSettings(0.5f, true);
  Seconds(2.1f);
  // Currency is now 5.1 seconds old and Settings only 2.1, so a delay shared by both sections
  // would show here.
  EXPECT_EQ(Writes("Currency"), 1);
  EXPECT_EQ(Writes("Settings"), 0);
  Seconds(3);
  EXPECT_EQ(Writes("Settings"), 1);
  EXPECT_EQ(Stored<Records::Settings>("Settings"), (Records::Settings{0.5f, true}));
  EXPECT_LT(engine.time().unscaledTime(), 1.5f);
}

TEST_F(SaveControllerTest, PauseFlushWritesEveryOwnersCurrentStateAtOnce) {
  saves.Init();
  // These two stand for the owners' live state; the subscribers read them when the flush runs, not
  // when they subscribe.
  Records::Currency wallet{10, 5, 0};
  Records::Progress progress{3, 0.25f, 2, 1};
  Event<>* flush = nullptr;
  saves.LoadCurrency(flush);
  std::vector<std::string> order;
  flush->Subscribe([&] {
    order.push_back("Currency");
    saves.SaveCurrency(wallet.coin, wallet.gold, wallet.diamond);
  });
  // Hands out the same event again, so both subscribers hang on one flush and run in the order
  // they subscribed.
  saves.LoadProgress(flush);
  flush->Subscribe([&] {
    order.push_back("Progress");
    saves.SaveProgress(progress.currentLevelIndex, progress.currentLevelProgressPercentage,
                       progress.currentWallLevel, progress.currentEnvironmentIndex);
  });

  // Leaves a request pending with 10 coins, which the pause one second later must replace with the
  // current 50.
  saves.SaveCurrency(wallet.coin, wallet.gold, wallet.diamond);
  wallet.coin = 50;  // coin changes request no write of their own
  Seconds(1);
  engine.NotifyPause(true);
  // On disk when the notification returns, with no flush of the test's own.
  EXPECT_EQ(files.Replacements(SectionPath("Currency")), 1);
  EXPECT_EQ(files.Replacements(SectionPath("Progress")), 1);
  EXPECT_TRUE(saves.forceSaveEnabled());
  EXPECT_EQ(order, (std::vector<std::string>{"Currency", "Progress"}));
  // Draining the queue adds nothing to the count, so the pause wrote each section exactly once.
  EXPECT_EQ(Writes("Currency"), 1);
  EXPECT_EQ(Writes("Progress"), 1);
  EXPECT_EQ(Stored<Records::Currency>("Currency"), (Records::Currency{50, 5, 0}));
  EXPECT_EQ(Stored<Records::Progress>("Progress"), progress);

  // The request pending before the pause held older values; it must not write them back.
  engine.NotifyPause(false);
  EXPECT_FALSE(saves.forceSaveEnabled());
  // Runs well past the time when the request made before the pause would have been due.
  Seconds(10);
  EXPECT_EQ(Writes("Currency"), 1);
  EXPECT_EQ(Stored<Records::Currency>("Currency"), (Records::Currency{50, 5, 0}));
}

TEST_F(SaveControllerTest, WhilePausedDebouncedRequestsWriteAtOnce) {
  saves.Init();
  engine.NotifyPause(true);
  saves.SaveSettings(0.2f, true);
  // The list is read when the write runs, so it has to be a named object that outlives the
  // request, not a temporary.
  const std::vector<std::string> tutorials{"LEARN_BASICS_TUTORIAL"};
  saves.SaveTutorials(tutorials, false);
  // No frame has run since the request, so the write cannot have come from the delay running out.
  EXPECT_EQ(Writes("Settings"), 1);
  EXPECT_EQ(Writes("Tutorial"), 1);
  engine.NotifyPause(false);
  saves.SaveSettings(0.3f, true);
  // Still one write: after the pause ends, the delay applies again and the new request is only
  // pending.
  EXPECT_EQ(Writes("Settings"), 1);
  EXPECT_TRUE(saves.HasPendingSave("SaveSettings"));
}

// The parameter says whether the application is paused before the saves are made.
class ImmediateSectionTest : public testing::SaveFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ImmediateSectionTest, ProgressAndDifficultyWriteAtOncePausedOrNot) {
  saves.Init();
  if (GetParam()) engine.NotifyPause(true);
  saves.SaveProgress(4, 0.5f, 3, 2);
  saves.SaveDifficulty(7, 2, 1, 5);
  // No game time passes between saving and counting, so any delay on these two sections would give
  // 0 here.
  EXPECT_EQ(Writes("Progress"), 1);
  EXPECT_EQ(Writes("Difficulty"), 1);
  EXPECT_EQ(Stored<Records::Progress>("Progress"), (Records::Progress{4, 0.5f, 3, 2}));
  EXPECT_EQ(Stored<Records::Difficulty>("Difficulty"), (Records::Difficulty{7, 2, 1, 5}));
}

INSTANTIATE_TEST_SUITE_P(Save, ImmediateSectionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Paused" : "Running"; });

TEST_F(SaveControllerTest, LiveListsAreReadWhenTheWriteRuns) {
  saves.Init();
  std::vector<LiveCard> cards{{"Pebble Popper", 1, 3, 2, true, 0}, {"Boomber", 2, 0, 0, true, 1}};
  saves.SaveCards(cards);
  // The request is already made, yet the write must store the emptied list; a copy taken at the
  // time of the call would still hold two cards.
  cards.clear();
  std::vector<std::string> tutorials{"LEARN_BASICS_TUTORIAL"};
  saves.SaveTutorials(tutorials, true);
  // Growing the vector may move its elements, so the pending write has to refer to the vector
  // itself and not to its contents.
  tutorials.push_back("FIRST_MERGE_TUTORIAL");
  Seconds(5.1f);
  EXPECT_TRUE(Stored<Records::Cards>("Cards").weaponCards.empty());
  EXPECT_EQ(Stored<Records::Tutorial>("Tutorial"),
            (Records::Tutorial{{"LEARN_BASICS_TUTORIAL", "FIRST_MERGE_TUTORIAL"}, true}));

  // The list is filled again and requested anew, showing that the section stays usable after an
  // empty write.
  cards.push_back({"Sizzle Beam", 4, 9, 1, true, 2});
  saves.SaveCards(cards);
  Seconds(5.1f);
  EXPECT_EQ(Stored<Records::Cards>("Cards").weaponCards,
            (std::vector<Records::Card>{{"Sizzle Beam", 4, 9, 1, true, 2}}));
}

// A section file that is broken: the owner gets the defaults (or the backup), the
// log names the section, the file is kept aside and the next save leaves it be.
struct BrokenSection {
  const char* name;
  const char* section;
  // Returns JSON so that one test body can compare all the record types.
  std::function<nlohmann::json(SavedDataController&)> load;
  nlohmann::json defaults;
};

// Creates the folder first, because in a test that stored nothing SaveData does not exist yet. An
// existing file loses its old content.
void Garble(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary)
      << "PGSV\x01\x00 this is not what we wrote, and it is too long to be short";
}

class BrokenSectionTest : public testing::SaveFixture, public ::testing::WithParamInterface<BrokenSection> {};

TEST_P(BrokenSectionTest, OwnerGetsDefaultsAndTheFileIsKeptAside) {
  const BrokenSection& c = GetParam();
  // Nothing was stored before, so there is no backup and the defaults must answer. This is also
  // the only save file, which counts as damage and not as a changed pass phrase.
  Garble(SectionPath(c.section));
  saves.Init();
  EXPECT_EQ(c.load(saves), c.defaults);
  EXPECT_TRUE(
      LogHas(LogChannel::Error, std::string("The ") + c.section + " save section cannot be decrypted"));
  EXPECT_TRUE(LogHas(LogChannel::Error, "starting from the defaults"));
  ASSERT_EQ(AsideFiles().size(), 1u);
  // AsideFiles finds its files by the same ".corrupt-" marker; here it must directly follow the
  // section's name.
  EXPECT_EQ(AsideFiles()[0].filename().string().rfind(std::string(c.section) + ".corrupt-", 0), 0u);
}

Event<>* gIgnored = nullptr;
INSTANTIATE_TEST_SUITE_P(
    Save, BrokenSectionTest,
    ::testing::Values(
        BrokenSection{"Currency", "Currency",
                      [](auto& s) { return nlohmann::json(s.LoadCurrency(gIgnored)); }, Records::Currency{}},
        BrokenSection{"Cards", "Cards", [](auto& s) { return nlohmann::json(s.LoadCards(gIgnored)); },
                      Records::Cards{}},
        BrokenSection{"Tutorial", "Tutorial",
                      [](auto& s) { return nlohmann::json(s.LoadTutorial(gIgnored)); }, Records::Tutorial{}},
        BrokenSection{"Progress", "Progress",
                      [](auto& s) { return nlohmann::json(s.LoadProgress(gIgnored)); }, Records::Progress{}},
        BrokenSection{"Difficulty", "Difficulty",
                      [](auto& s) { return nlohmann::json(s.LoadDifficulty(gIgnored)); },
                      Records::Difficulty{}},
        BrokenSection{"Settings", "Settings",
                      [](auto& s) { return nlohmann::json(s.LoadSettings(gIgnored)); }, Records::Settings{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveControllerTest, UnparsableSectionIsKeptAsideAndTheNextSaveWritesFresh) {
  // Sealed under the right phrase, this decrypts and fails only when the text in coin is read as a
  // number. The valid gold of 3 is not rescued: the whole record falls back to the defaults.
  Store("Currency", nlohmann::json{{"coin", "lots"}, {"gold", 3}});
  saves.Init();
  Event<>* flush = nullptr;
  EXPECT_EQ(saves.LoadCurrency(flush), Records::Currency{});
  EXPECT_TRUE(LogHas(LogChannel::Error, "The Currency save section cannot be parsed"));
  ASSERT_EQ(AsideFiles().size(), 1u);
  // Remembered so that a later save writing into the kept file would be noticed.
  const auto asideSize = std::filesystem::file_size(AsideFiles()[0]);

  saves.SaveCurrency(1, 2, 3);
  Seconds(5.1f);
  EXPECT_EQ(Stored<Records::Currency>("Currency"), (Records::Currency{1, 2, 3}));
  // Still one file: the fresh save replaces the section without adding another one to those set
  // aside.
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(AsideFiles()[0]), asideSize);
}

TEST_F(SaveControllerTest, BrokenSectionWithAGoodBackupGivesTheLastGoodRecord) {
  Store("Progress", Records::Progress{5, 0.5f, 4, 1});
  // The second save pushes level 5 into the backup, and only the main file is garbled after that.
  // The player therefore loses one save, from 6 back to 5, and not everything.
  Store("Progress", Records::Progress{6, 0.0f, 4, 2});
  Garble(SectionPath("Progress"));
  saves.Init();
  Event<>* flush = nullptr;
  EXPECT_EQ(saves.LoadProgress(flush), (Records::Progress{5, 0.5f, 4, 1}));
  EXPECT_TRUE(LogHas(LogChannel::Error, "restored the last good copy from its backup"));
  EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(SaveControllerTest, FailedWriteIsLoggedAndKeepsTheOldRecord) {
  saves.Init();
  // Gives the failing save a good record to fall back on.
  saves.SaveProgress(1, 0, 0, 0);
  // When the second rename fails, the old file has already become the backup and the new one has
  // not taken its place.
  files.FailNth(testing::FileOp::Rename, 2);
  saves.SaveProgress(2, 0, 0, 0);
  // The write is queued, so its failure is certain to be in the log only after the queue is
  // drained.
  saves.FlushWrites();
  EXPECT_TRUE(LogHas(LogChannel::Error, "Could not write the Progress save section"));
  // Failed between the two renames: the next start reads the backup.
  Event<>* flush = nullptr;
  EXPECT_EQ(saves.LoadProgress(flush).currentLevelIndex, 1);
  // A missing main file is not a damaged one, so there is nothing to set aside.
  EXPECT_TRUE(AsideFiles().empty());
}

// Stored as null, it would break the section on every later start.
TEST_F(SaveControllerTest, ANonFiniteValueIsNotWrittenAndTheSectionStaysWhole) {
  saves.Init();
  saves.SaveProgress(1, 0.5f, 0, 0);
  // JSON has no form for NaN or infinity, and the library writes both as null, so they must be
  // refused before the file is replaced.
  saves.SaveProgress(2, std::numeric_limits<float>::quiet_NaN(), 0, 0);
  saves.SaveProgress(3, std::numeric_limits<float>::infinity(), 0, 0);
  // Only the first, finite save reached the disk.
  EXPECT_EQ(Writes("Progress"), 1);
  EXPECT_TRUE(LogHas(LogChannel::Error, "Could not write the Progress save section"));
  EXPECT_EQ(Stored<Records::Progress>("Progress"), (Records::Progress{1, 0.5f, 0, 0}));
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(SaveControllerTest, PassPhraseOfTheWrongLengthIsRefusedWithoutShowingIt) {
  // Replaces the fixture's valid phrase before Init, so the controller meets a phrase of 12
  // characters when it starts.
  testing::ScopedEnv wrong(kSavePassPhraseVariable, std::string("short-secret"));
  saves.Init();
  saves.SaveProgress(1, 0, 0, 0);
  saves.FlushWrites();
  EXPECT_TRUE(LogHas(LogChannel::Error, "is not 16 characters long"));
  // Looks through the entries of every channel, not only the errors, because the phrase must not
  // show up anywhere.
  for (const LogEntry& e : log.sink().entries) EXPECT_EQ(e.message.find("short-secret"), std::string::npos);
  // Written under the built-in pass phrase, so the fixture's cannot read it.
  PersistentStore fixtureKey(folder.path(), std::make_shared<KeyRing>(PassPhrase(testing::kFixturePhrase)));
  EXPECT_EQ(fixtureKey.Load<Records::Progress>("SaveData/Progress", "Progress").report.error,
            StoreError::Undecryptable);
}

TEST_F(SaveControllerTest, StartUpInitialisesSavesThenSettings) {
  // Init is not called by hand here; the start-up order does it during the first frame, and a
  // second call would bring the warning ruled out at the end.
  UseGameStartup(controllers.AddComponent<InitializationController>());
  controllers.AddComponent<SettingsController>();
  Frames(1);
  std::vector<std::string> lines = log.sink().PlainMessages();
  auto at = [&](std::string_view text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](auto& l) { return l.find(text) != std::string::npos; });
  };
  auto savesLine = at("[SavedDataController] Info: SavedDataController initialization successful!");
  auto settingsLine = at("[SettingsController] Info: SettingsController initialization successful!");
  // Both lines must be found before they are compared: a missing settings line would give the end
  // iterator, which every found line precedes, and the order check would pass.
  ASSERT_NE(savesLine, lines.end());
  ASSERT_NE(settingsLine, lines.end());
  // The iterators point into one vector in log order, so the smaller one was logged first.
  EXPECT_LT(savesLine, settingsLine);
  EXPECT_FALSE(LogHas(LogChannel::Warning, "has been initialized from another Script"));
}

}  // namespace
}  // namespace pg
