// The steering agent driven through real engine frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/scene_fixture.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_system.h"
#include "engine/object/transform.h"
#include "engine/service/current_services.h"

namespace pg {
namespace {

// Each test places agents with MakeAgent, gives them destinations and lets RunFrames move them,
// then compares positions read through At.
class NavAgentTest : public test::SceneFixture {
 protected:
  NavAgent& MakeAgent(Vec2 at, float speed = 4) {
    GameObject& g = scene.CreateObject("agent");
    g.transform().SetPosition({at, 0});
    NavAgent& agent = g.AddComponent<NavAgent>();
    agent.speed = speed;
    // High enough to reach the default speed of 4 in 0.04 s, so tests that don't study the ramp
    // can nearly ignore it.
    agent.acceleration = 100;
    return agent;
  }
  static Vec2 At(const NavAgent& agent) { return agent.transform().position().xy(); }
};

TEST_F(NavAgentTest, ArrivesWithinStoppingDistanceAndHalts) {
  NavAgent& agent = MakeAgent({0, 0});
  agent.stoppingDistance = 0.5f;
  agent.SetDestination({10, 0});
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 10);
  // Half a second at speed 4 covers about 2 of the 10 units, so the agent must still be on its
  // way.
  RunFrames(30);
  EXPECT_FALSE(agent.arrived());
  EXPECT_GT(agent.remainingDistance(), 0.5f);
  EXPECT_LT(agent.remainingDistance(), 10);
  RunFrames(200);
  EXPECT_TRUE(agent.arrived());
  EXPECT_LE(agent.remainingDistance(), 0.5f + 1e-4f);
  // Exact equality after ten more frames shows that the agent has really halted and isn't creeping
  // on inside the stopping distance.
  Vec2 stopped = At(agent);
  RunFrames(10);
  EXPECT_EQ(At(agent), stopped);
  EXPECT_EQ(agent.currentSpeed(), 0);
}

TEST_F(NavAgentTest, NeverPassesItsDestinationOnLongFrames) {
  struct Case {
    float speed, timeScale, stopping;
  };
  // At time scale 6 one 1/60 s frame is 0.1 s of game time.
  const Case cases[] = {{1, 6, 0}, {10, 6, 0}, {50, 6, 0}, {200, 6, 0}, {50, 6, 1.5f}, {500, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " scale " << c.timeScale);
    engine.time().SetTimeScale(c.timeScale);
    NavAgent& agent = MakeAgent({0, 3}, c.speed);
    // Keeps the walk a straight line, which the check on y relies on, whatever other agents are
    // around.
    agent.avoidance = false;
    agent.stoppingDistance = c.stopping;
    agent.SetDestination({7, 3});
    // The cap makes an agent that never arrives fail the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && !agent.arrived(); ++frame) {
      RunFrames(1);
      EXPECT_LE(At(agent).x, 7 - c.stopping + 1e-4f);
      EXPECT_FLOAT_EQ(At(agent).y, 3);
    }
    EXPECT_TRUE(agent.arrived());
    // Stopping short is a failure as well: with a stopping distance of 1.5 the agent must end at
    // 5.5, not merely before it.
    EXPECT_NEAR(At(agent).x, 7 - c.stopping, 1e-4f);
    engine.Destroy(agent.gameObject());
  }
}

TEST_F(NavAgentTest, AccelerationRampsUpToTopSpeed) {
  NavAgent& agent = MakeAgent({0, 0}, 6);
  agent.acceleration = 3;
  agent.SetDestination({100, 0});
  RunFrames(60);  // one second: half way to top speed
  EXPECT_NEAR(agent.currentSpeed(), 3, 0.1f);
  // Three seconds in all, while 6 / 3 = 2 seconds are enough to reach top speed; the speed must
  // then stay at the limit.
  RunFrames(120);
  EXPECT_FLOAT_EQ(agent.currentSpeed(), 6);
  EXPECT_NEAR(agent.velocity().x, 6, 1e-3f);
}

