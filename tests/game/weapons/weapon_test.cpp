// The weapon on the board: damage by card level and stack total, and the looks a
// merge gives (rarity colours, layers, merge particle, glow of a possible merge).
#include <gtest/gtest.h>

#include "game/weapons/weapon_fixture.h"

namespace pg {
namespace {

// Each test arms one weapon, changes its card, data or stack, and reads the outcome back from the
// weapon and the controllers it draws on. Damage joins three sources at the moment it is asked
// for: the weapon's data, the card's current level and the stack total. Merges go through
// AddStackedWeapon, which moves the total, rarity, layers and particles together.
class WeaponTest : public test::WeaponFixture {};

TEST_F(WeaponTest, DamageIsBaseAndLevelTimesTheStackTotal) {
  struct Case {
    int damage, perLevel, cardLevel, total, expected;
  };
  // Expected is (damage + perLevel x cardLevel) x total: the second row gives (10 + 2 x 3) x 4 =
  // 64. The last two rows lose the level term, one through a zero step and one through card level
  // 0, which leaves 7 x 2 and 5 x 8.
  const Case cases[] = {{10, 2, 3, 1, 16}, {10, 2, 3, 4, 64}, {10, 2, 3, 16, 256}, {7, 0, 9, 2, 14}, {5, 3, 0, 8, 40}};
  Weapon& w = Arm();
  WeaponDataSO& data = OwnData(w);
  for (const Case& c : cases) {
    data.damage = c.damage;
    data.damagePerLevel = c.perLevel;
    cards->UpdateWeaponCardData(data.id, c.cardLevel, 0, 0);
    w.totalStackedWeapons = c.total;
    EXPECT_EQ(w.GetDamage(), c.expected) << c.damage << " + " << c.cardLevel << " x " << c.perLevel << ", x" << c.total;
  }
}

TEST_F(WeaponTest, AnUpgradeCountsForWeaponsAlreadyOnTheBoardAndDamagePerSecondFollowsTheFeed) {
  Weapon& w = Arm();
  WeaponDataSO& data = OwnData(w);
  data.damage = 10;
  data.damagePerLevel = 2;
  data.attackSpeed = 1;
  data.multiWeaponPipeAttackSpeedIncrease = 50;
  cards->UpdateWeaponCardData(data.id, 1, 0, 0);
  EXPECT_EQ(w.GetDamage(), 12);
  cards->UpdateWeaponCardData(data.id, 4, 0, 0);
  EXPECT_EQ(w.GetDamage(), 18) << "read from the card, not the level taken at set-up";
  EXPECT_EQ(w.level, 1);

  Feed(w, 3);  // 1 x (1 + 0.5 x 2) charges a second
  EXPECT_FLOAT_EQ(w.shooter->GetAttackSpeed(), 2.0f);
  // 18 damage x 2 charges a second. Damage from the set-up level would give 12 x 2 = 24 instead.
  EXPECT_FLOAT_EQ(w.GetDamagePerSecond(), 36.0f);
}

TEST_F(WeaponTest, EachMergeRaisesTheStackLayerAndRarityLook) {
  Weapon& w = Arm();
  const int single = w.GetDamage();
  for (int k = 1; k <= Weapon::kMaxStackHeight; ++k) {
    SCOPED_TRACE(k);
    // Adding the weapon's own total doubles it, like merging two equal stacks: 1, 2, 4, 8, 16.
    w.AddStackedWeapon(w.totalStackedWeapons);
    EXPECT_EQ(w.stackedWeapons, k);
    const Rarity expected = rarities->GetRarityByOrderIndex(k);
    EXPECT_EQ(w.rarity, expected);
    const RarityController::WeaponColors colors = rarities->GetWeaponColor(expected);
    EXPECT_EQ(w.weaponBaseSprite[0]->color, colors.base);
    EXPECT_EQ(w.weaponInlineSprite[0]->GetComponent<SpriteRenderer>()->color, colors.inlineColor);
    EXPECT_EQ(w.weaponBackSprite[0]->GetComponent<SpriteRenderer>()->color, colors.back);
    EXPECT_NEAR(w.mainLayer->transform().localPosition().y, 0.15f * static_cast<float>(k), 1e-6f);
    // At k = 2 layers 0 and 1 are on and the others off, so a layer lit too early fails as well.
    for (size_t i = 0; i < w.layers.size(); ++i)
      EXPECT_EQ(w.layers[i]->activeSelf(), static_cast<int>(i) < k) << "layer " << i;
    // Equal to k, not just above zero: one merge plays the particle exactly once.
    EXPECT_EQ(particles->PlayCount(TypeOfParticleToEmit::Merge), k);
    const ParticleSystem* sparkles = particles->SystemFor(TypeOfParticleToEmit::Merge);
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_EQ(sparkles->startColor, colors.inlineColor) << "sparkles in the new rarity's inline colour";
    EXPECT_EQ(sparkles->transform().position(), w.transform().position());
    EXPECT_TRUE(w.mergeSmokeParticle->activeSelf()) << "re-activated to replay";
  }
  EXPECT_EQ(w.totalStackedWeapons, 16);
  EXPECT_EQ(w.GetDamage(), 16 * single);
}

TEST_F(WeaponTest, APossibleMergeGlowsInTheNextRaritysInlineColour) {
  Weapon& w = Arm();
  w.AddStackedWeapon(1);
  auto* stack = w.stackParticle->GetComponent<ParticleSystem>();
  // Taken from the rarity after one merge, so the glow must follow the current stack and not a
  // fixed colour.
  const Color next = rarities->GetWeaponColor(RarityController::GetNextRarity(w.rarity)).inlineColor;

  w.EnableStackAnimation(true);
  EXPECT_TRUE(stack->isPlaying());
  EXPECT_EQ(stack->startColor, next);
  EXPECT_TRUE(w.mergePossibleGlow->activeSelf());
  EXPECT_EQ(w.mergePossibleGlow->GetComponent<SpriteRenderer>()->color, next.WithAlpha(0.2f));

  w.EnableStackAnimation(false);
  EXPECT_FALSE(stack->isPlaying());
  EXPECT_FALSE(w.mergePossibleGlow->activeSelf());
}

}  // namespace
}  // namespace pg
