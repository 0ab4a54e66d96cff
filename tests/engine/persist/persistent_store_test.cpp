/*
 * Exercises PersistentStore on real files in a temporary folder, with a FaultyFileLayer underneath
 * that can make a chosen file operation fail. Tests that need a backup save kFirst and then
 * kSecond, so the main file and the backup hold different records and the loaded value tells which
 * one answered. Two parameterized suites break the main file in different ways and fail the steps
 * of a write in turn. What they hold the store to is that it reports the fault, falls back to the
 * backup and then to the caller's value, and keeps a broken file instead of overwriting it.
 */
#include "engine/persist/persistent_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "common/persist/faulty_file_layer.h"
#include "common/temp_folder.h"
#include "engine/persist/owned_folder.h"
#include "engine/persist/sealed_file.h"

namespace pg {
namespace {

using testing::FaultyFileLayer;
using testing::FileOp;
using testing::TempFolder;

// The defaulted comparison lets a test check a whole record at once.
struct Sample {
  int number = 0;
  std::string text;
  std::vector<int> list;
  bool operator==(const Sample&) const = default;
};
// The JSON library finds this pair by argument-dependent lookup, so both must stay in the same
// namespace as Sample.
void to_json(nlohmann::json& j, const Sample& s) {
  j = {{"number", s.number}, {"text", s.text}, {"list", s.list}};
}
// at() throws on a missing key and get_to on a wrong type. The store turns that into Unparsable,
// which the ValueOfWrongShape case relies on.
void from_json(const nlohmann::json& j, Sample& s) {
  j.at("number").get_to(s.number);
  j.at("text").get_to(s.text);
  j.at("list").get_to(s.list);
}

// The path is relative to the save root. The key names one entry of the JSON object inside that
// file.
constexpr const char* kFile = "SaveData/Section";
constexpr const char* kKey = "Section";
const Sample kFirst{1, "first secret words", {1, 2, 3}};
const Sample kSecond{2, "second", {4, 5}};
// Differs from both records and from a default Sample, so a test can tell the caller's fallback
// from an empty value.
const Sample kFallback{-1, "fallback", {}};

// A file that does not exist reads as an empty string, which the broken-file test uses for a path
// that only one case creates.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

class StoreTest : public ::testing::Test {
 protected:
  // Each call makes a separate ring. Rings with the same phrase can read each other's files, so a
  // second one plays the part of a later start.
  std::shared_ptr<KeyRing> NewRing(const char* phrase = "0123456789abcdef") {
    return std::make_shared<KeyRing>(PassPhrase(phrase));
  }
  std::filesystem::path Main() const { return folder / kFile; }
  // The iterator throws if the folder is missing, so call this only after a save has created it.
  // The order of the result is not fixed.
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(Main().parent_path()))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    return out;
  }

  // store is built from the three members above it, so it has to stay last.
  TempFolder folder;
  FaultyFileLayer files;
  std::shared_ptr<KeyRing> ring = NewRing();
  PersistentStore store{folder.path(), ring, files};
};

TEST_F(StoreTest, RoundTripIsEncryptedAndReadableByANewStart) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  Loaded<Sample> back = store.Load<Sample>(kFile, kKey, kFallback);
  EXPECT_EQ(back.report.error, StoreError::None);
  EXPECT_EQ(back.value, kFirst);

  const std::string bytes = ReadBytes(Main());
  EXPECT_EQ(bytes.substr(0, 4), "PGSV");
  // The text of kFirst must not appear anywhere in the raw bytes.
  EXPECT_EQ(bytes.find("first secret words"), std::string::npos);

  // A later start has its own salt and key ring but the same pass phrase.
  PersistentStore later(folder.path(), NewRing(), files);
  EXPECT_EQ(later.Load<Sample>(kFile, kKey, kFallback).value, kFirst);
}

TEST_F(StoreTest, KeysAreDerivedOncePerStartAndNoncesNeverRepeat) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  const std::string a = ReadBytes(Main());
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  const std::string b = ReadBytes(Main());
  // These files carry the ring's own salt, so neither the saves nor the loads need a second
  // derivation.
  for (int i = 0; i < 5; ++i) store.Load<Sample>(kFile, kKey);
  EXPECT_EQ(ring->derivations(), 1);
  // Same salt, same plain text, different nonce: the files differ from the nonce on.
  ASSERT_EQ(a.size(), b.size());
  // Magic, version and salt fill bytes 0 to 21 and are equal for one ring. The nonce starts at 22.
  EXPECT_EQ(a.substr(0, 22), b.substr(0, 22));
  EXPECT_NE(a.substr(22, sealed_file::kNonceSize), b.substr(22, sealed_file::kNonceSize));
}

