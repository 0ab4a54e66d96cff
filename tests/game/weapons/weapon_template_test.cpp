// The weapon templates' authored set-up, as the component factories read it: the
// shipped templates build with every part resolved, a copy points at its own
// parts, and bad set-up fields fail naming the file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "common/content_fixture.h"
#include "engine/content/prefab_factory.h"
#include "engine/object/scene.h"
#include "game/scene/game_components.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/shooter_kinds.h"
#include "game/weapons/squisher.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

using pg::testing::GameContent;
using pg::testing::ScratchAssets;
using Json = nlohmann::json;

// Finds a record by comparing its whole file path, so callers pass the folder too, as in
// "prefabs/weapons/boomber.json". A miss throws instead of returning null, so the test fails with
// the missing name. The reference is to the record the content lists, not to a copy.
const PrefabRecord& RecordOf(const ContentDatabase& content, const std::string& file) {
  for (const PrefabRecord* record : content.prefabRecords())
    if (record->file == file) return *record;
  throw std::runtime_error("no template " + file);
}

// The object at `path` below `root`, as the templates write it.
GameObject* At(GameObject& root, std::string_view path) { return PrefabContext(root).Find(path); }

// One row of the table below: a file name under prefabs/weapons and the targeting that file must
// set. The other values the test checks are the same for each row.
struct ShippedWeapon {
  const char* file;
  TargetSelectionType targetSelectionType;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShippedWeapon. A failing row is then shown by its file name instead of as raw bytes.
void PrintTo(const ShippedWeapon& w, std::ostream* os) { *os << w.file; }

// GoogleTest makes a new fixture object for each row, so each weapon is built and copied in a
// scene of its own.
class ShippedWeaponTest : public ::testing::TestWithParam<ShippedWeapon> {
 protected:
  Scene scene{"weapons"};
};

// Looks each part up by path below the copy's root and compares addresses. A reference still
// pointing into the template has another address and fails, even if the two objects look alike.
TEST_P(ShippedWeaponTest, CopyHoldsItsOwnAuthoredParts) {
  const ShippedWeapon& expected = GetParam();
  const GameObject& prefab =
      BuildTemplate(scene, RecordOf(GameContent(), std::string("prefabs/weapons/") + expected.file),
                    GameComponents());
  // A copy, so every part must be the copy's own object, not the template's.
  GameObject& root = scene.Instantiate(prefab);
  const Weapon* weapon = root.GetComponent<Weapon>();
  // Asked for by the type the kinds share: sizzle_beam.json carries a LaserShooter and
  // storm_spitter.json a StormSpitterr, and this lookup must succeed for those files too.
  const Shooter* shooter = root.GetComponent<Shooter>();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(shooter, nullptr);

  EXPECT_EQ(shooter->targetSelectionType, expected.targetSelectionType);
  EXPECT_FLOAT_EQ(shooter->pistonAnimDuration, 0.5f);
  EXPECT_FLOAT_EQ(shooter->aimTime, 0.2f);
  EXPECT_EQ(shooter->muzzleTransform.TryGet(), At(root, "Holder/Main/Turret/Muzzle"));
  EXPECT_EQ(shooter->weaponRect.TryGet(), At(root, "Holder/Main/Turret"));

  // The base colour goes to the plate and every stack layer; inline to the trim
  // and the high rarities' glows; the fill ring rides on the raised top.
  const char* base[] = {"Holder/Base", "Holder/Layer1", "Holder/Layer2", "Holder/Layer3", "Holder/Layer4"};
  // The size is asserted before the loop because a shorter list would be indexed past its end. The
  // order counts as well: entry 0 must be the plate and entry 4 the top layer.
  ASSERT_EQ(weapon->weaponBaseSprite.size(), std::size(base));
  for (size_t i = 0; i < std::size(base); ++i)
    EXPECT_EQ(weapon->weaponBaseSprite[i].TryGet(), At(root, base[i])->GetComponent<SpriteRenderer>()) << i;
  EXPECT_EQ(weapon->mainLayer.TryGet(), At(root, "Holder/Main")->GetComponent<SpriteRenderer>());
  const char* inlined[] = {"Holder/Main/Trim", "Holder/Layer3/Glow", "Holder/Layer4/Glow"};
  ASSERT_EQ(weapon->weaponInlineSprite.size(), std::size(inlined));
  for (size_t i = 0; i < std::size(inlined); ++i)
    EXPECT_EQ(weapon->weaponInlineSprite[i].TryGet(), At(root, inlined[i])) << i;
  ASSERT_EQ(weapon->weaponBackSprite.size(), 1u);
  EXPECT_EQ(weapon->weaponBackSprite[0].TryGet(), At(root, "Holder/Back"));
  EXPECT_EQ(weapon->weaponFillSprite.TryGet(), At(root, "Holder/Main/Fill"));
  const SpriteRenderer* fill = At(root, "Holder/Main/Fill")->GetComponent<SpriteRenderer>();
  ASSERT_NE(fill, nullptr);
  // The charge is drawn by writing _Fill on this sprite's material, as the look test does, so the
  // sprite needs a material whose shader has that property.
  ASSERT_NE(fill->sharedMaterial, nullptr);
  EXPECT_EQ(fill->sharedMaterial->shader(), "Weapons/Fill");
  EXPECT_TRUE(fill->sharedMaterial->HasProperty("_Fill"));
  EXPECT_EQ(weapon->weaponHolder.TryGet(), At(root, "Holder"));
  EXPECT_EQ(weapon->speedBoosterText.TryGet(), At(root, "SpeedText"));
  ASSERT_EQ(weapon->layers.size(), 4u);
  // Layer names count from 1 and the list from 0, so layers[0] is Holder/Layer1 and layers[3] is
  // Holder/Layer4. The order matters because a stack of height k is shown by switching on the
  // first k entries.
  for (size_t i = 0; i < weapon->layers.size(); ++i)
    EXPECT_EQ(weapon->layers[i].TryGet(), At(root, "Holder/Layer" + std::to_string(i + 1))) << i;
  EXPECT_EQ(weapon->stackParticle.TryGet(), At(root, "StackParticle"));
  EXPECT_EQ(weapon->mergePossibleGlow.TryGet(), At(root, "MergeGlow"));
  EXPECT_EQ(weapon->mergeSmokeParticle.TryGet(), At(root, "MergeSmoke"));
  EXPECT_EQ(weapon->shootParticle.TryGet(), At(root, "Holder/Main/Turret/Muzzle/ShootParticle"));
}

// With no name generator the tests are numbered by position, so shove_rocket.json is
// AllKinds/ShippedWeaponTest.CopyHoldsItsOwnAuthoredParts/4, and a row added in the middle
// renumbers those after it. The folder is not scanned: a new weapon is covered here once it has a
// row.
INSTANTIATE_TEST_SUITE_P(AllKinds, ShippedWeaponTest,
                         ::testing::Values(ShippedWeapon{"boomber.json", TargetSelectionType::CLOSEST},
                                           ShippedWeapon{"boomerang_bopper.json", TargetSelectionType::CLOSEST},
                                           ShippedWeapon{"dagger_dancer.json", TargetSelectionType::CLOSEST},
                                           ShippedWeapon{"pebble_popper.json", TargetSelectionType::CLOSEST},
                                           ShippedWeapon{"shove_rocket.json",
                                                         TargetSelectionType::CLOSEST_MAXHEALTH},
                                           ShippedWeapon{"sizzle_beam.json",
                                                         TargetSelectionType::CLOSEST_MAXHEALTH},
                                           ShippedWeapon{"storm_spitter.json", TargetSelectionType::RANDOM}));

// The fields only one kind has sit on that kind's class, in the copy too.
TEST(ShippedWeaponKindsTest, LaserAndStormKeepTheirOwnFields) {
  Scene scene("weapons");
  GameObject& beam = scene.Instantiate(
      BuildTemplate(scene, RecordOf(GameContent(), "prefabs/weapons/sizzle_beam.json"), GameComponents()));
  const auto* laser = beam.GetComponent<LaserShooter>();
  ASSERT_NE(laser, nullptr);
  EXPECT_FLOAT_EQ(laser->totalTimeFiring, 3.0f);
  EXPECT_FLOAT_EQ(laser->damageEveryXSeconds, 0.2f);
  // The hit effect and the line hang directly from the weapon's root, while the flash sits on the
  // muzzle inside the turret.
  EXPECT_EQ(laser->laserHitEffect.TryGet(), At(beam, "LaserHit"));
  EXPECT_EQ(laser->laserFlashEffect.TryGet(), At(beam, "Holder/Main/Turret/Muzzle/Flash"));
  EXPECT_EQ(laser->laserLine.TryGet(), At(beam, "Beam"));
  EXPECT_EQ(laser->magicHitPS.TryGet(), At(beam, "LaserHit/Particles"));

  GameObject& spitter = scene.Instantiate(
      BuildTemplate(scene, RecordOf(GameContent(), "prefabs/weapons/storm_spitter.json"), GameComponents()));
  const auto* storm = spitter.GetComponent<StormSpitterr>();
  ASSERT_NE(storm, nullptr);
  EXPECT_FLOAT_EQ(storm->angleMax, 150);
  EXPECT_FLOAT_EQ(storm->angleMin, 30);
  EXPECT_FLOAT_EQ(storm->timeBetweenShots, 0.05f);
}

// The squash reads its measured sprite, counter-scaled child and timing.
TEST(ShippedWeaponKindsTest, TheSquashReadsItsParts) {
  ScratchAssets assets;
  assets.Edit("prefabs/weapons/pebble_popper.json", [](Json& j) {
    // The child is found by name, so its position in the file may change. Its whole component list
    // is replaced by one Squisher: nlohmann::json reads the inner list of string-led pairs as an
    // object, and Json::array keeps the outer one a list.
    for (Json& child : j["children"])
      if (child["name"] == "Squisher")
        child["components"] = Json::array({{{"component", "Squisher"},
                                            {"measureSprite", "Holder/Base"},
                                            {"unsquashedWeapon", "Holder/Main"},
                                            {"squashPercent", 0.3},
                                            {"duration", 0.2}}});
  });
  const ContentLoadResult loaded = LoadContent(assets.root());
  // The streamed message is evaluated only when the assertion fails, so errors.front() is not
  // called on the empty list of a good load.
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front().what();
  Scene scene("weapons");
  GameObject& root = scene.Instantiate(
      BuildTemplate(scene, RecordOf(*loaded.content, "prefabs/weapons/pebble_popper.json"), GameComponents()));
  const auto* squash = At(root, "Squisher")->GetComponent<Squisher>();
  ASSERT_NE(squash, nullptr);
  // The paths are written on the Squisher child but resolve from the weapon's root: "Holder/Base"
  // is a sibling branch, not something below Squisher.
  EXPECT_EQ(squash->measureSprite.TryGet(), At(root, "Holder/Base")->GetComponent<SpriteRenderer>());
  EXPECT_EQ(squash->unsquashedWeapon.TryGet(), At(root, "Holder/Main"));
  EXPECT_FLOAT_EQ(squash->squashPercent, 0.3f);
  EXPECT_FLOAT_EQ(squash->duration, 0.2f);
}

// One mistake put into a shipped file, and the error it must cause. The name labels the case in
// failure output; it is not part of the test's name.
struct BadField {
  const char* name;
  const char* file;  // below prefabs/weapons
  // A std::function, because Rename and Set return lambdas of different types that must fit the
  // same table.
  std::function<void(Json&)> edit;
  // Compared as a whole, with list indexes, while the text in says need only occur somewhere in
  // the message.
  const char* field;
  const char* says;
};

void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }

