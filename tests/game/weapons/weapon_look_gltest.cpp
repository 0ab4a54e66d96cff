// Draws every weapon template at every rarity and every projectile template with
// each of its rarity looks, the way the weapon and the projectile apply them: the
// stack's layers and raised top, the three rarity tints, the charge ring's fill,
// and the projectile's sprite, glow and trail by rarity. Probes the tints and
// the direction the charge ring fills in. With PG_SCREENSHOT_DIR set it also
// writes the frame as weapons-sheet.png there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "engine/content/prefab_factory.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "game/content/content_database.h"
#include "game/content/content_loader.h"
#include "game/content/content_paths.h"
#include "game/scene/game_components.h"
#include "game/weapons/projectile.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

constexpr int kRarities = 6;
constexpr float kColumn = 1.24f, kLeft = -3.1f;
constexpr float kWeaponTop = 7.1f, kWeaponRow = 1.42f;
constexpr float kProjectileTop = -3.1f, kProjectileRow = 0.92f;

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

void Tint(GameObject* object, Color c) {
  if (SpriteRenderer* s = SpriteOf(object)) s->color = c;
}

class WeaponLookGl : public test::GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    content = &testing::GameContent();
    scene = &engine->CreateScene("Sheet");
    AddMainCamera(*scene, {0, 0}, 8.4f, {0.17f, 0.44f, 0.78f, 1});
  }

  GameObject& Copy(const PrefabRecord& record, Vec2 at) {
    GameObject& t = BuildTemplate(*scene, record, GameComponents());
    GameObject& copy = scene->Instantiate(t);
    copy.transform().SetPosition({at, 0});
    return copy;
  }

  // What a weapon shows at stack height k with rarity r's colours: Relic has no
  // stack height of its own, so it is drawn on a full stack.
  Weapon& PlaceWeapon(const WeaponPrefab& info, int rarity, Vec2 at) {
    Weapon& w = *Copy(*info.record, at).GetComponent<Weapon>();
    const int k = std::min(rarity, Weapon::kMaxStackHeight);
    for (size_t i = 0; i < w.layers.size(); ++i) w.layers[i]->SetActive(static_cast<int>(i) < k);
    w.mainLayer->transform().SetLocalPosition({0, w.yStackIncrease * static_cast<float>(k), 0});
    const RaritySO& colours = *content->rarities()[static_cast<size_t>(rarity)];
    for (auto& s : w.weaponBaseSprite) s->color = colours.baseColor;
    for (auto& o : w.weaponInlineSprite) Tint(o.get(), colours.inlineColor);
    for (auto& o : w.weaponBackSprite) Tint(o.get(), colours.backColor);
    SpriteOf(w.weaponFillSprite.get())
        ->material()
        .SetFloat("_Fill", std::min(1.0f, 0.1f + 0.2f * static_cast<float>(rarity)));
    return w;
  }

  struct Flying {
    GameObject* object;
    Vec2 from;
  };
  // A projectile with the look of one rarity entry, as its launch tints it.
  Flying PlaceProjectile(const ProjectilePrefab& info, size_t entryIndex, Vec2 at) {
    GameObject& p = Copy(*info.record, at);
    // The sheet shows looks only: a projectile left to itself would fly off or go back to its pool.
    p.GetComponent<Projectile>()->SetEnabled(false);
    const JsonReader entries =
        info.record->root.FindComponent(info.kind)->Reader(info.record->file)["rarityVisualEntries"];
    const JsonReader entry = entries[entryIndex];
    const Color colour = entry["trailColor"].AsColor();
    for (Transform* child : p.transform().children()) {
      GameObject& c = child->gameObject();
      if (c.name() == "Gfx") SpriteOf(&c)->sprite = entry["visualObject"].AsString();
      if (c.name() == "Glow") SpriteOf(&c)->color = colour;
      if (auto* trail = c.GetComponent<TrailRenderer>()) {
        for (size_t i = 0; i < 2; ++i)
          trail->colorGradient[i].color = colour.WithAlpha(trail->colorGradient[i].color.a);
        trail->time = 10;  // keep the whole path of the sheet's short flight
      }
    }
    return {&p, at};
  }

  ScopedLogCapture quiet;
  const ContentDatabase* content = nullptr;
  Scene* scene = nullptr;
};

