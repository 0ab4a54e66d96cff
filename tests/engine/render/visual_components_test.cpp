// Visual components run and emit their geometry without any GL: collected into a
// draw list against a CPU sprite atlas.
#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_collector.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace pg {
namespace {

class VisualTest : public test::SceneFixture {
 protected:
  DrawList& Collect() {
    // The list is kept between calls, so without this a second Collect in one test would also
    // count the earlier geometry. References taken from an earlier result see the new contents.
    list.Clear();
    RenderContext ctx;
    ctx.list = &list;
    ctx.atlas = &atlas;
    CollectRenderers(engine, ctx);
    return list;
  }
  ShapeRenderer& Shape(GameObject& g) {
    auto& s = g.AddComponent<ShapeRenderer>();
    // An alpha below 1 makes the group products visible: a shape that ignored its own alpha or the
    // group's would give a different byte.
    s.color = {1, 1, 1, 0.8f};
    return s;
  }
  SpriteAtlas atlas;
  DrawList list;
};

TEST_F(VisualTest, GroupAlphasMultiplyDownTheTreeAndHiddenThingsEmitNothing) {
  GameObject& outer = scene.CreateObject("outer");
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = scene.CreateObject("inner", &outer);
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  Shape(inner);
  GameObject& off = scene.CreateObject("off", &outer);
  off.AddComponent<CanvasGroup>().SetEnabled(false);  // a disabled group fades nothing
  Shape(off);
  GameObject& inactive = scene.CreateObject("inactive");
  Shape(scene.CreateObject("child", &inactive));
  inactive.SetActive(false);
  Shape(scene.CreateObject("disabled")).SetEnabled(false);

  DrawList& l = Collect();
  // Two shapes remain, in creation order. The first is under both groups: 0.8 * 0.5 * 0.5 = 0.2.
  // The second has its own group disabled, so it takes just the outer one: 0.8 * 0.5 = 0.4.
  ASSERT_EQ(l.commandCount(), 2u);
  EXPECT_EQ(l.vertices().front().a, ColorByte(0.8f * 0.25f));
  EXPECT_EQ(l.vertices().back().a, ColorByte(0.8f * 0.5f));
}

TEST_F(VisualTest, LineBlendsWidthAndColourFromStartToEnd) {
  auto& line = scene.CreateObject("beam").AddComponent<LineRenderer>();
  // The middle point is halfway along, so it gets the mean width 0.4 and half of each colour. The
  // line runs along x, which makes its width the y distance within a vertex pair.
  line.positions = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  line.startWidth = 0.2f, line.endWidth = 0.6f;
  line.startColor = {1, 0, 0, 1}, line.endColor = {0, 0, 1, 1};
  const auto& v = Collect().vertices();
  ASSERT_EQ(v.size(), 6u);  // two per point
  EXPECT_FLOAT_EQ(v[1].y - v[0].y, 0.2f);
  EXPECT_FLOAT_EQ(v[3].y - v[2].y, 0.4f);
  EXPECT_FLOAT_EQ(v[5].y - v[4].y, 0.6f);
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[2].r, ColorByte(0.5f));
  EXPECT_EQ(v[4].b, 255);
  EXPECT_EQ(v[4].r, 0);
}

TEST_F(VisualTest, TrailKeepsPointsForItsTimeAndFollowsTheObject) {
  GameObject& g = scene.CreateObject("shot");
  auto& trail = g.AddComponent<TrailRenderer>();
  trail.time = 0.1f;
  // By the last frame the oldest point is three frames old, 0.05 s, so none has expired.
  for (int i = 0; i < 4; ++i) {
    g.transform().SetPosition({static_cast<float>(i), 0, 0});
    RunFrames();
  }
  // Frames are 1/60 s apart: points younger than 0.1 s are kept.
  EXPECT_EQ(trail.pointCount(), 4);
  RunFrames(10);  // standing still: old points expire, the head stays
  EXPECT_EQ(trail.pointCount(), 1);
  // With emitting off the head is no longer renewed, so it ages out like the other points.
  trail.emitting = false;
  RunFrames(10);
  EXPECT_EQ(trail.pointCount(), 0);
}

TEST_F(VisualTest, ParticlesEmitForTheirDurationLiveTheirLifetimeAndTakeTheStartColour) {
  auto& ps = scene.CreateObject("fx").AddComponent<ParticleSystem>();
  ps.duration = 0.5f;
  // 60 per second at 1/60 s a frame is one particle per frame, added to the burst of 5 at time 0.
  ps.rateOverTime = 60;
  ps.startLifetime = {0.25f, 0.25f};
  ps.startColor = {1, 0.5f, 0, 1};
  ps.bursts = {{0.0f, 5}};
  ps.Play();
  RunFrames(1);
  EXPECT_EQ(ps.particleCount(), 6);  // the burst plus one from the rate
  // Emission ends at 0.5 s and the last particles live 0.25 s more, so everything is over after
  // about 45 frames.
  RunFrames(60);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Emit(3);  // emitting by hand works while stopped
  const auto& v = Collect().vertices();
  // Four vertices for each of the three particles.
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].g, ColorByte(0.5f));
  ps.maxParticles = 4;
  // Three are still alive, so the cap of 4 lets one of the ten through.
  ps.Emit(10);
  EXPECT_EQ(ps.particleCount(), 4);
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(VisualTest, SliderFillGrowsFromTheLeftEdgeAndHidesAtTheMinimum) {
  GameObject& bar = scene.CreateObject("bar");
  auto& slider = bar.AddComponent<Slider>();
  auto& fill = scene.CreateObject("fill", &bar).AddComponent<SpriteRenderer>();
  fill.size = {1, 1};
  slider.fill = &fill;
  slider.fullWidth = 10;
  slider.minFillWidth = 1;
  // The width runs from minFillWidth to fullWidth: 1 + 0.5 * (10 - 1) = 5.5. Keeping the left edge
  // at -5 then puts the centre at -5 + 2.75 = -2.25.
  slider.SetValue(0.5f);
  EXPECT_FLOAT_EQ(fill.size.x, 5.5f);
  EXPECT_FLOAT_EQ(fill.transform().localPosition().x - fill.size.x / 2, -5);  // left edge fixed
  slider.SetValue(7);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_FLOAT_EQ(fill.size.x, 10);
  // Clamps to 0, where the renderer is switched off; otherwise the minimum width of 1 would still
  // show.
  slider.SetValue(-1);
  EXPECT_FALSE(fill.enabled());
}

}  // namespace
}  // namespace pg