TEST_F(StoreTest, MissingFileOrKeyGivesTheFallbackAndTouchesNothing) {
  Loaded<Sample> none = store.Load<Sample>(kFile, kKey, kFallback);
  EXPECT_EQ(none.report.error, StoreError::Missing);
  EXPECT_FALSE(none.report.hasValue());
  EXPECT_EQ(none.value, kFallback);
  // A load must not create the folder it looked in.
  EXPECT_FALSE(std::filesystem::exists(Main().parent_path()));

  ASSERT_TRUE(store.Save(kFile, "Other", 5).ok);
  // In the default layout a readable file without the key is normal, so this is Missing and
  // nothing is moved aside.
  EXPECT_EQ(store.Load<Sample>(kFile, kKey, kFallback).report.error, StoreError::Missing);
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(StoreTest, OtherKeysOfAFileSurviveAWrite) {
  ASSERT_TRUE(store.Save(kFile, "Other", 5).ok);
  // A save replaces its own key and has to carry the file's other entries over.
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  EXPECT_EQ(store.Load<int>(kFile, "Other").value, 5);
  EXPECT_EQ(store.Load<Sample>(kFile, kKey).value, kFirst);
}

TEST_F(StoreTest, FileNamesOutsideTheRootAreRefused) {
  // Nested one level down, so that a name which climbs out lands in the temporary folder, where
  // the test can look for it.
  const std::filesystem::path root = folder / "root";
  PersistentStore inner(root, ring, files);
  const std::string outside = (folder / "outside").string();
  // An empty name, an absolute path, a climb at the start, a climb halfway through, and a name
  // that ends without a file.
  for (const std::string& name : {std::string(), outside, std::string("../outside"),
                                  std::string("SaveData/../../outside"), std::string("SaveData/")}) {
    SCOPED_TRACE(name);
    const SaveReport saved = inner.Save(name, kKey, kFirst);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.detail.find("below the save folder"), std::string::npos);
    const Loaded<Sample> loaded = inner.Load<Sample>(name, kKey, kFallback);
    // A refused name is reported as Io and not as Missing, so the caller can tell it from a save
    // that was never made.
    EXPECT_EQ(loaded.report.error, StoreError::Io);
    EXPECT_EQ(loaded.value, kFallback);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "outside"));
  // Refusal must come before any folder is created, even for names that begin with a valid one.
  EXPECT_FALSE(std::filesystem::exists(root / "SaveData"));
  // A plain name below the root still works.
  EXPECT_TRUE(inner.Save("SaveData/Section", kKey, kFirst).ok);
}

// Each way a file can break: the load reports it, hands out the fallback, moves
// the file aside byte for byte, and the next save leaves the aside copy alone.
struct BrokenCase {
  const char* name;
  StoreError expected;
  // Gets the store as well, so a case can seal a bad body with the right keys.
  std::function<void(const std::filesystem::path& main, PersistentStore& store)> breakIt;
};

// What stands at a path, without following a link: enough to tell that the same
// thing was moved aside.
std::string Fingerprint(const std::filesystem::path& p) {
  const auto status = std::filesystem::symlink_status(p);
  if (std::filesystem::is_symlink(status)) return "link to " + std::filesystem::read_symlink(p).string();
  if (std::filesystem::is_directory(status)) return "folder";
  return ReadBytes(p);
}

// A negative offset counts from the end, so -1 is the last byte. Flipping one bit always changes
// the byte. The offset is not checked, so it must lie inside the file.
void FlipByte(const std::filesystem::path& p, long offset) {
  std::string bytes = ReadBytes(p);
  const size_t at = offset >= 0 ? static_cast<size_t>(offset) : bytes.size() - static_cast<size_t>(-offset);
  bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
  WriteBytes(p, bytes);
}

class BrokenFileTest : public StoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, IsReportedMovedAsideAndNeverOverwritten) {
  const BrokenCase& c = GetParam();
  // A single save leaves no backup, which is why the load below must end at the fallback.
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  c.breakIt(Main(), store);
  const std::string broken = Fingerprint(Main());
  // Empty except in the link case, where it holds the good save that the link points to.
  const std::string outsideBefore = ReadBytes(folder / "outside");

