// Every way a section file can be damaged, against a full save of six sections:
// the damaged section logs an error naming it, keeps the damaged file aside and
// loads its backup (or the defaults when there is none); the others keep theirs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/persist/sealed_file.h"
#include "save_fixture.h"

namespace pg {
namespace {

using Records = SavedDataController;
using nlohmann::json;

// The two records differ in their values, so what a load returns tells which file answered: the
// main one, the backup or neither.
struct Section {
  json older;  // the backup
  json newer;  // the main file
  // Turning the loaded record into JSON lets one loop compare six different record types.
  json (*load)(SavedDataController&);
  json defaults;
};

// The load calls write the force-save event through this pointer; nothing here subscribes to it.
Event<>* gIgnored = nullptr;
// Each key serves both as the file name under SaveData and as the record's name inside the file,
// so it must match what the controller uses. The map is built on the first call and shared by the
// tests after that.
const std::map<std::string, Section>& Sections() {
  static const std::map<std::string, Section> sections{
      {"Currency",
       {Records::Currency{1, 2, 3}, Records::Currency{10, 20, 30},
        [](SavedDataController& s) { return json(s.LoadCurrency(gIgnored)); }, Records::Currency{}}},
      {"Cards",
       {Records::Cards{{{"Boomber", 2, 5, 1, true, 0}}}, Records::Cards{{{"Boomber", 3, 9, 2, true, 0}}},
        [](SavedDataController& s) { return json(s.LoadCards(gIgnored)); }, Records::Cards{}}},
      {"Tutorial",
       {Records::Tutorial{{"LEARN"}, false}, Records::Tutorial{{"LEARN", "MERGE"}, true},
        [](SavedDataController& s) { return json(s.LoadTutorial(gIgnored)); }, Records::Tutorial{}}},
      {"Progress",
       {Records::Progress{1, 0.25f, 1, 0}, Records::Progress{2, 0.5f, 2, 1},
        [](SavedDataController& s) { return json(s.LoadProgress(gIgnored)); }, Records::Progress{}}},
      {"Difficulty",
       {Records::Difficulty{1, 0, 1, 1}, Records::Difficulty{2, 1, 1, 2},
        [](SavedDataController& s) { return json(s.LoadDifficulty(gIgnored)); }, Records::Difficulty{}}},
      {"Settings",
       {Records::Settings{0.5f, false}, Records::Settings{0.75f, true},
        [](SavedDataController& s) { return json(s.LoadSettings(gIgnored)); }, Records::Settings{}}},
  };
  return sections;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Removing the old entry first means the bytes go into a new file and not through a link standing
// at that path. The temporary stream closes at the end of its statement, so the content is
// complete when the function returns.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::remove(p);
  std::ofstream(p, std::ios::binary) << bytes;
}
// The XOR changes a single bit, so the byte is sure to differ while the file keeps its length:
// 0x61 becomes 0x41, for example.
void Flip(const std::filesystem::path& p, size_t at) {
  std::string bytes = ReadBytes(p);
  bytes.at(at) = static_cast<char>(bytes[at] ^ 0x20);
  WriteBytes(p, bytes);
}
// A body sealed properly under the fixture's pass phrase: only its values are wrong.
void SealBody(const std::filesystem::path& p, const std::string& body) {
  KeyRing ring{PassPhrase(testing::kFixturePhrase)};
  WriteBytes(p, sealed_file::Seal(ring, body));
}

// The section has to be a key of Sections(). The error is searched for inside the logged message,
// so a distinctive fragment is enough.
struct Damage {
  const char* name;
  const char* section;
  const char* error;  // what the log says of the main file
  // Runs when both copies are on disk and before the controller starts, so it may rename, replace
  // or delete the main file freely.
  void (*apply)(const std::filesystem::path& main);
  // Rows that leave this out expect the older record; a row whose backup is damaged too must say
  // false, which makes the defaults the expected answer.
  bool backupAnswers = true;
};

// The rows go from bytes that do not decrypt, through a sound file holding another section's
// record and paths that are not plain files, to bodies that decrypt but hold refused values. The
// coin written as 10000000000 parses as an integer and fails the range check, while 1e10 parses as
// a float and is refused for its type.
const Damage kDamages[] = {
    {"Truncated", "Currency", "cannot be decrypted",
     [](const auto& main) { WriteBytes(main, ReadBytes(main).substr(0, 30)); }},
    {"FlippedHeaderByte", "Cards", "cannot be decrypted", [](const auto& main) { Flip(main, 1); }},
    {"FlippedBodyByte", "Tutorial", "cannot be decrypted", [](const auto& main) { Flip(main, 40); }},
    {"RandomBytes", "Progress", "cannot be decrypted",
     [](const auto& main) { WriteBytes(main, std::string("\x93\x11\xfe\x07 random bytes \x01\x02\x03\x04", 22)); }},
    {"AnotherSectionsFile", "Currency", "holds no \"Currency\" record",
     [](const auto& main) { std::filesystem::copy_file(main.parent_path() / "Cards", main,
                                                       std::filesystem::copy_options::overwrite_existing); }},
    {"Folder", "Difficulty", "is not a plain file",
     [](const auto& main) {
       // The folder is given a child so that it is not empty: a plain filesystem remove deletes
       // only empty folders and could not clear this one away.
       std::filesystem::remove(main);
       std::filesystem::create_directories(main / "inside");
     }},
    {"Link", "Settings", "is not a plain file",
     [](const auto& main) {
       // The target lies beside SaveData, not in it, so it is no section file and AsideFiles does
       // not count it. It still holds the good newer record, which means the refusal must come
       // from the link itself and not from the content.
       const auto elsewhere = main.parent_path().parent_path() / "elsewhere";
       std::filesystem::rename(main, elsewhere);
       std::filesystem::create_symlink(elsewhere, main);
     }},
    {"NegativeDiamonds", "Currency", "diamond is -5",
     [](const auto& main) { SealBody(main, R"({"Currency":{"coin":1,"gold":1,"diamond":-5}})"); }},
    {"CoinBeyondInt", "Currency", "coin is 10000000000",
     [](const auto& main) { SealBody(main, R"({"Currency":{"coin":10000000000}})"); }},
    {"CoinAsAHugeFloat", "Currency", "coin is not a whole number",
     [](const auto& main) { SealBody(main, R"({"Currency":{"coin":1e10}})"); }},
    {"CardLevelBeyond64Bits", "Cards", "not a whole number",
     [](const auto& main) {
       // This number is above 18446744073709551615, the largest unsigned 64-bit value, so the JSON
       // parser keeps it as a floating-point number. That is why the expected error speaks of a
       // whole number and not of a range.
       SealBody(main, R"({"Cards":{"weaponCards":[{"id":"Boomber","level":99999999999999999999}]}})");
     }},
    {"NegativeCardLevel", "Cards", "level is -1",
     [](const auto& main) { SealBody(main, R"({"Cards":{"weaponCards":[{"id":"Boomber","level":-1}]}})"); }},
    {"VolumeAboveItsMax", "Settings", "sfxSettingValue is 5",
     [](const auto& main) { SealBody(main, R"({"Settings":{"sfxSettingValue":5}})"); }},
    {"NonFiniteVolume", "Settings", "sfxSettingValue is not a number",
     [](const auto& main) { SealBody(main, R"({"Settings":{"sfxSettingValue":null}})"); }},
    {"MainMissingAndABrokenBackup", "Progress", "file was missing; its backup cannot be decrypted",
     [](const auto& main) {
       // With the main file gone there is only the backup to move aside, so the test's count of
       // one aside file holds for this row too.
       std::filesystem::remove(main);
       Flip(PersistentStore::BackupOf(main), 40);
     },
     false},
};

class DamagedSectionTest : public testing::SaveFixture, public ::testing::WithParamInterface<Damage> {
 protected:
  // The second Store turns the first record into the backup, so the older one must go first. All
  // six sections are written because the healthy five show that the pass phrase is right; if none
  // decrypted, the controller would suspend saving instead of repairing.
  void SetUp() override {
    for (const auto& [name, section] : Sections()) {
      Store(name.c_str(), section.older);
      Store(name.c_str(), section.newer);
    }
  }
};

TEST_P(DamagedSectionTest, IsLoggedKeptAsideAndAnsweredByItsBackupOrTheDefaults) {
  const Damage& d = GetParam();
  const std::filesystem::path main = SectionPath(d.section);
  // The damage has to be in place before Init, which already decides whether saving is suspended.
  d.apply(main);
  saves.Init();
  ASSERT_FALSE(saves.savingSuspended());

  for (const auto& [name, section] : Sections()) {
    SCOPED_TRACE(name);
    // In the Truncated row, for example, Currency must come back as 1, 2, 3 from its backup while
    // Cards keeps its newer level 3.
    const json expected = name != d.section ? section.newer : d.backupAnswers ? section.older : section.defaults;
    EXPECT_EQ(section.load(saves), expected);
  }
  const std::string prefix = std::string("The ") + d.section + " save section ";
  // The log is searched after all the loads, so it does not matter whether a message was written
  // during Init or by a load.
  EXPECT_TRUE(LogHas(LogChannel::Error, prefix)) << "no error names " << d.section;
  EXPECT_TRUE(LogHas(LogChannel::Error, d.error)) << "no error says " << d.error;
  EXPECT_TRUE(LogHas(LogChannel::Error, d.backupAnswers ? "restored the last good copy from its backup"
                                                        : "starting from the defaults"));
  const std::vector<std::filesystem::path> aside = AsideFiles();
  // Exactly one file: the healthy sections must not be moved, and neither may the backup that
  // answered.
  ASSERT_EQ(aside.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a test for
  // the section's prefix.
  EXPECT_EQ(aside[0].filename().string().rfind(std::string(d.section) + ".", 0), 0u);
  // symlink_status does not follow links, so a link left at the main path fails here even when its
  // target is a plain file. An empty path passes, as does a restored plain file.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(main)) &&
               !std::filesystem::is_regular_file(std::filesystem::symlink_status(main)));
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Save, DamagedSectionTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

using PassPhraseMismatchTest = testing::SaveFixture;

// Keyed by path and holding whole contents, two snapshots differ when a file is added, removed,
// renamed or rewritten. Folders themselves are not recorded.
std::map<std::filesystem::path, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[e.path()] = ReadBytes(e.path());
  return files;
}

// Saves written under another pass phrase are the player's, not damage: they are
// left exactly as they are, and nothing is written over them.
TEST_F(PassPhraseMismatchTest, SavesNoneOfWhichDecryptAreLeftAloneAndNothingIsSaved) {
  for (const auto& [name, section] : Sections()) {
    // This phrase also has 16 characters, so only the key differs, not its validity. Saving twice
    // leaves a backup as well, and that cannot be decrypted either.
    PersistentStore other(folder.path(), std::make_shared<KeyRing>(PassPhrase("another-phrase16")));
    ASSERT_TRUE(other.SaveJson("SaveData/" + name, name, section.older).ok);
    ASSERT_TRUE(other.SaveJson("SaveData/" + name, name, section.newer).ok);
  }
  // Taken before Init, so that anything start-up itself moves or writes would show up in the
  // comparison.
  const auto before = Snapshot(folder.path());
  saves.Init();
  EXPECT_TRUE(saves.savingSuspended());
  EXPECT_TRUE(LogHas(LogChannel::Error, "The save pass phrase does not match the saves"));
  for (const auto& [name, section] : Sections()) EXPECT_EQ(section.load(saves), section.defaults) << name;

  // Progress normally writes at once and currency after a delay; the pause then asks for a flush,
  // and six seconds outlast the five-second delay. None of these routes may touch the disk.
  saves.SaveProgress(9, 0, 9, 0);
  saves.SaveCurrency(5, 5, 5);
  engine.NotifyPause(true);
  Seconds(6);
  EXPECT_EQ(Snapshot(folder.path()), before);
  EXPECT_TRUE(AsideFiles().empty());
}

// One section under another pass phrase among readable ones is a broken file.
TEST_F(PassPhraseMismatchTest, OneUndecryptableSectionAmongGoodOnesIsMovedAside) {
  // This readable section is what separates the case from the one above: it shows that the phrase
  // fits, so the fault lies with the Settings file alone.
  Store("Currency", Sections().at("Currency").newer);
  PersistentStore other(folder.path(), std::make_shared<KeyRing>(PassPhrase("another-phrase16")));
  // Saved only once, the section has no backup, so the defaults are the only answer left.
  ASSERT_TRUE(other.SaveJson("SaveData/Settings", "Settings", Sections().at("Settings").newer).ok);
  saves.Init();
  EXPECT_FALSE(saves.savingSuspended());
  EXPECT_EQ(Sections().at("Settings").load(saves), Sections().at("Settings").defaults);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

// The only save file there is, refused: damage as likely as a changed pass phrase,
// so it is moved aside and saving goes on rather than stopping for good.
TEST_F(PassPhraseMismatchTest, ALoneRefusedFileIsMovedAsideAndSavingGoesOn) {
  PersistentStore other(folder.path(), std::make_shared<KeyRing>(PassPhrase("another-phrase16")));
  ASSERT_TRUE(other.SaveJson("SaveData/Currency", "Currency", Sections().at("Currency").newer).ok);
  saves.Init();
  EXPECT_FALSE(saves.savingSuspended());
  EXPECT_EQ(Sections().at("Currency").load(saves), Sections().at("Currency").defaults);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

}  // namespace
}  // namespace pg