class BadWeaponFieldTest : public ::testing::TestWithParam<BadField> {};

// The edit is made before loading, since LoadContent reads from the scratch root. Loading must
// still succeed, because these mistakes are reported when the template is built, not when its file
// is read.
TEST_P(BadWeaponFieldTest, FailsNamingTheField) {
  const BadField& c = GetParam();
  const std::string file = std::string("prefabs/weapons/") + c.file;
  ScratchAssets assets;
  assets.Edit(file, c.edit);
  const ContentLoadResult loaded = LoadContent(assets.root());
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front().what();
  Scene scene("weapons");
  // Caught by hand instead of with EXPECT_THROW so that the error's file, field and message can
  // each be checked. FAIL covers a build that accepts the bad field.
  try {
    BuildTemplate(scene, RecordOf(*loaded.content, file), GameComponents());
    FAIL() << "built without an error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), file) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
    EXPECT_NE(e.message().find(c.says), std::string::npos) << e.what();
  }
}

// Moves a valid value to a misspelt key, so the key is the one thing wrong. The value is copied
// before the old key is erased. In these files component 0 holds the weapon's fields and component
// 1 the shooter's.
auto Rename(int component, const char* from, const char* to) {
  return [=](Json& j) {
    Json& fields = j["components"][component];
    fields[to] = fields[from];
    fields.erase(from);
  };
}

