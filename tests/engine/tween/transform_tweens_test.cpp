/*
 * Drives tweens on Transforms through real engine frames and compares positions, scales and angles
 * with values worked out by hand. A test builds objects in the fixture's scene, starts tweens on
 * them and calls Advance, which runs whole frames of 1/16 s, then reads the transforms. The first
 * tests check the motion itself. The last four check which tweens end when an object is destroyed,
 * or when Kill is given a transform or an object, partly through the trace that Note callbacks
 * fill.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/catmull_rom_path.h"
#include "tween_world.h"

namespace pg {
namespace {

using Trace = std::vector<std::string>;

class TransformTweensTest : public TweenWorld {};

// Angles read back from rotations wrap at 360.
float AngleGap(float a, float b) {
  // 350 against 10 gives d = 340, and the shorter way round is 360 - 340 = 20, so angles on both
  // sides of the wrap compare as close.
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(TransformTweensTest, WorldLocalAndSingleAxisMoves) {
  // The children start at their parent's origin, world (10, 0, 0). A world move to (0, 5, 0)
  // therefore ends at local (-10, 5, 0), and a local move to (1, 0, 0) ends at world (11, 0, 0).
  GameObject& parent = Make("parent", {10, 0, 0});
  GameObject& world = scene.CreateObject("world", &parent);
  GameObject& local = scene.CreateObject("local", &parent);
  GameObject& axis = scene.CreateObject("axis", &parent);
  tween::Move(world.transform(), {0, 5, 0}, 1).SetEase(Ease::Linear);
  tween::LocalMove(local.transform(), {1, 0, 0}, 1).SetEase(Ease::Linear);
  tween::MoveY(axis.transform(), 4, 1).SetEase(Ease::Linear);
  Advance(0.5f);
  ExpectNear(world.transform().position(), {5, 2.5f, 0}, 1e-4f, "world");
  // MoveY must leave x as it finds it. A tween that wrote back the whole position read at its
  // start would undo this 3.
  axis.transform().SetLocalPosition({3, axis.transform().localPosition().y, 0});  // x moved by someone else
  Advance(0.5f);
  ExpectNear(world.transform().position(), {0, 5, 0}, 1e-4f, "world");
  ExpectNear(world.transform().localPosition(), {-10, 5, 0}, 1e-4f, "world");
  ExpectNear(local.transform().position(), {11, 0, 0}, 1e-4f, "local");
  ExpectNear(axis.transform().localPosition(), {3, 4, 0}, 1e-4f, "only y is tweened");
}

TEST_F(TransformTweensTest, ScaleAndRotation) {
  GameObject& g = Make("g");
  g.transform().SetLocalEulerAngles({0, 0, 10});
  tween::Scale(g.transform(), 3, 1).SetEase(Ease::Linear);
  // Waits until the uniform scale has finished at 1 s and starts from the 3 it finds, so y goes on
  // to 5 while x and z stay at 3.
  tween::ScaleY(g.transform(), 5, 1).SetEase(Ease::Linear).SetDelay(1);
  tween::Rotate(g.transform(), {0, 0, 350}, 1).SetEase(Ease::Linear);  // the short way, through 0
  Advance(0.5f);
  ExpectNear(g.transform().localScale(), {2, 2, 2}, 1e-4f);
  EXPECT_LT(AngleGap(g.transform().eulerAngles().z, 0), 1e-3f);
  Advance(1.5f);
  ExpectNear(g.transform().localScale(), {3, 5, 3}, 1e-4f);
  EXPECT_LT(AngleGap(g.transform().eulerAngles().z, 350), 1e-3f);
}

TEST_F(TransformTweensTest, RelativeFullTurnsAddUpWhenLoopingIncrementally) {
  GameObject& g = Make("g");
  // The end is the same orientation as the start, so there is a turn only if the angle is tweened
  // as a plain number. Loops add up: after 2.25 s the total is -810 degrees, which reads back as
  // 270.
  tween::LocalRotate(g.transform(), {0, 0, -360}, 1, RotateMode::FastBeyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  Advance(2.25f);
  EXPECT_LT(AngleGap(g.transform().localEulerAngles().z, 270), 1e-2f);
  Quat q = Quat::FromZ(10);
  tween::LocalRotateQuaternion(g.transform(), q, 0.5f);
  tween::Kill(g.transform());
  EXPECT_LT(AngleGap(g.transform().localEulerAngles().z, 270), 1e-2f) << "killed where it was";
}

TEST_F(TransformTweensTest, BlendableMovesAndScalesSum) {
  GameObject& g = Make("g", {1, 1, 0});
  Transform& t = g.transform();
  // Blendable tweens add their share to the current value, so several can run on one transform. At
  // 0.5 s the first has given 1 of its 2, the second, 0.25 s into its 0.5 s, 1.5 of its 3, and the
  // local one 0.5.
  tween::BlendableMove(t, {2, 0, 0}, 1).SetEase(Ease::Linear);
  tween::BlendableMove(t, {0, 3, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  tween::BlendableLocalMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  tween::BlendableScale(t, {0.5f, 0, 0}, 0.5f).SetEase(Ease::OutQuad);
  tween::BlendableScale(t, {0.25f, 0.25f, 0}, 0.5f).SetEase(Ease::InBack).SetLoops(2, LoopType::Yoyo);
  Advance(0.5f);
  ExpectNear(t.position(), {1 + 1 + 0.5f, 1 + 1.5f, 0}, 1e-4f, "halfway");
  Advance(0.5f);
  ExpectNear(t.position(), {1 + 2 + 1, 1 + 3, 0}, 1e-4f, "each adds its share");
  ExpectNear(t.localScale(), {1.5f, 1, 1}, 1e-4f, "the yoyo scale took its share back");
  Advance(1);
  ExpectNear(t.position(), {3, 4, 0}, 1e-4f, "the yoyo move took its share back");
  EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST_F(TransformTweensTest, PunchesReturnExactlyToTheStart) {
  // With elasticity 0 the punch swings between the start and the punched side; with 1 it also
  // swings past the start to the other side.
  struct Case {
    float elasticity;
    bool dipsBelowStart;
  } cases[] = {{0, false}, {1, true}};
  for (const Case& c : cases) {
    GameObject& g = Make("g");
    Transform& t = g.transform();
    t.SetLocalScale({2, 2, 2});
    t.SetLocalEulerAngles({0, 0, 30});
    // Four swings over 1 s: turning points on the frames at 0.25, 0.5 and 0.75 s.
    tween::PunchScale(t, {0.5f, 0.5f, 0}, 1, 4, c.elasticity).SetEase(Ease::Linear);
    tween::PunchRotation(t, {0, 0, 20}, 1, 4, c.elasticity).SetEase(Ease::Linear);
    float highest = 2, lowest = 2;
    for (int i = 0; i < 16; ++i) {
      Advance(kStep);
      highest = std::max(highest, t.localScale().x);
      lowest = std::min(lowest, t.localScale().x);
    }
    EXPECT_NEAR(highest, 2.5f, 1e-4f) << c.elasticity;
    // The second turning point has two thirds of the punch left, 2 - 0.5 * 2 / 3 = 1.667. Without
    // elasticity the lowest value is the start itself.
    EXPECT_NEAR(lowest, c.dipsBelowStart ? 2 - 0.5f * 2 / 3 : 2, 1e-4f) << c.elasticity;
    // Compared exactly: the last write must restore the start value and leave no rounding error
    // behind.
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2})) << c.elasticity;
    EXPECT_NEAR(t.localEulerAngles().z, 30, 1e-3f) << c.elasticity;
    EXPECT_EQ(engine.tweens().activeCount(), 0);
  }
}

TEST_F(TransformTweensTest, JumpHopsAndLandsOnTheEndPoint) {
  GameObject& g = Make("g", {0, 1, 0});
  GameObject& parent = Make("parent", {5, 5, 0});
  GameObject& child = scene.CreateObject("child", &parent);
  // Two hops in 1 s take 0.5 s each, so the first peaks at 0.25 s with y = 1 + 2 and x a quarter
  // of the way to 4.
  tween::Jump(g.transform(), {4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear);
  tween::LocalJump(child.transform(), {0, -1, 0}, 1, 1, 1);
  Advance(0.25f);
  ExpectNear(g.transform().position(), {1, 3, 0}, 1e-4f, "top of the first hop");
  Advance(0.25f);
  ExpectNear(g.transform().position(), {2, 1, 0}, 1e-4f, "down between hops");
  Advance(0.5f);
  EXPECT_EQ(g.transform().position(), (Vec3{4, 1, 0}));
  ExpectNear(child.transform().localPosition(), {0, -1, 0}, 1e-6f, "local jump");
}

TEST_F(TransformTweensTest, PathPassesThroughEveryWaypointAtAnEvenSpeed) {
  GameObject& g = Make("g");
  std::vector<Vec3> waypoints = {{2, 0, 0}, {2, 2, 1}, {0, 2, 0}};
  tween::Path(g.transform(), waypoints, 2, 10).SetEase(Ease::Linear);
  std::vector<Vec3> samples;
  for (int i = 0; i < 32; ++i) {
    Advance(kStep);
    samples.push_back(g.transform().position());
  }
  EXPECT_EQ(samples.back(), waypoints.back());
  // Rebuilds the expected curve at the same resolution of 10, with the object's start at the
  // origin put in front, since Path is given the waypoints without it.
  CatmullRomPath path({{}, waypoints[0], waypoints[1], waypoints[2]}, 10);
  for (Vec3 w : waypoints) {
    float nearest = 1e9f;
    for (int i = 0; i <= 10000; ++i)
      nearest = std::min(nearest, Vec3::Distance(path.PointAt(static_cast<float>(i) / 10000), w));
    EXPECT_LT(nearest, 1e-3f) << w.x << "," << w.y << "," << w.z;
  }
  for (size_t i = 0; i < samples.size(); ++i)
    ExpectNear(samples[i], path.PointAt(static_cast<float>(i + 1) / 32), 1e-4f, "on the curve");
  // Equal times cover equal distances along the curve.
  float step = path.length() / 32;
  // A straight chord is a little shorter than the arc it spans, so the steps may differ by a
  // tenth.
  for (size_t i = 1; i < samples.size(); ++i)
    EXPECT_NEAR(Vec3::Distance(samples[i], samples[i - 1]), step, step * 0.1f) << i;
}

TEST_F(TransformTweensTest, DestroyedObjectEndsItsTweensQuietly) {
  GameObject& g = Make("g");
  Tween move = tween::Move(g.transform(), {10, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tween punch = tween::PunchScale(g.transform(), {1, 1, 1}, 1);
  Advance(0.25f);
  // The object goes well before the tween's 1 s is up, so OnComplete must stay silent while OnKill
  // still runs.
  scene.Destroy(g);
  Advance(1);
  EXPECT_FALSE(move.IsActive() || punch.IsActive());
  EXPECT_EQ(trace, (Trace{"kill"}));
}

TEST_F(TransformTweensTest, ObjectDestroyedOutrightByItsOwnCallbackIsNotWrittenAgain) {
  // One frame crosses many short loops; the first loop's end destroys the object.
  GameObject& g = Make("g");
  // A frame of 0.0625 s spans six loops of 0.01 s. The engine has to stop after the first loop's
  // callback, as going on would write to a transform that no longer exists and add steps to the
  // trace.
  Tween t = tween::MoveX(g.transform(), 1, 0.01f).SetLoops(20).OnKill(Note("kill"));
  t.OnStepComplete([this, &g, t] {
    trace.push_back("step");
    scene.DestroyImmediate(g);
  });
  Advance(kStep);
  Advance(kStep);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(trace, (Trace{"step", "kill"}));
}

TEST_F(TransformTweensTest, RetargetedTweenDiesWithEitherObjectOnceRunning) {
  // The tween has been found alive on earlier frames before either object goes.
  for (bool destroyMoved : {true, false}) {
    trace.clear();
    GameObject& moved = Make("moved");
    GameObject& other = Make("other");
    // SetTarget changes the object the tween is tied to, but it still writes to moved, so it
    // depends on both.
    Tween t = tween::MoveX(moved.transform(), 10, 1).SetTarget(other).OnKill(Note("kill"));
    Advance(0.25f);
    Advance(0.25f);
    scene.DestroyImmediate(destroyMoved ? moved : other);
    Advance(0.25f);
    EXPECT_FALSE(t.IsActive()) << destroyMoved;
    EXPECT_EQ(trace, (Trace{"kill"})) << destroyMoved;
    if (!destroyMoved) scene.DestroyImmediate(moved);
  }
}

TEST_F(TransformTweensTest, KillByTransformLeavesTweensTargetingTheObject) {
  GameObject& g = Make("g");
  Tween onTransform = tween::Scale(g.transform(), 2, 1);
  Tween onObject = ValueTo(1, 1).SetTarget(g);
  // SetTarget replaces the transform as this tween's target, so Kill by transform passes it over
  // and Kill by object counts it together with onObject.
  Tween retargeted = tween::MoveX(g.transform(), 1, 1).SetTarget(g);
  EXPECT_EQ(tween::Kill(g.transform()), 1);
  EXPECT_FALSE(onTransform.IsActive());
  EXPECT_TRUE(onObject.IsActive() && retargeted.IsActive());
  EXPECT_EQ(tween::Kill(g), 2);
}

}  // namespace
}  // namespace pg
