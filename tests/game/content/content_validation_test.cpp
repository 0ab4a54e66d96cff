// Broken samples of the shipped content: each must give exactly one error that
// names the file and the field and says what is wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "common/content_fixture.h"
#include "engine/content/resource_folders.h"

namespace pg {
namespace {

using pg::testing::ScratchAssets;
using Json = nlohmann::json;

// One row of the table below: breakIt spoils a scratch copy of the assets, and the last three
// fields describe the one error that loading it must then give. Rows are filled by position, so a
// change in field order means touching each row.
struct BrokenSample {
  // Ends up as the last part of the test's name, so it must differ from row to row and consist of
  // letters and digits: GoogleTest stops at start-up on a parameter name that is empty, repeated
  // or holds a space or a dash.
  const char* name;
  // Must break one rule and leave the others whole, as a second error fails the test. The assets
  // come in as const because the damage is done to files on disk, not to the object.
  std::function<void(const ScratchAssets&)> breakIt;
  // Relative to the assets root and compared whole. It need not be the file that breakIt changed:
  // giving boomber.json the shooter of pebble_popper.json is reported on pebble_popper.json, and a
  // weapon dropped from content_lists.json on the weapon's template. For a missing tutorial pipe
  // it is a folder.
  const char* file;   // the file the error must name
  // Compared whole, with list positions counted from 0. Use an empty string, not null: the test
  // reads its first character to tell whether there is a field.
  const char* field;  // its JSON path, "" for the file as a whole
  // Searched for anywhere in the message, so a row can stop before a detail it does not pin down,
  // as "nested deeper than" does before the limit.
  const char* says;   // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenSample. Without it the parameter of a failed test would be printed as raw bytes, since the
// struct has no output operator.
void PrintTo(const BrokenSample& sample, std::ostream* os) { *os << sample.name; }

// Builds a breakIt that changes the JSON of one file once a test calls it; nothing is touched
// while the table is being filled. The edit works on a JSON value, so rows that need malformed
// text, such as SyntaxError, call Write themselves.
auto Edit(const char* file, std::function<void(Json&)> edit) {
  // Both captures are held by value because the closure sits in the static table long after this
  // function has returned; a reference to the parameter would dangle.
  return [file, edit = std::move(edit)](const ScratchAssets& a) { a.Edit(file, edit); };
}

// Puts something that is no readable file where a data file was.
auto Replace(const char* file, std::function<void(const std::filesystem::path&)> make) {
  return [file, make = std::move(make)](const ScratchAssets& a) {
    // The name has to be free first: creating a symbolic link or a pipe fails when something
    // already exists at the path.
    a.Remove(file);
    // The link-loop row uses only the filename of this path as the link's target. A relative
    // target is resolved from the link's own folder, so the link points at itself and opening it
    // ends in the system's loop error.
    make(a.root() / file);
  };
}

// The table is built on the first call and kept in a function-local static, so it is ready
// whenever GoogleTest asks for the parameters. A new rule needs just a new row; the test body and
// the naming pick it up.
const std::vector<BrokenSample>& Samples() {
  // Some rows hang on exact numbers. In {"health": 3,,} the second comma is character 14, hence
  // column 14. -1e400 is past the largest double, about 1.8e308. 18446744073709551608 is 2^64 - 8
  // and would turn into -8 if read as a signed 64-bit value, so the message must show the unsigned
  // number. 1 << 20 is the 1048576 bytes quoted for the huge field name. Erasing cell 24, the last
  // of 5 x 5, leaves 24 entries.
  static const std::vector<BrokenSample> samples = {
      // One file on its own.
      {"SyntaxError",
       [](const ScratchAssets& a) { a.Write("data/enemy_data/orcs_melee.json", "{\"health\": 3,,}"); },
       "data/enemy_data/orcs_melee.json", "", "invalid JSON: parse error at line 1, column 14"},
      {"NumberBeyondADouble",
       [](const ScratchAssets& a) { a.Write("data/enemy_data/orcs_melee.json", "{\"health\": -1e400}"); },
       "data/enemy_data/orcs_melee.json", "", "invalid JSON: number overflow"},
      {"NestedWithoutEnd",
       [](const ScratchAssets& a) { a.Write("data/pipe_data/pipe_normal.json", std::string(100000, '[')); },
       "data/pipe_data/pipe_normal.json", "", "nested deeper than"},
      {"UnsignedBeyondAnInt",
       Edit("data/level_data/level_02.json",
            [](Json& j) { j["waves"][1]["totalEnemies"] = uint64_t{18446744073709551608u}; }),
       "data/level_data/level_02.json", "waves[1].totalEnemies", "integer 18446744073709551608 is out of range"},
      {"HugeValueQuotedShort",
       Edit("data/level_data/level_02.json", [](Json& j) { j["enemyRace"] = std::string(1 << 20, 'E'); }),
       "data/level_data/level_02.json", "enemyRace", "unknown value 'EEEE"},
      {"HugeFieldNameQuotedShort",
       Edit("data/rarity_data/epic.json", [](Json& j) { j[std::string(1 << 20, 'k')] = 1; }),
       "data/rarity_data/epic.json", "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk... (1048576 bytes)",
       "unknown field"},
      // A data file that cannot be read is named itself, not the level that uses it.
      {"DataFileIsAFolder",
       Replace("data/board_data/board_ridge.json",
               [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }),
       "data/board_data/board_ridge.json", "", "cannot be read: it is a folder"},
      {"DataFileIsALinkLoop",
       Replace("data/board_data/board_ridge.json",
               [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); }),
       "data/board_data/board_ridge.json", "", "cannot be read: Too many levels of symbolic links"},
      {"DataFileIsAPipe",
       Replace("data/board_data/board_ridge.json",
               [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }),
       "data/board_data/board_ridge.json", "", "cannot be read: it is not a regular file"},
      {"TemplateIsAFolder",
       Replace("prefabs/weapons/boomber.json",
               [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }),
       "prefabs/weapons/boomber.json", "", "cannot be read: it is a folder"},
      {"MisspeltField",
       Edit("data/level_data/level_02.json",
            [](Json& j) {
              j["waves"][1]["totalEnemys"] = j["waves"][1]["totalEnemies"];
              // Now the wave also lacks its real totalEnemies. The row still expects one error, on
              // the unknown name, so the absence must not be reported a second time as a missing
              // field.
              j["waves"][1].erase("totalEnemies");
            }),
       "data/level_data/level_02.json", "waves[1].totalEnemys", "unknown field"},
      {"EmptyWaveList", Edit("data/level_data/level_04.json", [](Json& j) { j["waves"] = Json::array(); }),
       "data/level_data/level_04.json", "waves", "must hold at least one wave"},
      {"LastWaveWithoutTemplate",
       Edit("data/level_data/level_01.json", [](Json& j) { j["waves"][3].erase("archetype"); }),
       "data/level_data/level_01.json", "waves[3].archetype", "missing: a wave without a template"},
      {"UnknownTemplate",
       Edit("data/level_data/level_01.json", [](Json& j) { j["waves"][0]["archetype"] = "melee_rash"; }),
       "data/level_data/level_01.json", "waves[0].archetype",
       "no asset 'melee_rash' in data/wave_archetypes"},
      {"WaveWithoutEnemies",
       Edit("data/level_data/level_01.json", [](Json& j) { j["waves"][1]["totalEnemies"] = 0; }),
       "data/level_data/level_01.json", "waves[1].totalEnemies", "must be at least 1, found 0"},
      {"UnknownRace", Edit("data/level_data/level_02.json", [](Json& j) { j["enemyRace"] = "Elves"; }),
       "data/level_data/level_02.json", "enemyRace",
       "unknown value 'Elves'; expected one of Humans, Orcs, Cyclopes, Skeletons"},
      {"BossOutsideLastWave",
       Edit("data/level_data/level_03.json",
            [](Json& j) { j["waves"][1]["archetype"] = "boss_ranged_small"; }),
       "data/level_data/level_03.json", "waves[1].archetype", "Boss found outside last wave."},
      {"EmptyFirstGroup",
       Edit("data/wave_archetypes/melee_rush.json",
            [](Json& j) { j["groups"][0]["entries"] = Json::array(); }),
       "data/wave_archetypes/melee_rush.json", "groups[0].entries", "must hold at least one enemy type"},
      {"TemplateWithoutGroups",
       Edit("data/wave_archetypes/ranged_line.json", [](Json& j) { j["groups"] = Json::array(); }),
       "data/wave_archetypes/ranged_line.json", "groups", "must hold at least one group"},
      {"NegativeGroupWeight",
       Edit("data/wave_archetypes/mixed_column.json", [](Json& j) { j["groups"][1]["weight"] = -1; }),
       "data/wave_archetypes/mixed_column.json", "groups[1].weight", "must be at least 0"},
      {"BoardWithoutSource",
       Edit("data/board_data/board_canyon.json", [](Json& j) { j["cells"][12] = "Normal"; }),
       "data/board_data/board_canyon.json", "cells", "no Init cell"},
      {"CellsOfTheWrongLength",
       Edit("data/board_data/board_meadow.json", [](Json& j) { j["cells"].erase(24); }),
       "data/board_data/board_meadow.json", "cells", "has 24 entries; Width x Height is 5 x 5 = 25"},
      {"SourceExitsOffTheGrid",
       Edit("data/board_data/board_fortress.json", [](Json& j) { j["waterExitLocation"] = "Right"; }),
       "data/board_data/board_fortress.json", "waterExitLocation", "exits Right, off the grid"},
      {"ShopCellInALayout", Edit("data/board_data/board_ridge.json", [](Json& j) { j["cells"][0] = "Shop"; }),
       "data/board_data/board_ridge.json", "cells[0]", "Shop lies off the grid"},
      {"WeaponThatNeverCharges", Edit("data/weapon_data/boomber.json", [](Json& j) { j["attackSpeed"] = 0; }),
       "data/weapon_data/boomber.json", "attackSpeed", "must be above 0"},
      {"EnemyWithoutHealth", Edit("data/enemy_data/humans_melee.json", [](Json& j) { j.erase("health"); }),
       "data/enemy_data/humans_melee.json", "health", "missing"},
      {"MalformedColour", Edit("data/rarity_data/epic.json", [](Json& j) { j["baseColor"] = "#A452E"; }),
       "data/rarity_data/epic.json", "baseColor", "expected a colour"},
      {"RaritiesOutOfOrder",
       Edit("data/content_lists.json", [](Json& j) { std::swap(j["rarities"][2], j["rarities"][3]); }),
       "data/content_lists.json", "rarities[2]", "'epic' is Epic; position 2 must be Rare"},
      // Templates.
      {"TwoWeaponsOfOneShooterKind",
       Edit("prefabs/weapons/boomber.json",
            [](Json& j) { j["components"][1]["component"] = "PebblePistolShooter"; }),
       "prefabs/weapons/pebble_popper.json", "components[1].component",
       "PebblePistolShooter is already the shooter of prefabs/weapons/boomber.json"},
      {"WeaponIdDiffersFromItsData",
       Edit("prefabs/weapons/dagger_dancer.json",
            [](Json& j) { j["components"][0]["ID"] = "Dagger Dancers"; }),
       "prefabs/weapons/dagger_dancer.json", "components[0].ID", "has the id 'Dagger Dancer'"},
      {"LaserTicksSlowerThanItsBeam",
       Edit("prefabs/weapons/sizzle_beam.json",
            [](Json& j) { j["components"][1]["damageEveryXSeconds"] = j["components"][1]["totalTimeFiring"]; }),
       "prefabs/weapons/sizzle_beam.json", "components[1].damageEveryXSeconds",
       "would end before its first damage tick"},
      {"PipeOpeningsOnOneSide",
       Edit("prefabs/pipes/normal/Pipe_Straight_Left-Right_Normal.json",
            [](Json& j) {
              // A braced list of plain strings becomes a JSON array; nlohmann makes an object only
              // when each element is itself a pair starting with a string. The count of two stays
              // right, so only the repeated side is wrong.
              j["components"][0]["pipeEdgeLocations"] = {"Left", "Left"};
            }),
       "prefabs/pipes/normal/Pipe_Straight_Left-Right_Normal.json", "components[0].pipeEdgeLocations",
       "both openings are Left"},
      {"SourceWithTwoOpenings",
       Edit("prefabs/pipes/init/Pipe_Init_Top.json",
            [](Json& j) {
              // Two different sides, so the rule against equal openings does not apply and the
              // error can only come from their number.
              j["components"][0]["pipeEdgeLocations"] = {"Top", "Bottom"};
            }),
       "prefabs/pipes/init/Pipe_Init_Top.json", "components[0].pipeEdgeLocations",
       "a source pipe has one opening"},
      {"PipeInTheWrongFolder",
       Edit("prefabs/pipes/weapon/Pipe_Straight_Left-Right_Weapon.json",
            [](Json& j) { j["components"][0]["pipeType"] = "Normal"; }),
       "prefabs/pipes/weapon/Pipe_Straight_Left-Right_Weapon.json", "components[0].pipeType",
       "is Normal, but the template lies in prefabs/pipes/weapon"},
      {"BentPipeNotNamedRound",
       Edit("prefabs/pipes/normal/Pipe_Straight_Bottom-Top_Normal.json",
            [](Json& j) {
              // Bottom and Left do not face each other, which makes the pipe bent while its ID
              // still says Straight. The error therefore lands on the ID, not on the openings that
              // were changed.
              j["components"][0]["pipeEdgeLocations"] = {"Bottom", "Left"};
            }),
       "prefabs/pipes/normal/Pipe_Straight_Bottom-Top_Normal.json", "components[0].ID",
       "a bent pipe's ID must contain \"Round\""},
      {"TwoTemplatesOfOneEnemy",
       [](const ScratchAssets& a) {
         // The copy is valid by itself; only the pair clashes. In file-name order
         // humans_melee.json comes before humans_melee_copy.json, because '.' sorts before '_', so
         // the copy is the second to claim Humans and Melee and is the one named.
         std::filesystem::copy_file(a.root() / "prefabs/enemies/humans/humans_melee.json",
                                    a.root() / "prefabs/enemies/humans/humans_melee_copy.json");
       },
       "prefabs/enemies/humans/humans_melee_copy.json", "components[0].type",
       "Humans already have a Melee template"},
      // Animation data and the templates' Animators.
      {"ClipEventWithoutOperation",
       Edit("anim/clips/enemy_attack_melee.json",
            [](Json& j) { j["events"][0]["operation"] = "AnimationTrigger.Strike"; }),
       "anim/clips/enemy_attack_melee.json", "events[0].operation",
       "no operation 'AnimationTrigger.Strike' is registered"},
      {"ConditionOnUnknownParameter",
       Edit("anim/controllers/enemy_melee.json",
            [](Json& j) { j["transitions"][3]["conditions"][0]["parameter"] = "Attacks"; }),
       "anim/controllers/enemy_melee.json", "transitions[3].conditions[0].parameter", "no parameter 'Attacks'"},
      {"StateWithoutClip",
       Edit("anim/controllers/enemy_ranged.json", [](Json& j) { j["states"][1]["clip"] = "enemy_run"; }),
       "anim/controllers/enemy_ranged.json", "states[1].clip", "no clip 'enemy_run'"},
      {"EmptyController", Edit("anim/controllers/enemy_melee.json", [](Json& j) { j["states"] = Json::array(); }),
       "anim/controllers/enemy_melee.json", "states", "a controller needs at least one state"},
      {"AnimatorWithoutController",
       Edit("prefabs/enemies/orcs/orcs_melee.json",
            [](Json& j) { j["children"][2]["children"][0]["components"][0]["controller"] = "enemy_flying"; }),
       "prefabs/enemies/orcs/orcs_melee.json", "children[2].children[0].components[0].controller",
       "no asset 'enemy_flying' in anim/controllers"},
      {"TrackOnAMissingChild",
       Edit("prefabs/enemies/skeletons/skeletons_melee.json",
            [](Json& j) { j["children"][2]["children"][0]["children"][1]["name"] = "FootL"; }),
       "prefabs/enemies/skeletons/skeletons_melee.json", "children[2].children[0].components[0].controller",
       "its clip 'enemy_idle' animates 'LegL', which is no child of 'Rig'"},
      // Projectile templates and their pools.
      {"ProjectileWithoutItsKind",
       Edit("prefabs/projectiles/dagger.json", [](Json& j) { j["components"].erase(2); }),
       "prefabs/projectiles/dagger.json", "components", "no projectile component on the root"},
      {"TwoTemplatesOfOneProjectileKind",
       [](const ScratchAssets& a) {
         // As with the copied enemy, the name sorts after the original's, so pebble.json keeps the
         // kind and the copy gets the error.
         a.Write("prefabs/projectiles/pebble_copy.json",
                 ReadTextFile(a.root() / "prefabs/projectiles/pebble.json", "pebble.json"));
       },
       "prefabs/projectiles/pebble_copy.json", "components[2].component",
       "PebblePistolProjectile is already the projectile of prefabs/projectiles/pebble.json"},
      {"ProjectilePushedAbout",
       Edit("prefabs/projectiles/bomb.json", [](Json& j) { j["components"][0]["bodyType"] = "Dynamic"; }),
       "prefabs/projectiles/bomb.json", "components[0].bodyType", "must be Kinematic"},
      {"ProjectileWithoutCollider",
       Edit("prefabs/projectiles/bomb.json", [](Json& j) { j["components"].erase(1); }),
       "prefabs/projectiles/bomb.json", "components", "no CircleCollider2D or BoxCollider2D"},
      {"ProjectileWithoutRarityLooks",
       Edit("prefabs/projectiles/boomerang.json",
            [](Json& j) { j["components"][2]["rarityVisualEntries"] = Json::array(); }),
       "prefabs/projectiles/boomerang.json", "components[2].rarityVisualEntries", "needs at least one entry"},
      {"RarityLookTwice",
       Edit("prefabs/projectiles/boomerang.json",
            [](Json& j) { j["components"][2]["rarityVisualEntries"][3]["rarity"] = "Uncommon"; }),
       "prefabs/projectiles/boomerang.json", "components[2].rarityVisualEntries[3].rarity",
       "Uncommon has an entry already"},
      {"TrailWithOneColourKey",
       Edit("prefabs/projectiles/shove_rocket.json",
            [](Json& j) {
              Json& keys = j["children"][0]["components"][0]["colorGradient"];
              // The first key is copied into the new array before the old one is replaced.
              // Json::array is spelled out because a bare one-element brace list may be taken as
              // the element itself, which would leave a single key where a list belongs.
              keys = Json::array({keys[0]});
            }),
       "prefabs/projectiles/shove_rocket.json", "children[0].components[0].colorGradient",
       "needs at least two colour keys"},
      {"TrailNamedButMissing",
       Edit("prefabs/projectiles/pebble.json", [](Json& j) { j["components"][2]["trailRenderer"] = "Glow"; }),
       "prefabs/projectiles/pebble.json", "components[2].trailRenderer", "names no object with a TrailRenderer"},
      {"ProjectileKindWithoutPool",
       Edit("data/projectile_pools.json", [](Json& j) { j["pools"].erase(5); }),
       "data/projectile_pools.json", "pools", "has no pool for StormPebbleProjectile"},
      {"PoolOfAMissingTemplate",
       Edit("data/projectile_pools.json", [](Json& j) { j["pools"][0]["template"] = "bomb_big"; }),
       "data/projectile_pools.json", "pools[0].template", "no template 'bomb_big' in prefabs/projectiles"},
      {"TwoPoolsOfOneKind",
       Edit("data/projectile_pools.json", [](Json& j) { j["pools"][1]["template"] = "bomb"; }),
       "data/projectile_pools.json", "pools[1].template", "BombCannonProjectile has a pool already"},
      // The set as a whole.
      {"TutorialCellBlocked",
       Edit("data/board_data/board_tutorial.json", [](Json& j) { j["cells"][7] = "None"; }),
       "data/board_data/board_tutorial.json", "cells[7]",
       "the tutorial level's board needs a free Normal cell"},
      {"RaceWithoutASpawnedType",
       Edit("data/level_data/level_01.json", [](Json& j) { j["waves"][0]["archetype"] = "kamikaze_swarm"; }),
       "data/level_data/level_01.json", "waves[0].archetype",
       "'kamikaze_swarm' spawns Kamikaze, but prefabs/enemies/humans has no Kamikaze template"},
      {"WeaponWithoutACard",
       Edit("data/content_lists.json", [](Json& j) { j["weaponDataObjects"].erase(6); }),
       "prefabs/weapons/storm_spitter.json", "components[0].buildingData",
       "'storm_spitter' is not in data/content_lists.json weaponDataObjects"},
      {"TwoLockedWeaponsUnlockTogether",
       Edit("data/weapon_data/shove_rocket.json", [](Json& j) { j["unlockAtLevel"] = 5; }),
       "data/weapon_data/shove_rocket.json", "unlockAtLevel", "'Boomerang Bopper' also unlocks at level 5"},
      {"TutorialPipeMissing",
       Edit("prefabs/pipes/normal/Pipe_Round_Top-Right_Normal.json",
            [](Json& j) { j["components"][0]["ID"] = "Pipe_Round_Top-Right_Normal_B"; }),
       "prefabs/pipes/normal", "", "no pipe has the ID 'Pipe_Round_Top-Right_Normal'"},
  };
  return samples;
}

class BrokenContentTest : public ::testing::TestWithParam<BrokenSample> {};

// Checks the result from coarse to fine: first the number of errors, then file, field and text,
// then how what() puts them together. The whole set is loaded, since some rows break rules between
// files that no single file shows.
TEST_P(BrokenContentTest, GivesOneErrorNamingFileAndField) {
  const BrokenSample& sample = GetParam();
  ScratchAssets assets;
  // An ASSERT inside a breakIt, like the one around mkfifo, returns only from that lambda. The
  // test is marked as failed but carries on with the load below.
  sample.breakIt(assets);
  const ContentLoadResult result = LoadContent(assets.root());
  std::string all;
  for (const ContentError& e : result.errors) all += std::string("\n  ") + e.what();
  // ASSERT, not EXPECT, as errors[0] below must not be read from an empty list. More than one
  // error means that a single fault was reported twice or set off follow-up errors.
  ASSERT_EQ(result.errors.size(), 1u) << "errors:" << all;
  const ContentError& error = result.errors[0];
  EXPECT_EQ(error.file(), sample.file) << error.what();
  EXPECT_EQ(error.field(), sample.field) << error.what();
  EXPECT_NE(error.message().find(sample.says), std::string::npos) << error.what();
  // The start that what() must have. For EmptyWaveList it is "data/level_data/level_04.json:
  // waves"; for a row with an empty field just the file, without a second colon.
  const std::string where =
      std::string(sample.file) + (*sample.field ? ": " + std::string(sample.field) : "");
  // rfind with start position 0 can only match at the very front, so a result of 0 means "starts
  // with" and the rest of the message is not searched.
  EXPECT_EQ(std::string(error.what()).rfind(where + ": ", 0), 0u) << error.what();
  // Matters most for the rows with a value or a field name of 1048576 bytes, but holds for each
  // row: long text has to be cut before it gets into what().
  EXPECT_LT(std::string(error.what()).size(), 400u) << "a message quotes a value whole";
}

// Gives tests such as Samples/BrokenContentTest.GivesOneErrorNamingFileAndField/SyntaxError, so a
// single sample can be picked with a filter. Without the naming lambda the rows would be numbered,
// and a new row would shift the numbers after it.
INSTANTIATE_TEST_SUITE_P(Samples, BrokenContentTest, ::testing::ValuesIn(Samples()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pg