// Replaces a field or adds a missing one, as operator[] on a JSON object creates the key. That is
// how angleMax gets into dagger_dancer.json. The lambda captures by value because it runs long
// after this call has returned.
auto Set(int component, const char* key, Json value) {
  return [=](Json& j) { j["components"][component][key] = value; };
}

// A bad list entry is reported with its own index. In ListEntryToNothing, Holder/Layer1 resolves
// and Holder/Layer5 does not, as the layers end at 4, so the field is layers[1] and not layers.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadWeaponFieldTest,
    ::testing::Values(
        BadField{"MisspeltShooterField", "pebble_popper.json",
                 Rename(1, "muzzleTransform", "muzzleTransfrom"), "components[1].muzzleTransfrom",
                 "unknown field"},
        BadField{"MisspeltWeaponField", "boomber.json", Rename(0, "mergePossibleGlow", "mergePosibleGlow"),
                 "components[0].mergePosibleGlow", "unknown field"},
        // A kind's own fields belong to that kind alone.
        BadField{"StormFieldOnAnotherKind", "dagger_dancer.json", Set(1, "angleMax", 90),
                 "components[1].angleMax", "unknown field"},
        BadField{"DurationAsText", "shove_rocket.json", Set(1, "aimTime", "fast"), "components[1].aimTime",
                 "expected a number"},
        BadField{"UnknownTargeting", "storm_spitter.json", Set(1, "targetSelectionType", "NEAREST"),
                 "components[1].targetSelectionType", "unknown value 'NEAREST'"},
        BadField{"PathToNothing", "sizzle_beam.json", Set(1, "laserLine", "Holder/Beam"),
                 "components[1].laserLine", "no object 'Holder/Beam'"},
        BadField{"ListEntryToNothing", "boomber.json", Set(0, "layers", Json{"Holder/Layer1", "Holder/Layer5"}),
                 "components[0].layers[1]", "no object 'Holder/Layer5'"},
        // The renderer sits on a child, added after the root's components.
        BadField{"SpriteOnAnObjectWithoutRenderer", "boomerang_bopper.json",
                 Set(0, "weaponBaseSprite", Json{"Holder/Base", "Holder/Main/Turret/Muzzle"}),
                 "components[0].weaponBaseSprite[1]", "the object 'Holder/Main/Turret/Muzzle' has no SpriteRenderer"},
        BadField{"LayerWithoutRenderer", "boomerang_bopper.json", Set(0, "mainLayer", "Holder"),
                 "components[0].mainLayer", "the object 'Holder' has no SpriteRenderer"}));

