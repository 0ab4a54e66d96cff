#pragma once
// Fixtures of a scripted battle on the whole game scene with the shipped content,
// saving into a data folder of its own. The battle is built at SetUp.
// SimBattleFixture runs headless; BattleGlFixture draws in a window.
#include <gtest/gtest.h>

#include <memory>

#include "common/content_fixture.h"
#include "common/game_window_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "sim/scripted_battle.h"

namespace pg::test {

class SimBattleFixture : public ::testing::Test {
  testing::ScopedDataFolder dataFolder_;  // first in, last out: it outlives the engine

 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>(7);
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent());
  }
  void TearDown() override {
    battle.reset();
    engine.reset();  // flushes its saves into the folder before it goes
  }

  ScopedLogCapture log;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptedBattle> battle;
};

using BattleGlFixture = GameWindowFixture;

}  // namespace pg::test
