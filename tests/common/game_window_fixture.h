#pragma once
// The whole game scene with the shipped content, drawn in a window and played by a
// scripted battle, saving into a data folder of its own. The battle is built at SetUp.
#include <gtest/gtest.h>

#include <memory>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/log/log.h"
#include "sim/scripted_battle.h"

namespace pg::test {

class GameWindowFixture : public GlFixture {
  testing::ScopedDataFolder dataFolder_;  // first in, last out: it outlives the engine

 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    GlFixture::SetUp();
    if (HasFatalFailure()) return;
    BeforeTheScene();
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent(), tutorials);
  }
  void TearDown() override {
    battle.reset();
    GlFixture::TearDown();  // the engine flushes its saves into the folder before it goes
  }
  // What has to be there before the scene is built (the scene's canvases join the
  // UI module as they are made).
  virtual void BeforeTheScene() {}

  ScopedLogCapture quiet;
  ScriptedBattle::Tutorials tutorials = ScriptedBattle::Tutorials::Skip;  // set before SetUp
  std::unique_ptr<ScriptedBattle> battle;
};

}  // namespace pg::test