::testing::AssertionResult NearTint(test::Rgb p, Color tint, float shade, int tolerance) {
  return test::Near(p,
                    {static_cast<int>(tint.r * shade * 255), static_cast<int>(tint.g * shade * 255),
                     static_cast<int>(tint.b * shade * 255)},
                    tolerance);
}

TEST_F(WeaponLookGl, EveryWeaponAndProjectileShowsEachRarity) {
  const auto& weapons = content->LoadAll<WeaponPrefab>(content_paths::kWeapons);
  ASSERT_EQ(weapons.size(), 7u);
  std::vector<std::vector<Weapon*>> placed;
  for (size_t row = 0; row < weapons.size(); ++row) {
    placed.emplace_back();
    for (int r = 0; r < kRarities; ++r)
      placed.back().push_back(&PlaceWeapon(
          *weapons[row], r,
          {kLeft + kColumn * static_cast<float>(r), kWeaponTop - kWeaponRow * static_cast<float>(row)}));
  }
  const auto& projectiles = content->LoadAll<ProjectilePrefab>(content_paths::kProjectiles);
  ASSERT_EQ(projectiles.size(), 6u);
  std::vector<Flying> flying;
  for (size_t row = 0; row < projectiles.size(); ++row)
    for (size_t r = 0; r < kRarities; ++r)
      flying.push_back(PlaceProjectile(*projectiles[row], r,
                                       {kLeft + kColumn * static_cast<float>(r) - 0.35f,
                                        kProjectileTop - kProjectileRow * static_cast<float>(row) - 0.2f}));
  // A short diagonal flight leaves each projectile's trail behind it.
  for (int frame = 0; frame <= 20; ++frame) {
    const float t = static_cast<float>(frame) / 20;
    for (const Flying& f : flying) f.object->transform().SetPosition({f.from + Vec2{0.5f, 0.4f} * t, 0});
    RenderFrame();
  }

  SaveScreenshot("weapons-sheet.png");

  // The bomb cannon's round plate shows the base colour of each rarity on the top
  // of its stack, between the trim and the rim.
  size_t bomb = 0;
  while (bomb < weapons.size() && weapons[bomb]->shooterKind != "BombCannonShooter") ++bomb;
  ASSERT_LT(bomb, weapons.size());
  for (int r = 0; r < kRarities; ++r) {
    const Weapon& w = *placed[bomb][static_cast<size_t>(r)];
    const Vec2 top = w.mainLayer->transform().position().xy();
    EXPECT_TRUE(NearTint(PixelAtWorld(top + Vec2{-0.26f, 0}),
                         content->rarities()[static_cast<size_t>(r)]->baseColor, 0.95f, 28))
        << "rarity " << r;
  }

  // The charge ring fills clockwise from the top: three tenths show at 80 degrees
  // and nothing at 160; a full ring shows both and the left side.
  // The liquid is light blue; the plate around it is the rarity colour, darkened by the track.
  auto liquid = [](test::Rgb p) { return p.b > 180 && p.b > p.r + 90 && p.g > 120; };
  auto ringAt = [&](const Weapon& w, float degrees) {
    const Vec2 centre = w.weaponFillSprite->transform().position().xy();
    const float a = degrees * 3.14159265f / 180;
    return PixelAtWorld(centre + Vec2{std::sin(a), std::cos(a)} * 0.31f);
  };
  EXPECT_TRUE(liquid(ringAt(*placed[bomb][1], 80)));
  EXPECT_FALSE(liquid(ringAt(*placed[bomb][1], 160)));
  EXPECT_FALSE(liquid(ringAt(*placed[bomb][1], 280)));
  EXPECT_TRUE(liquid(ringAt(*placed[bomb][5], 160)));
  EXPECT_TRUE(liquid(ringAt(*placed[bomb][5], 280)));
}

}  // namespace
}  // namespace pg
