/*
 * Runs ClearAllData on throwaway folder trees to pin down when it may empty a folder and what must
 * survive. Consent is a mark, a regular file named kOwnedFolderMarker directly inside the folder,
 * and the helpers below plant it. Refusals are checked twice, by the result and by a file that
 * must still exist, since a clear that deleted first and failed later would also report an error.
 */
#include "engine/platform/clear_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_folder.h"
#include "engine/persist/owned_folder.h"

namespace pg::platform {
namespace {

using pg::testing::ScopedEnv;
using pg::testing::TempFolder;

// The stream is a temporary, closed at the end of its statement, so the file is complete before
// the next step looks at it.
void Touch(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}
// The mark holds just "x", yet the clears below accept it: what counts is the file's presence and
// kind, not its text.
void Mark(const std::filesystem::path& folder) { Touch(folder / kOwnedFolderMarker); }

TEST(ClearAllDataTest, EmptiesAMarkedFolderKeepingItsMarkAndNeverFollowsLinks) {
  TempFolder root;
  const auto data = root / "data";
  const auto outside = root / "outside";
  Mark(data);
  Touch(data / "SaveData" / "Currency");
  Touch(data / "SaveData" / "deep" / "x" / "y");
  Touch(data / "save-passphrase");
  Touch(outside / "keep.txt");
  std::filesystem::create_directory_symlink(outside, data / "linkToFolder");
  std::filesystem::create_symlink(outside / "keep.txt", data / "SaveData" / "linkToFile");
  // exists() follows links and is false for this one, so a clear that asked it first would leave
  // the link behind.
  std::filesystem::create_symlink(root / "nowhere", data / "danglingLink");

  ClearResult result = ClearAllData(data);
  EXPECT_TRUE(result.ok) << result.detail;
  // SaveData, Currency, deep, x, y, save-passphrase and the three links make 9; the mark is kept
  // and not counted.
  EXPECT_EQ(result.removed, 9);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(data / kOwnedFolderMarker));
  EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
  EXPECT_TRUE(ClearAllData(data).ok);  // still the game's, so it can be cleared again
}

// A folder named by mistake ("--data-dir /etc") has no mark, or only something
// that looks like one: nothing in it is touched.
TEST(ClearAllDataTest, RefusesEveryFolderTheGameDidNotMarkAsItsOwn) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*plant)(const std::filesystem::path& folder, const std::filesystem::path& elsewhere);
  };
  const Case cases[] = {
      {"NoMark", [](const auto&, const auto&) {}},
      {"MarkIsAFolder", [](const auto& f, const auto&) { std::filesystem::create_directory(f / kOwnedFolderMarker); }},
      {"MarkIsALink",
       [](const auto& f, const auto& elsewhere) {
         Mark(elsewhere);
         // Following this link ends at a real mark, so the check has to look at the link itself.
         std::filesystem::create_symlink(elsewhere / kOwnedFolderMarker, f / kOwnedFolderMarker);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    const auto folder = root / "settings";
    // Touch also creates the folder, which each plant step needs to exist.
    Touch(folder / "passwd");
    c.plant(folder, root / "elsewhere");
    const ClearResult result = ClearAllData(folder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.detail.find("did not create it"), std::string::npos) << result.detail;
    EXPECT_TRUE(std::filesystem::exists(folder / "passwd"));
  }
}

TEST(ClearAllDataTest, RefusesALinkedFolderRootAndHomeEvenWhenMarked) {
  TempFolder root;
  Mark(root / "real");
  Touch(root / "real" / "keep.txt");
  // Marked too, so that the later refusal of this folder is due to its place above home and not to
  // a missing mark.
  Mark(root.path());
  std::filesystem::create_directory_symlink(root / "real", root / "linked");
  EXPECT_FALSE(ClearAllData(root / "linked").ok);
  EXPECT_TRUE(std::filesystem::exists(root / "real" / "keep.txt"));

  EXPECT_FALSE(ClearAllData("/").ok);
  ScopedEnv home("HOME", (root / "real").string());
  EXPECT_FALSE(ClearAllData(root / "real").ok);
  // A data folder above the home folder (a mistyped --data-dir) would empty it.
  EXPECT_FALSE(ClearAllData(root.path()).ok);
  // The same folder as root, spelled so that a plain text comparison with the home path would miss
  // it.
  EXPECT_FALSE(ClearAllData(root / "real" / "..").ok);
  EXPECT_TRUE(std::filesystem::exists(root / "real" / "keep.txt"));
  // A sibling whose name merely starts like the home folder is fine.
  Mark(root / "real-data");
  Touch(root / "real-data" / "x");
  EXPECT_TRUE(ClearAllData(root / "real-data").ok);
  EXPECT_FALSE(std::filesystem::exists(root / "real-data" / "x"));
}

TEST(ClearAllDataTest, WithHomeUnsetAMarkedFolderStillClearsAndAnUnmarkedOneDoesNot) {
  ScopedEnv home("HOME", std::nullopt);
  TempFolder root;
  Touch(root / "plain" / "x");
  EXPECT_FALSE(ClearAllData(root / "plain").ok);
  EXPECT_TRUE(std::filesystem::exists(root / "plain" / "x"));
  Mark(root / "data");
  Touch(root / "data" / "x");
  EXPECT_TRUE(ClearAllData(root / "data").ok);
  EXPECT_FALSE(std::filesystem::exists(root / "data" / "x"));
}

// A missing folder cannot hold a mark, yet this must succeed, so absence is not treated like an
// unmarked folder.
TEST(ClearAllDataTest, MissingFolderIsAlreadyClear) {
  TempFolder root;
  EXPECT_TRUE(ClearAllData(root / "never-made").ok);
}

}  // namespace
}  // namespace pg::platform
