/*
 * Plays effects through the particles controller and checks how each call changes the one system
 * kept per effect type. A later call overwrites the colour, position or scale left by an earlier
 * one, so the tests call first and then read the system back. Colour and scale can be read
 * straight after the call; particle counts are read only once frames have run.
 */
#include "game/vfx/particles_controller.h"

#include <gtest/gtest.h>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "game/progression/rarity_controller.h"
#include "game/scene/particles_scene.h"

namespace pg {
namespace {

using Type = TypeOfParticleToEmit;

class ParticlesTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    // Everything hangs under an inactive root, so the rarity table is assigned and the particle
    // objects exist before SetActive wakes them.
    GameObject& root = CreateInactive("Root");
    rarities = &scene.CreateObject("RarityController", &root).AddComponent<RarityController>();
    rarities->rarities = testing::GameContent().rarities();
    particles = &AddParticles(scene, root);
    root.SetActive(true);
    rarities->Init();
  }
  ParticleSystem& System(Type type) { return *particles->SystemFor(type); }

  RarityController* rarities = nullptr;
  ParticlesController* particles = nullptr;
};

TEST_F(ParticlesTest, TheItemIndexPicksOneOfTheRaritysColours) {
  const RarityController::WeaponColors c = rarities->GetWeaponColor(Rarity::Rare);
  // If base equalled the other colours, the cases below would pass even with the index ignored.
  ASSERT_NE(c.base, c.inlineColor);
  ASSERT_NE(c.base, c.back);
  // Indices 2 and 3 pick the inline and back colours; 1 picks base, and so do 0 and 4, which lie
  // outside that range.
  const struct {
    int itemIndex;
    Color expected;
  } cases[] = {{0, c.base}, {1, c.base}, {2, c.inlineColor}, {3, c.back}, {4, c.base}};
  for (const auto& k : cases) {
    particles->PlayAtWithRarity(Type::OnHit, Rarity::Rare, k.itemIndex, {}, {}, 0);
    EXPECT_EQ(System(Type::OnHit).startColor, k.expected) << "item " << k.itemIndex;
  }
}

TEST_F(ParticlesTest, TheSecondHitOfAFrameRecoloursAndMovesTheOneHitSystem) {
  particles->PlayAtWithRarity(Type::OnHit, Rarity::Common, 1, {1, 2, 0}, {}, 0);
  // No frame runs between the two calls, so they share one system: the later position and colour
  // win, yet both plays are counted.
  particles->PlayAtWithRarity(Type::OnHit, Rarity::Legendary, 1, {-3, 4, 0}, {}, 0);
  RunFrames();
  ParticleSystem& hit = System(Type::OnHit);
  EXPECT_EQ(hit.transform().position(), (Vec3{-3, 4, 0}));
  EXPECT_EQ(hit.startColor, rarities->GetWeaponColor(Rarity::Legendary).base);
  EXPECT_GT(hit.particleCount(), 0);
  EXPECT_EQ(particles->PlayCount(Type::OnHit), 2);
  EXPECT_EQ(System(Type::Merge).particleCount(), 0) << "other kinds stay idle";
}

TEST_F(ParticlesTest, AnExplosionGrowsWithItsScaleFactorAndKeepsItWhenGivenZero) {
  particles->PlayAt(Type::BombExplode, {}, {}, 2);
  // The second call moves the explosion but passes scale 0, which leaves the earlier 2 in place
  // rather than shrinking it to nothing.
  particles->PlayAt(Type::BombExplode, {5, 5, 0}, {}, 0);
  ParticleSystem& fire = System(Type::BombExplode);
  EXPECT_EQ(fire.transform().localScale(), (Vec3{2, 2, 2}));
  RunFrames();
  ParticleSystem* sparks =
      fire.gameObject().transform().GetChild(0)->gameObject().GetComponent<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  EXPECT_GT(sparks->particleCount(), 0) << "the sparks layer plays with the fire";
}

// Bursts every frame for a long battle: every system stays within its cap and
// empties once the bursts stop.
TEST_F(ParticlesTest, EndlessBurstsStayWithinTheSystemsCaps) {
  for (int frame = 0; frame < 600; ++frame) {
    for (int i = 0; i < 5; ++i) {
      const Vec3 at{static_cast<float>(i), static_cast<float>(frame % 7), 0};
      particles->PlayAtWithRarity(Type::OnHit, Rarity::Epic, 1, at, {}, 0);
      particles->PlayAtWithRarity(Type::Merge, Rarity::Epic, 2, at, {}, 0);
      particles->PlayAt(Type::BombExplode, at, {}, 1.5f);
    }
    RunFrames();
    for (Type type : {Type::BombExplode, Type::OnHit, Type::Merge})
      ASSERT_LE(System(type).particleCount(), System(type).maxParticles) << "frame " << frame;
  }
  // With no new bursts, 120 frames must let the last particles die, child layers included.
  RunFrames(120);
  for (ParticleSystem* ps : particles->gameObject().GetComponentsInChildren<ParticleSystem>())
    EXPECT_EQ(ps->particleCount(), 0) << ps->gameObject().name();
}

}  // namespace
}  // namespace pg
