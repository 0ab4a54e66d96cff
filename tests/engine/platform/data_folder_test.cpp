#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_folder.h"
#include "engine/platform/clear_data.h"

namespace pg::platform {
namespace {

using pg::testing::ScopedEnv;
using pg::testing::TempFolder;

struct FolderCase {
  const char* name;
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  const char* expected;
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, FollowsTheXdgRules) {
  const FolderCase& c = GetParam();
  ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
  ScopedEnv home("HOME", c.home);
  EXPECT_EQ(DefaultDataFolder("pipe-guard"), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Platform, DataFolderTest,
    ::testing::Values(FolderCase{"Xdg", "/x/data", "/home/p", "/x/data/pipe-guard"},
                      FolderCase{"Home", std::nullopt, "/home/p", "/home/p/.local/share/pipe-guard"},
                      FolderCase{"EmptyXdg", "", "/home/p", "/home/p/.local/share/pipe-guard"},
                      FolderCase{"RelativeXdgIgnored", "rel/data", "/home/p",
                                 "/home/p/.local/share/pipe-guard"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderOverrideTest, WinsUntilCleared) {
  ScopedEnv xdg("XDG_DATA_HOME", "/x/data");
  SetDataFolderOverride("/custom/place");
  EXPECT_EQ(DataFolder("pipe-guard"), std::filesystem::path("/custom/place"));
  SetDataFolderOverride({});
  EXPECT_EQ(DataFolder("pipe-guard"), std::filesystem::path("/x/data/pipe-guard"));
}

void Touch(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

TEST(ClearAllDataTest, EmptiesTheFolderAndNeverFollowsLinks) {
  TempFolder root;
  const auto data = root / "data";
  const auto outside = root / "outside";
  Touch(data / "SaveData" / "Currency");
  Touch(data / "SaveData" / "deep" / "x" / "y");
  Touch(data / "save-passphrase");
  Touch(outside / "keep.txt");
  std::filesystem::create_directory_symlink(outside, data / "linkToFolder");
  std::filesystem::create_symlink(outside / "keep.txt", data / "SaveData" / "linkToFile");
  std::filesystem::create_symlink(root / "nowhere", data / "danglingLink");

  ClearResult result = ClearAllData(data);
  EXPECT_TRUE(result.ok) << result.detail;
  EXPECT_TRUE(std::filesystem::is_directory(data));
  EXPECT_TRUE(std::filesystem::is_empty(data));
  EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
  EXPECT_EQ(result.removed, 9);
}

TEST(ClearAllDataTest, RefusesALinkedFolderRootAndHome) {
  TempFolder root;
  Touch(root / "real" / "keep.txt");
  std::filesystem::create_directory_symlink(root / "real", root / "linked");
  EXPECT_FALSE(ClearAllData(root / "linked").ok);
  EXPECT_TRUE(std::filesystem::exists(root / "real" / "keep.txt"));

  EXPECT_FALSE(ClearAllData("/").ok);
  ScopedEnv home("HOME", (root / "real").string());
  EXPECT_FALSE(ClearAllData(root / "real").ok);
  // A data folder above the home folder (a mistyped --data-dir) would empty it.
  EXPECT_FALSE(ClearAllData(root.path()).ok);
  EXPECT_FALSE(ClearAllData(root / "real" / "..").ok);
  EXPECT_TRUE(std::filesystem::exists(root / "real" / "keep.txt"));
  // A sibling whose name merely starts like the home folder is fine.
  Touch(root / "real-data" / "x");
  EXPECT_TRUE(ClearAllData(root / "real-data").ok);
  EXPECT_TRUE(std::filesystem::is_empty(root / "real-data"));
}

TEST(ClearAllDataTest, MissingFolderIsAlreadyClear) {
  TempFolder root;
  EXPECT_TRUE(ClearAllData(root / "never-made").ok);
}

}  // namespace
}  // namespace pg::platform
