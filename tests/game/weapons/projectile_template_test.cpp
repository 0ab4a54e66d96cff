// Projectile templates as the component factories read them: authored fields and
// parts land on the kind, and bad fields fail naming the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content_error.h"
#include "engine/content/prefab_factory.h"
#include "engine/content/prefab_record.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/scene/game_components.h"
#include "game/weapons/bomb_cannon_projectile.h"
#include "game/weapons/shove_shooter_projectile.h"

namespace pg {
namespace {

using Json = nlohmann::json;

// Turns JSON prefab records into projectile templates and checks what arrives on the component.
// Parsing and building happen in one call here, so a test sees an error from either step in the
// same place. Rocket supplies a complete, valid record: one test instantiates it and compares
// every authored value, the other damages a fresh copy in one spot per case and expects a
// ContentError that names the field.
GameObject& Build(Scene& scene, const Json& doc) {
  return BuildTemplate(scene, ParsePrefab(doc, "prefabs/projectiles/test.json", "test"), GameComponents());
}

// The numbers all differ, so two fields read into each other's place would show. "Gfx", "Hitbox"
// and "Glow" refer to children by name and must match the entries under "children".
Json Rocket() {
  return Json::parse(R"({
    "name": "Rocket",
    "components": [
      {"component": "ShoveShooterProjectile", "speed": 9, "maxLife": 4, "maxSpeed": 14, "acceleration": 30,
       "snapRange": 0.25, "rotateTime": 0.1, "sprite": "Gfx", "col": "Hitbox", "glowRenderer": "Glow",
       "rarityVisualEntries": [{"rarity": "Common", "visualObject": "rocket", "trailColor": "#FF8000"},
                               {"rarity": "Epic", "visualObject": "rocket_epic", "trailColor": "#8000FF"}]}
    ],
    "children": [
      {"name": "Gfx"},
      {"name": "Hitbox", "components": [{"component": "BoxCollider2D"}]},
      {"name": "Glow", "components": [{"component": "SpriteRenderer", "sprite": "glow"}]}
    ]
  })");
}

TEST(ProjectileTemplateTest, AKindReadsItsFieldsAndParts) {
  Scene scene("projectiles");
  // The checks run on an instance, so they also cover the copy from the template.
  GameObject& root = scene.Instantiate(Build(scene, Rocket()));
  const auto* rocket = root.GetComponent<ShoveShooterProjectile>();
  ASSERT_NE(rocket, nullptr);
  EXPECT_FLOAT_EQ(rocket->speed, 9);
  EXPECT_FLOAT_EQ(rocket->maxLife, 4);
  EXPECT_FLOAT_EQ(rocket->maxSpeed, 14);
  EXPECT_FLOAT_EQ(rocket->acceleration, 30);
  EXPECT_FLOAT_EQ(rocket->snapRange, 0.25f);
  EXPECT_FLOAT_EQ(rocket->rotateTime, 0.1f);
  // The expected parts are looked up under the instance's root: a reference still pointing into
  // the template would fail here.
  EXPECT_EQ(rocket->sprite.TryGet(), PrefabContext(root).Find("Gfx"));
  EXPECT_EQ(rocket->col.TryGet(), PrefabContext(root).Find("Hitbox")->GetComponent<BoxCollider2D>());
  EXPECT_EQ(rocket->glowRenderer.TryGet(), PrefabContext(root).Find("Glow")->GetComponent<SpriteRenderer>());
  ASSERT_EQ(rocket->rarityVisualEntries.size(), 2u);
  // Epic is the second entry, so this name comes from a real match and not from a fallback to the
  // first.
  EXPECT_EQ(rocket->GetSpriteForRarity(Rarity::Epic), "rocket_epic");
}

TEST(ProjectileTemplateTest, BadFieldsFailNamingTheField) {
  struct Case {
    const char* name;
    void (*edit)(Json&);
    const char* field;
  };
  const Case cases[] = {
      {"no rarity looks", [](Json& j) { j["components"][0].erase("rarityVisualEntries"); }, "rarityVisualEntries"},
      {"an empty list of looks", [](Json& j) { j["components"][0]["rarityVisualEntries"] = Json::array(); },
       "rarityVisualEntries"},
      {"a misspelt field", [](Json& j) { j["components"][0]["maxSped"] = 3; }, "maxSped"},
      {"an unknown rarity",
       [](Json& j) { j["components"][0]["rarityVisualEntries"][0]["rarity"] = "Shiny"; }, "rarity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json doc = Rocket();
    c.edit(doc);
    // A new scene per case, so nothing left by a build that failed half way reaches the next.
    Scene scene("projectiles");
    try {
      Build(scene, doc);
      // Records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "built without an error";
    } catch (const ContentError& e) {
      // Looks for the name inside the reported field, which may be a longer path to it.
      EXPECT_NE(std::string(e.field()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace pg