TEST_F(NavAgentTest, StopKeepsThePathAndResumeWalksOn) {
  NavAgent& agent = MakeAgent({0, 0});
  agent.SetDestination({0, 8});
  RunFrames(20);
  agent.SetStopped(true);
  // Read right after SetStopped with no frame between, so the agent has to stop dead and not brake
  // over some distance.
  Vec2 held = At(agent);
  RunFrames(30);
  EXPECT_EQ(At(agent), held);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.arrived());
  agent.SetStopped(false);
  RunFrames(200);
  EXPECT_TRUE(agent.arrived());
  EXPECT_NEAR(At(agent).y, 8, 1e-4f);
}

TEST_F(NavAgentTest, WarpTeleportsAndClearsThePathWhileMoveNudges) {
  NavAgent& agent = MakeAgent({0, 0});
  agent.SetDestination({5, 0});
  RunFrames(10);
  agent.Warp({-20, 4});
  EXPECT_EQ(At(agent), Vec2(-20, 4));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0);
  // Shows that neither the old path nor leftover speed carries the agent away from where it was
  // put.
  RunFrames(10);
  EXPECT_EQ(At(agent), Vec2(-20, 4));

  agent.SetDestination({-20, 10});
  // Takes effect at once and keeps the path: the agent then walks from (-19, 4) to the destination
  // set before the nudge.
  agent.Move({1, 0});
  EXPECT_EQ(At(agent), Vec2(-19, 4));
  RunFrames(300);
  EXPECT_TRUE(agent.arrived());
  EXPECT_NEAR(Vec2::Distance(At(agent), {-20, 10}), 0, 1e-4f);
}

TEST_F(NavAgentTest, KeepsItsDepthAndTurnsAtItsAngularSpeed) {
  NavAgent& agent = MakeAgent({0, 0});
  // Moves the agent off the zero depth MakeAgent gave it, so the last check can tell a kept depth
  // from a reset one.
  agent.transform().SetPosition({0, 0, 2});
  agent.updateRotation = true;
  agent.angularSpeed = 90;
  agent.SetDestination({0, 50});  // straight up: a quarter turn from facing +x
  RunFrames(30);                   // half a second turns 45 degrees
  EXPECT_NEAR(agent.facing(), 45, 0.5f);
  EXPECT_NEAR(agent.transform().eulerAngles().z, 45, 0.5f);
  // One and a half seconds at 90 degrees a second would be 135, so this also checks that the turn
  // ends at the heading.
  RunFrames(60);
  EXPECT_NEAR(agent.facing(), 90, 1e-3f);
  EXPECT_EQ(agent.transform().position().z, 2);
}

// Two agents sent to one point: avoidance keeps them at least a footprint
// apart; without it they share the point.
TEST_F(NavAgentTest, AvoidanceSpreadsAgentsSentToOnePoint) {
  for (bool avoidance : {true, false}) {
    SCOPED_TRACE(avoidance ? "avoidance on" : "avoidance off");
    NavAgent& a = MakeAgent({-3, 0.25f});
    NavAgent& b = MakeAgent({3, -0.25f});
    for (NavAgent* agent : {&a, &b}) {
      agent->avoidance = avoidance;
      agent->SetDestination({0, 0});
    }
    // The trip is about 3 units at speed 4, so five seconds leave ample time to settle.
    RunFrames(300);
    float gap = Vec2::Distance(At(a), At(b));
    if (avoidance)
      EXPECT_GE(gap, 0.9f);
    else
      EXPECT_LT(gap, 1e-4f);
    engine.Destroy(a.gameObject());
    engine.Destroy(b.gameObject());
    // Destroy takes effect when a frame ends. Without this frame the first pair would still be
    // present when the second pass starts.
    RunFrames(1);
  }
}