// The beam's line: a colour key outside the line fails naming the key.
TEST(BeamLineFieldTest, GradientKeyOutsideTheLineFails) {
  const std::string file = "prefabs/weapons/sizzle_beam.json";
  ScratchAssets assets;
  // Filled in by the edit below, since the error names the child by index and not by name. If Beam
  // were the fourth child, this would be "children[3]".
  std::string beam;
  assets.Edit(file, [&](Json& j) {
    for (size_t i = 0; i < j["children"].size(); ++i)
      if (j["children"][i]["name"] == "Beam") {
        // Key times run from 0 to 1 along the line, so 1.5 lies past its end. The key's colour is
        // left alone, which makes the time the one fault to report.
        j["children"][i]["components"][0]["colorGradient"][1]["time"] = 1.5;
        beam = "children[" + std::to_string(i) + "]";
      }
  });
  // Without a child named Beam the edit changes nothing and the build would have no bad key to
  // reject. Stopping here shows that cause directly.
  ASSERT_FALSE(beam.empty());
  const ContentLoadResult loaded = LoadContent(assets.root());
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front().what();
  Scene scene("weapons");
  try {
    BuildTemplate(scene, RecordOf(*loaded.content, file), GameComponents());
    FAIL() << "built without an error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.field(), beam + ".components[0].colorGradient[1].time") << e.what();
    EXPECT_NE(e.message().find("must lie between 0 and 1"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace pg
