// The attackers and relays as the shipped enemy templates author them, and the
// errors of badly authored values.
#include <gtest/gtest.h>

#include <string>

#include "common/content_fixture.h"
#include "engine/content/content_error.h"
#include "engine/content/prefab_factory.h"
#include "engine/object/scene.h"
#include "game/enemies/ranged_attacker.h"
#include "game/enemies/sway_toggler.h"
#include "game/scene/game_components.h"

namespace pg {
namespace {

TEST(EnemyAttackTemplateTest, RangedTemplatesShootFromTheirSpawnPointAndBossesSwayLess) {
  Scene scene("enemies");
  int ranged = 0, swaying = 0;
  for (const PrefabRecord* record : testing::GameContent().prefabRecords()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that skips every record outside the enemies folder.
    if (record->file.rfind("prefabs/enemies/", 0) != 0) continue;
    SCOPED_TRACE(record->file);
    // The checks run on an instance, not the template, so the spawn point reference has to lead to
    // the copy's own child. One still pointing into the template would fail the comparison below.
    GameObject& copy = scene.Instantiate(BuildTemplate(scene, *record, GameComponents()));
    if (const auto* r = copy.GetComponent<RangedAttacker>()) {
      EXPECT_EQ(r->projectileSpawnPosition.TryGet(), PrefabContext(copy).Find("ProjectileSpawn"));
      ++ranged;
    }
    if (const auto* sway = copy.GetComponentInChildren<SwayToggler>(true)) {
      EXPECT_EQ(sway->isBoss, record->file.find("boss") != std::string::npos) << "bosses sway less";
      ++swaying;
    }
  }
  // The checks above apply only to templates that have these components. The counts keep the test
  // from passing when none was found.
  EXPECT_GT(ranged, 0);
  EXPECT_GT(swaying, 0);
}

TEST(EnemyAttackTemplateTest, UnknownArrowKindOrEaseFailsNamingTheField) {
  struct Row {
    const char* key;
    void (*edit)(nlohmann::json&);
  };
  const std::string file = "prefabs/enemies/cyclopes/cyclopes_ranged.json";
  for (Row r : {Row{"projectileType",
                    [](nlohmann::json& j) {
                      for (auto& c : j["components"])
                        if (c["component"] == "RangedAttacker") c["projectileType"] = "PurpleArrow";
                    }},
                Row{"swayEase", [](nlohmann::json& j) {
                      // This path goes by position: third child, its first child, its first
                      // component. Reordering the template's children means changing it here.
                      j["children"][2]["children"][0]["components"][0]["swayEase"] = "Wobbly";
                    }}}) {
    SCOPED_TRACE(r.key);
    testing::ScratchAssets assets;
    assets.Edit(file, r.edit);
    const ContentLoadResult loaded = LoadContent(assets.root());
    // Loading accepts both edits, as the values are read only when the template is built. The
    // message is evaluated only on failure, when there is an error to show.
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().what();
    Scene scene("enemies");
    bool found = false;
    for (const PrefabRecord* record : loaded.content->prefabRecords()) {
      if (record->file != file) continue;
      found = true;
      try {
        BuildTemplate(scene, *record, GameComponents());
        ADD_FAILURE() << "built without an error";
      } catch (const ContentError& e) {
        // Only the end is compared, so the field may carry a path before the key.
        EXPECT_TRUE(e.field().ends_with(r.key)) << e.what();
        EXPECT_EQ(e.file(), file) << e.what();
      }
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace pg
