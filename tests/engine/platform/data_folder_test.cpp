/*
 * Checks how the data folder is derived from XDG_DATA_HOME and HOME, and that an override replaces
 * that choice until it is cleared. Each test sets the variables it depends on through ScopedEnv,
 * so the machine's own values do not decide the outcome.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>


#include "common/temp_folder.h"

namespace pg::platform {
namespace {

using pg::testing::ScopedEnv;
using pg::testing::TempFolder;

struct FolderCase {
  const char* name;
  // Unset (nullopt) and set but empty ("") are separate cases, and both fall back to HOME.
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
  // The override is returned as it is, without the application name appended.
  EXPECT_EQ(DataFolder("pipe-guard"), std::filesystem::path("/custom/place"));
  // An empty path clears the override, which would otherwise outlast this test.
  SetDataFolderOverride({});
  EXPECT_EQ(DataFolder("pipe-guard"), std::filesystem::path("/x/data/pipe-guard"));
}

}  // namespace
}  // namespace pg::platform