  Loaded<Sample> loaded = store.Load<Sample>(kFile, kKey, kFallback);
  EXPECT_EQ(loaded.report.error, c.expected);
  EXPECT_FALSE(loaded.report.fromBackup);
  EXPECT_EQ(loaded.value, kFallback);
  EXPECT_FALSE(loaded.report.detail.empty());
  // symlink_status looks at the path itself, so a link left behind would count even if its target
  // were gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Main())));
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(loaded.report.movedAside, AsideFiles()[0]);
  // rfind with position 0 tests whether the name starts with this text.
  EXPECT_EQ(loaded.report.movedAside.filename().string().rfind("Section.corrupt-", 0), 0u);
  EXPECT_EQ(Fingerprint(loaded.report.movedAside), broken);

  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);
  // With the broken file out of the way, the save starts a new one that must read back normally.
  EXPECT_EQ(store.Load<Sample>(kFile, kKey).value, kSecond);
  EXPECT_EQ(Fingerprint(AsideFiles().at(0)), broken);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Main())));
  EXPECT_EQ(ReadBytes(folder / "outside"), outsideBefore);  // a link's target is never written
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores. Damage to the header counts as Undecryptable just like damage to the body.
INSTANTIATE_TEST_SUITE_P(
    Store, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"WrongPassPhrase", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) {
                     // Removed first, so the other store does not meet a file it cannot decrypt.
                     // The root is two levels up because kFile has one folder in it.
                     std::filesystem::remove(main);
                     PersistentStore other(main.parent_path().parent_path(),
                                           std::make_shared<KeyRing>(PassPhrase("fedcba9876543210")));
                     ASSERT_TRUE(other.Save(kFile, kKey, kSecond).ok);
                   }},
        BrokenCase{"Truncated", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) {
                     std::string bytes = ReadBytes(main);
                     // Cuts into the tag at the end of the file.
                     WriteBytes(main, bytes.substr(0, bytes.size() - 5));
                   }},
        BrokenCase{"TruncatedIntoHeader", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) {
                     // Ten bytes end inside the salt, before any nonce or body.
                     WriteBytes(main, ReadBytes(main).substr(0, 10));
                   }},
        BrokenCase{"FlippedMagic", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) { FlipByte(main, 0); }},
        BrokenCase{"FlippedVersion", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) { FlipByte(main, 4); }},
        BrokenCase{"FlippedSalt", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) { FlipByte(main, 10); }},
        BrokenCase{"FlippedNonce", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) { FlipByte(main, 25); }},
        BrokenCase{"FlippedBody", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) { FlipByte(main, 40); }},
        BrokenCase{"FlippedTag", StoreError::Undecryptable,
                   [](const std::filesystem::path& main, PersistentStore&) { FlipByte(main, -1); }},
        BrokenCase{"BodyNotJson", StoreError::Unparsable,
                   [](const std::filesystem::path& main, PersistentStore& s) {
                     // Sealed with the store's own ring, so decryption succeeds and the failure
                     // can only come from parsing.
                     WriteBytes(main, sealed_file::Seal(s.keyRing(), "{not json"));
                   }},
        BrokenCase{"ValueOfWrongShape", StoreError::Unparsable,
                   [](const std::filesystem::path& main, PersistentStore& s) {
                     // Valid JSON with the right key, but the number is a string, so it fails only
                     // when the value is converted to a Sample.
                     WriteBytes(main, sealed_file::Seal(s.keyRing(), R"({"Section": {"number": "many"}})"));
                   }},
        BrokenCase{"Folder", StoreError::NotAFile,
                   [](const std::filesystem::path& main, PersistentStore&) {
                     std::filesystem::remove(main);
                     // The inner folder makes this one non-empty, so a plain remove would not get
                     // rid of it. It has to be moved whole.
                     std::filesystem::create_directories(main / "keep");
                   }},
        BrokenCase{"LinkToAGoodSaveElsewhere", StoreError::NotAFile,
                   [](const std::filesystem::path& main, PersistentStore&) {
                     const std::filesystem::path outside = main.parent_path().parent_path() / "outside";
                     std::filesystem::rename(main, outside);
                     // The target is a save the store could decrypt, so the refusal rests only on
                     // the path being a link.
                     std::filesystem::create_symlink(outside, main);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, BrokenMainFileIsAnsweredByTheBackup) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);  // kFirst is now the backup
  // Only the main file is damaged. The backup still holds kFirst.
  FlipByte(Main(), 40);

  Loaded<Sample> loaded = store.Load<Sample>(kFile, kKey, kFallback);
  // The error describes the main file and stays set although the backup supplied a value, so
  // callers should ask hasValue() whether they got data.
  EXPECT_EQ(loaded.report.error, StoreError::Undecryptable);
  EXPECT_TRUE(loaded.report.fromBackup);
  EXPECT_TRUE(loaded.report.hasValue());
  EXPECT_EQ(loaded.value, kFirst);
  EXPECT_EQ(AsideFiles().size(), 1u);

  // The next write starts from the backup and keeps it as it was.
  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);
  EXPECT_EQ(store.Load<Sample>(kFile, kKey).value, kSecond);
  EXPECT_EQ(store.Load<Sample>(kFile, kKey).report.error, StoreError::None);
}

