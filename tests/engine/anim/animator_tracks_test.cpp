// Tracks drive the objects named by their paths, sampled at the state's time.
#include <gtest/gtest.h>

#include "anim_world.h"
#include "engine/object/transform.h"

namespace pg {
namespace {

// Builds a track whose times and values run in parallel, one value per key. Sprite names are not a
// parameter, so a sprite track gets its list set afterwards.
AnimTrack Track(std::string path, AnimProperty property, std::vector<float> times, std::vector<Color> values) {
  AnimTrack track;
  track.path = std::move(path);
  track.property = property;
  track.times = std::move(times);
  track.values = std::move(values);
  return track;
}

TEST(AnimTrackSample, BlendsBetweenKeysAndClampsAtTheEnds) {
  // The keys lie one second apart, so 0.75 is a quarter of the way from 0.5 to 1.5 and gives 10 *
  // 0.25 = 2.5 and -4 * 0.25 = -1. Times 0 and 9 fall outside the keys and take the first and last
  // value unchanged.
  const AnimTrack t = Track("", AnimProperty::Position, {0.5f, 1.5f}, {{0, 0, 0, 0}, {10, -4, 2, 1}});
  struct Case { float at; Color expected; } cases[] = {
      {0, {0, 0, 0, 0}}, {0.5f, {0, 0, 0, 0}}, {0.75f, {2.5f, -1, 0.5f, 0.25f}},
      {1.5f, {10, -4, 2, 1}}, {9, {10, -4, 2, 1}}};
  for (const Case& c : cases) EXPECT_EQ(SampleTrack(t, c.at), c.expected) << "at " << c.at;
}

TEST(AnimTrackSample, StepTracksHoldTheKeyAtOrBefore) {
  // Active is on or off, so it must not blend: blending would give about 0.02 at 0.49, while
  // holding gives 1. A key takes effect at exactly its own time.
  const AnimTrack t = Track("", AnimProperty::Active, {0, 0.5f}, {{1, 0, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(SampleTrack(t, 0.49f).r, 1);
  EXPECT_EQ(SampleTrack(t, 0.5f).r, 0);
}

TEST(AnimatorTracks, DriveChildrenByPath) {
  auto clip = AnimWorld::Clip(1);
  clip->tracks.push_back(Track("Body/Arm", AnimProperty::Position, {0, 1}, {{0, 0, 0, 0}, {8, 4, 0, 0}}));
  clip->tracks.push_back(Track("Body", AnimProperty::Scale, {0, 1}, {{1, 1, 1, 0}, {3, 3, 1, 0}}));
  clip->tracks.push_back(Track("Body", AnimProperty::Color, {0, 1}, {{1, 1, 1, 1}, {1, 1, 1, 0}}));
  clip->tracks.push_back(Track("", AnimProperty::Rotation, {0, 1}, {{0, 0, 0, 0}, {0, 0, 80, 0}}));
  // The two colour values are empty because this track's content is in sprites, one name per key
  // time.
  AnimTrack sprite = Track("Body/Arm", AnimProperty::Sprite, {0, 0.5f}, {{}, {}});
  sprite.sprites = {"arm_up", "arm_down"};
  clip->tracks.push_back(sprite);
  clip->tracks.push_back(Track("Body/Arm", AnimProperty::Active, {0, 0.5f}, {{1, 0, 0, 0}, {0, 0, 0, 0}}));
  clip->tracks.push_back(Track("No/Such", AnimProperty::Position, {0}, {{5, 5, 5, 0}}));  // ignored

  AnimWorld world;
  std::vector<std::pair<std::string, float>> alphas;
  std::vector<std::pair<std::string, std::string>> sprites;
  auto& ops = GetService<AnimatorSystem>().operations();
  // The setters only record what the animator asks for, so back() is the latest value applied.
  // They are installed before Animate so that no sample is missed.
  ops.SetColorSetter([&](GameObject& o, Color c) { alphas.emplace_back(o.name(), c.a); });
  ops.SetSpriteSetter([&](GameObject& o, const std::string& s) { sprites.emplace_back(o.name(), s); });
  world.Animate(AnimWorld::Single(clip, false));

  world.Frames(4);  // 0.25 s
  // The tracks span one second, so this is a quarter of the way: 8 * 0.25 = 2 for the arm, 1 + 2 *
  // 0.25 = 1.5 for the scale, 80 * 0.25 = 20 degrees and an alpha of 0.75.
  EXPECT_EQ(world.arm.transform().localPosition(), (Vec3{2, 1, 0}));
  EXPECT_EQ(world.body.transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
  EXPECT_NEAR(world.root.transform().localEulerAngles().z, 20, 1e-3f);
  EXPECT_EQ(alphas.back(), (std::pair<std::string, float>{"Body", 0.75f}));
  EXPECT_EQ(sprites.back(), (std::pair<std::string, std::string>{"Arm", "arm_up"}));
  EXPECT_TRUE(world.arm.activeSelf());

  world.Frames(4);  // 0.5 s
  EXPECT_EQ(sprites.back().second, "arm_down");
  EXPECT_FALSE(world.arm.activeSelf());
  world.Frames(16);  // past the end of a clip that plays once: it holds its last keys
  EXPECT_EQ(world.arm.transform().localPosition(), (Vec3{8, 4, 0}));
}

}  // namespace
}  // namespace pg
