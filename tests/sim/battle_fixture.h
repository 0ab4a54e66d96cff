#pragma once
// SimBattleFixture: a scripted battle on the whole game scene, headless, with the
// shipped content, saving into a data folder of its own so no test sees another's
// saves. The battle is built at SetUp.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/content_fixture.h"
#include "common/temp_folder.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "sim/scripted_battle.h"

namespace pg::test {

class SimBattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDataFolder_ = platform::DataFolder("pipe-guard");
    platform::SetDataFolderOverride(dataFolder_.path());
    engine = std::make_unique<Engine>(7);
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent());
  }
  void TearDown() override {
    battle.reset();
    engine.reset();  // flushes its saves into the folder before it goes
    platform::SetDataFolderOverride(previousDataFolder_);
  }

  ScopedLogCapture log;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptedBattle> battle;

 private:
  testing::TempFolder dataFolder_;
  std::filesystem::path previousDataFolder_;
};

}  // namespace pg::test
