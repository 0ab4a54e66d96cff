/*
 * Follows pooled damage numbers from Init through their pop and hop until their objects switch
 * off, which frees the copies for reuse.
 */
#include "game/vfx/text_particle.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/text_renderer.h"
#include "vfx_pool_fixture.h"

namespace pg {
namespace {

class TextParticleTest : public test::VfxPoolFixture {
 protected:
  // The reference points at a pooled copy, so it describes this number only until the copy is
  // handed out again.
  DamageParticle& Show(const char* text, Vec2 at) {
    DamageParticle& n = *pool->Get<DamageParticle>();
    n.Init(text, at, Color{1, 0, 0, 1}, 55);
    return n;
  }
};

TEST_F(TextParticleTest, ANumberShowsItsTextHopsSidewaysAndUpAndIsBackInItsPoolAfterHalfASecond) {
  DamageParticle& n = Show("42", {1, 2});
  EXPECT_EQ(n.tmpText->text, "42");
  EXPECT_EQ(n.tmpText->fontSize, 55);
  EXPECT_EQ(n.tmpText->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(n.transform().position(), (Vec3{1, 2, 0}));
  RunSeconds(0.2f);
  EXPECT_GT(n.transform().localScale().x, 0.8f) << "popped in";
  // This brings the total to 0.48 s, just before the end; the next 0.04 s passes half a second.
  RunSeconds(0.28f);
  EXPECT_TRUE(n.gameObject().activeSelf());
  EXPECT_GE(n.transform().position().y, 2) << "never below where it popped out";
  RunSeconds(0.04f);
  EXPECT_FALSE(n.gameObject().activeSelf());
}

TEST_F(TextParticleTest, NumbersOfOneFrameTiltGrowAndHopEachTheirOwnWay) {
  // Sets drop duplicates, so a size of 3 proves that all three values differ.
  std::set<float> tilts, ends;
  std::vector<DamageParticle*> numbers;
  for (int i = 0; i < 3; ++i) numbers.push_back(&Show("7", {0, 0}));
  for (DamageParticle* n : numbers) tilts.insert(n->transform().eulerAngles().z);
  RunSeconds(0.3f);
  for (DamageParticle* n : numbers) ends.insert(n->transform().position().x);
  EXPECT_EQ(tilts.size(), 3u);
  EXPECT_EQ(ends.size(), 3u);
}

// A steady stream of numbers grows the pool to what is on show at once, then
// reuses the same copies.
TEST_F(TextParticleTest, AStreamOfNumbersReusesThePoolsCopies) {
  size_t copies = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Show("1", {0, 0});
    Show("2", {1, 0});
    RunFrames();
    // By frame 60 the first numbers have long expired, so the pool should have stopped growing; at
    // 60 frames a second, two per frame for half a second is about 60 copies, under the limit of
    // 64.
    if (frame == 60) copies = Copies<DamageParticle>();
  }
  EXPECT_EQ(Copies<DamageParticle>(), copies);
  EXPECT_LE(copies, 64u) << "two a frame for half a second";
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown<DamageParticle>().empty());
}

}  // namespace
}  // namespace pg