TEST_F(StoreTest, BrokenBackupIsMovedAsideToo) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);
  FlipByte(Main(), 40);
  FlipByte(PersistentStore::BackupOf(Main()), 40);
  Loaded<Sample> loaded = store.Load<Sample>(kFile, kKey, kFallback);
  EXPECT_FALSE(loaded.report.hasValue());
  EXPECT_EQ(loaded.value, kFallback);
  // One file for the main path and one for the backup.
  EXPECT_EQ(AsideFiles().size(), 2u);
}

// A fault at each step of a write: the write reports failure and the main file
// still reads back whole, as the old record or (once both renames are done) the new.
struct FaultCase {
  const char* name;
  FileOp op;
  // Counts operations of this kind from the FailNth call on, starting at 1.
  int nth;
  // True only where the fault comes after the new file is already in place.
  bool newRecordVisible;
};

class WriteFaultTest : public StoreTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WriteFaultTest, LeavesTheOldOrTheNewRecordWhole) {
  const FaultCase& c = GetParam();
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  // Armed after the first save, so that only the second one meets the fault.
  files.FailNth(c.op, c.nth);
  // Even the folder sync case must report failure: the new record is visible but not yet known to
  // be durable.
  EXPECT_FALSE(store.Save(kFile, kKey, kSecond).ok);

  PersistentStore later(folder.path(), NewRing(), files);
  Loaded<Sample> loaded = later.Load<Sample>(kFile, kKey, kFallback);
  // None and not Missing means the main file is in place, even when the second rename failed after
  // the first had moved the old file to the backup.
  EXPECT_EQ(loaded.report.error, StoreError::None) << loaded.report.detail;
  EXPECT_EQ(loaded.value, c.newRecordVisible ? kSecond : kFirst);
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_FALSE(std::filesystem::exists(PersistentStore::TempOf(Main())));

  // And the next write goes through.
  ASSERT_TRUE(later.Save(kFile, kKey, kSecond).ok);
  EXPECT_EQ(later.Load<Sample>(kFile, kKey).value, kSecond);
}

// A save over an existing file renames twice: the old main file to the backup, then the temporary
// file into place. A fault at either one must leave the old record readable.
INSTANTIATE_TEST_SUITE_P(Store, WriteFaultTest,
                         ::testing::Values(FaultCase{"Write", FileOp::Write, 1, false},
                                           FaultCase{"Fsync", FileOp::Sync, 1, false},
                                           FaultCase{"RenameToBackup", FileOp::Rename, 1, false},
                                           FaultCase{"RenameIntoPlace", FileOp::Rename, 2, false},
                                           FaultCase{"FolderFsync", FileOp::SyncFolder, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, FileTheSystemCannotReadIsNeitherMovedNorOverwritten) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);
  // The first read is that of the main file. The fault fires once, so the backup can still be
  // read.
  files.FailNth(FileOp::Read, 1);
  Loaded<Sample> loaded = store.Load<Sample>(kFile, kKey, kFallback);
  // A failed read says nothing about the content, so the file counts as Io and not as broken, and
  // it must stay where it is.
  EXPECT_EQ(loaded.report.error, StoreError::Io);
  EXPECT_TRUE(loaded.report.fromBackup);
  EXPECT_EQ(loaded.value, kFirst);

  files.FailNth(FileOp::Read, 1);
  // A save reads the existing file first to keep its other keys. If it cannot, it must refuse, or
  // it would wipe entries it never saw.
  EXPECT_FALSE(store.Save(kFile, kKey, kFallback).ok);
  EXPECT_EQ(store.Load<Sample>(kFile, kKey).value, kSecond);
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(StoreTest, LinkPlantedAtTheTemporaryPathNeverChangesItsTarget) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  const std::filesystem::path victim = folder / "victim.txt";
  WriteBytes(victim, "not the game's");
  // Opening the temporary path for writing in the usual way would follow this link and overwrite
  // the victim.
  std::filesystem::create_symlink(victim, PersistentStore::TempOf(Main()));

  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);
  EXPECT_EQ(ReadBytes(victim), "not the game's");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Main())));
  // Asks about the path itself, so a leftover link would be noticed too.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(PersistentStore::TempOf(Main()))));
  EXPECT_EQ(store.Load<Sample>(kFile, kKey).value, kSecond);
}

