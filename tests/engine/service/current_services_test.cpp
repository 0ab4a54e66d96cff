/*
 * Checks how code finds the services of the engine it belongs to. With several engines alive, the
 * newest is current, except that an engine makes itself current while its own frame runs.
 * ServiceReader records what is visible from inside a frame. The last test exercises the registry
 * alone, without an engine.
 */
#include "engine/service/current_services.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_engine.h"

namespace pg {
namespace {

// Reads the services of whichever engine runs it.
struct ServiceReader final : EngineModule {
  void OnUpdate() override {
    engine = FindService<Engine>();
    timeScale = GameTime().timeScale();
  }
  Engine* engine = nullptr;
  float timeScale = -1;
};

TEST(CurrentServices, EachFrameSeesItsOwnEngineAndTheNewestEngineIsCurrentOutsideFrames) {
  // Needs a clean start: an engine left alive elsewhere in the process would fail this check.
  ASSERT_EQ(CurrentServices(), nullptr);
  EXPECT_EQ(FindService<Time>(), nullptr);
  EXPECT_FALSE(Engine::HasCurrent());
  {
    auto older = std::make_unique<Engine>();
    older->time().SetTimeScale(2);
    ServiceReader reader;
    older->AddModule(reader);
    {
      Engine newer;
      EXPECT_EQ(&Engine::Current(), &newer);
      // The newer engine is current at this point, yet the reader must see the older one and its
      // time scale of 2.
      older->Frame(1.0f / 60);
      EXPECT_EQ(reader.engine, older.get());
      EXPECT_EQ(reader.timeScale, 2);
      EXPECT_EQ(&Engine::Current(), &newer);  // restored after the frame
      EXPECT_EQ(FindService<TweenEngine>(), &newer.tweens());
    }
    EXPECT_EQ(&Engine::Current(), older.get());
    // The reader is declared after the engine and so is destroyed first; unregistering it keeps
    // the engine from holding a dead module.
    older->RemoveModule(reader);
  }
  EXPECT_EQ(CurrentServices(), nullptr);
}

TEST(CurrentServices, TheEngineListsItsOwnMembersAndAReplacedRandom) {
  Engine engine;
  ServiceRegistry& services = engine.services();
  EXPECT_EQ(services.Find<Engine>(), &engine);
  EXPECT_EQ(services.Find<Time>(), &engine.time());
  EXPECT_EQ(services.Find<RoutineScheduler>(), &engine.routines());
  EXPECT_EQ(services.Find<TweenEngine>(), &engine.tweens());
  EXPECT_EQ(services.Find<PhysicsWorld>(), &engine.physics());
  EXPECT_EQ(services.Find<Pointer>(), &engine.pointer());

  engine.SetRandom(std::make_unique<Random>(5));
  EXPECT_EQ(&GameRandom(), &engine.random());
  // Two generators with the same seed give the same first number, which shows that the replacement
  // is in use and has not been drawn from yet.
  EXPECT_EQ(GameRandom().NextU32(), Random(5).NextU32());
}

TEST(ServiceRegistry, WithdrawingRemovesOnlyTheServiceThatIsThere) {
  ServiceRegistry services;
  Time first, second;
  EXPECT_EQ(services.Find<Time>(), nullptr);
  services.Provide(first);
  services.Provide(second);   // replaces
  // Matching by address lets an old owner withdraw late without removing its successor.
  services.Withdraw(&first);  // not the one there: kept
  EXPECT_EQ(services.Find<Time>(), &second);
  services.Withdraw(&second);
  EXPECT_EQ(services.Find<Time>(), nullptr);
  services.Provide(first);
  services.Withdraw<Time>();  // whichever is there
  EXPECT_EQ(services.Find<Time>(), nullptr);
}

}  // namespace
}  // namespace pg