TEST_F(NavAgentTest, LowerPriorityValuePushesTheOtherAside) {
  NavAgent& boss = MakeAgent({0, 0});
  boss.priority = 10;
  NavAgent& grunt = MakeAgent({0.2f, 0});
  // Each agent is sent to where it already stands, so any movement comes from avoidance alone. The
  // two start 0.2 apart and must end at least 1 apart, with boss not moving at all.
  boss.SetDestination({0, 0});
  grunt.SetDestination({0.2f, 0});
  RunFrames(60);
  EXPECT_EQ(At(boss), Vec2(0, 0));
  EXPECT_GE(Vec2::Distance(At(boss), At(grunt)), 1 - 1e-4f);
}

TEST_F(NavAgentTest, DisabledAndDestroyedAgentsLeaveTheSystem) {
  NavSystem& system = GetService<NavSystem>();
  NavAgent& a = MakeAgent({0, 0});
  NavAgent& b = MakeAgent({5, 0});
  EXPECT_EQ(system.agentCount(), 2u);
  a.SetEnabled(false);
  EXPECT_EQ(system.agentCount(), 1u);
  // A destination set while disabled is kept but not acted on: the agent stays put for these
  // frames and walks there once enabled again.
  a.SetDestination({0, 5});
  RunFrames(10);
  EXPECT_EQ(At(a), Vec2(0, 0));
  a.SetEnabled(true);
  EXPECT_EQ(system.agentCount(), 2u);
  engine.Destroy(b.gameObject());
  // The destroyed agent is counted out only after a frame has run.
  RunFrames(1);
  EXPECT_EQ(system.agentCount(), 1u);
  RunFrames(200);
  EXPECT_TRUE(a.arrived());
}

// A crowd run twice from the same start, with frames of varying length and a
// change of time scale, ends bit for bit in the same place.
std::vector<Vec2> RunCrowd() {
  // Each run builds its own engine with the same argument, so nothing carries over from the first
  // run to the second.
  Engine engine{7};
  Scene& scene = engine.CreateScene("crowd");
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 60; ++i) {
    GameObject& g = scene.CreateObject("agent");
    // Ten columns by six rows, 0.3 apart: agent 37 starts in column 7, row 3, at (2.1, 0.9). With
    // radii of 0.3 and 0.4 neighbours overlap from the start.
    g.transform().SetPosition({static_cast<float>(i % 10) * 0.3f, static_cast<float>(i / 10) * 0.3f, 0});
    NavAgent& agent = g.AddComponent<NavAgent>();
    agent.speed = 2 + static_cast<float>(i % 3);
    agent.priority = i % 4;
    agent.radius = 0.3f + static_cast<float>(i % 2) * 0.1f;
    // Sixty agents share five goals only 0.2 apart, so they keep crowding each other and avoidance
    // has work to do throughout.
    agent.SetDestination({static_cast<float>(i % 5) * 0.2f, 12});
    agents.push_back(&agent);
  }
  for (int frame = 0; frame < 240; ++frame) {
    if (frame == 120) engine.time().SetTimeScale(6);
    // Every third frame, starting with frame 0, is twice as long. From frame 120 on the time scale
    // stretches the two lengths to 0.2 s and 0.1 s of game time.
    engine.Frame(frame % 3 == 0 ? 1.0f / 30 : 1.0f / 60);
  }
  std::vector<Vec2> positions;
  for (NavAgent* agent : agents) positions.push_back(agent->transform().position().xy());
  return positions;
}

TEST(NavDeterminism, SameInputsGiveIdenticalPositions) {
  std::vector<Vec2> first = RunCrowd();
  std::vector<Vec2> second = RunCrowd();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Compares bytes, so even a difference in the last bit, or 0 against -0, fails.
    EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(Vec2)), 0) << "agent " << i;
  }
  // And they did spread: no two agents share a point.
  for (size_t i = 0; i < first.size(); ++i)
    for (size_t j = i + 1; j < first.size(); ++j) EXPECT_GT(Vec2::Distance(first[i], first[j]), 0.1f);
}

}  // namespace
}  // namespace pg