// The reader is asked before each write: what it would refuse never replaces a file.
TEST_F(StoreTest, AValueTheReaderWouldRefuseIsNeverWritten) {
  ASSERT_TRUE(store.Save(kFile, kKey, 0.5).ok);
  // JSON has no form for these values. The library writes them as null, which does not convert
  // back to a double.
  for (double refused : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    const SaveReport saved = store.Save(kFile, kKey, refused);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.detail.find("could not read back"), std::string::npos);
  }
  Loaded<double> back = store.Load<double>(kFile, kKey);
  EXPECT_EQ(back.report.error, StoreError::None);
  EXPECT_EQ(back.value, 0.5);
  // Only one save succeeded, so a backup here would mean a refused save had already moved the good
  // file.
  EXPECT_FALSE(std::filesystem::exists(PersistentStore::BackupOf(Main())));
}

TEST_F(StoreTest, FirstWriteMarksANewRootAndSyncsEveryNewFolderInItsParent) {
  // Does not exist yet, so the store has to create both it and the SaveData folder inside.
  const std::filesystem::path root = folder / "data";
  PersistentStore fresh(root, ring, files);
  ASSERT_TRUE(fresh.Save(kFile, kKey, kFirst).ok);
  EXPECT_TRUE(std::filesystem::is_regular_file(root / kOwnedFolderMarker));
  const std::vector<std::filesystem::path> synced = files.syncedFolders();
  // A new folder is an entry in its parent, and syncing the parent is what makes that entry last.
  // data is new in folder, and SaveData is new in root.
  for (const std::filesystem::path& parent : {folder.path(), root})
    EXPECT_NE(std::find(synced.begin(), synced.end(), parent), synced.end()) << parent;

  // A root that was there before is not the store's to mark.
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  EXPECT_FALSE(std::filesystem::exists(folder / kOwnedFolderMarker));
}

TEST_F(StoreTest, AFailedFolderSyncAfterAMoveAsideIsReported) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  FlipByte(Main(), 40);
  // The next folder sync is the one that follows moving the broken file aside.
  files.FailNth(FileOp::SyncFolder, 1);
  Loaded<Sample> loaded = store.Load<Sample>(kFile, kKey, kFallback);
  // The move itself has happened. The failed sync shows only in the report's detail.
  EXPECT_EQ(AsideFiles().size(), 1u);
  EXPECT_NE(loaded.report.detail.find("injected folder fsync failure"), std::string::npos);
}

// Where each file holds one key, a readable file without it is another file put
// in its place: broken, kept aside, and the backup answers.
TEST_F(StoreTest, InOneKeyFilesAFileWithoutItsKeyIsBroken) {
  PersistentStore oneKey(folder.path(), ring, files, FileLayout::OneKeyPerFile);
  ASSERT_TRUE(oneKey.Save(kFile, kKey, kFirst).ok);
  ASSERT_TRUE(oneKey.Save(kFile, kKey, kSecond).ok);
  ASSERT_TRUE(oneKey.Save("SaveData/Other", "Other", 7).ok);
  // The copied file was sealed with the same ring, so it decrypts and parses. Only the absent key
  // gives it away.
  std::filesystem::copy_file(folder / "SaveData/Other", Main(), std::filesystem::copy_options::overwrite_existing);

  Loaded<Sample> loaded = oneKey.Load<Sample>(kFile, kKey, kFallback);
  // The default layout would call this Missing and leave the file alone.
  EXPECT_EQ(loaded.report.error, StoreError::Unparsable);
  EXPECT_TRUE(loaded.report.fromBackup);
  EXPECT_EQ(loaded.value, kFirst);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(StoreTest, MainFileGoneAndABrokenBackupIsReported) {
  ASSERT_TRUE(store.Save(kFile, kKey, kFirst).ok);
  ASSERT_TRUE(store.Save(kFile, kKey, kSecond).ok);
  std::filesystem::remove(Main());
  FlipByte(PersistentStore::BackupOf(Main()), 40);
  Loaded<Sample> loaded = store.Load<Sample>(kFile, kKey, kFallback);
  // error speaks for the main file, which is simply gone. What is wrong with the backup has its
  // own fields, so a lost save can be told from one that never existed.
  EXPECT_EQ(loaded.report.error, StoreError::Missing);
  EXPECT_EQ(loaded.report.backupError, StoreError::Undecryptable);
  EXPECT_TRUE(loaded.report.backupBroken());
  EXPECT_FALSE(loaded.report.backupMovedAside.empty());
  EXPECT_EQ(loaded.value, kFallback);
}

}  // namespace
}  // namespace pg
