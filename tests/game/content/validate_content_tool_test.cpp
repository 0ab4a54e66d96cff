// The validate-content command: exit status and output on good and bad content.
#include <gtest/gtest.h>

#include <string>

#include "common/command_run.h"
#include "common/content_fixture.h"

namespace pg {
namespace {

using ToolRun = pg::testing::CommandRun;

ToolRun ValidateContent(const std::string& assets) {
  return pg::testing::RunCommand(std::string(PG_TEST_BIN_DIR) + "/validate-content --assets '" + assets +
                                 "'");
}

TEST(ValidateContentToolTest, PassesOnTheShippedAssets) {
  const ToolRun run = ValidateContent(PG_ASSETS_DIR);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("content ok"), std::string::npos) << run.output;
  // Without --assets it checks the assets beside it in the build tree: the same files.
  const ToolRun own = pg::testing::RunCommand("env -u PIPE_GUARD_ASSETS " + std::string(PG_TEST_BIN_DIR) +
                                              "/validate-content");
  EXPECT_EQ(own.status, 0) << own.output;
  EXPECT_EQ(own.output, run.output);
}

TEST(ValidateContentToolTest, FailsNamingFileAndField) {
  pg::testing::ScratchAssets assets;
  assets.Edit("data/level_data/level_07.json",
              [](nlohmann::json& j) { j["waves"] = nlohmann::json::array(); });
  assets.Edit("data/board_data/board_ridge.json", [](nlohmann::json& j) { j["cells"].erase(0); });
  assets.Write("data/enemy_data/orcs_melee.json", R"({"health": 1e400})");
  // Template fields are read by the component factories: a misspelt one is named too.
  assets.Edit("prefabs/weapons/boomber.json", [](nlohmann::json& j) {
    j["components"][0]["yStackIncrese"] = j["components"][0]["yStackIncrease"];
    j["components"][0].erase("yStackIncrease");
  });
  const ToolRun run = ValidateContent(assets.root().string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("error: data/level_data/level_07.json: waves: must hold at least one wave"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: data/board_data/board_ridge.json: cells: has 29 entries"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: data/enemy_data/orcs_melee.json: invalid JSON: number overflow"),
            std::string::npos)
      << run.output;
  EXPECT_NE(
      run.output.find("error: prefabs/weapons/boomber.json: components[0].yStackIncrese: unknown field"),
      std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace pg
