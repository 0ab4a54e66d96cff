// HealthManager: reservations and their inverse, the death thresholds of enemies
// and the wall, the order of its events, and the templates' authored field.
#include "game/enemies/health_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/content_fixture.h"
#include "engine/content/prefab_factory.h"
#include "engine/object/scene.h"
#include "game/scene/game_components.h"

namespace pg {
namespace {

// One health component whose events are written down in the order they came.
class HealthTest : public ::testing::Test {
 protected:
  HealthManager& Make(int maxHealth, bool wall = false) {
    GameObject& object = scene.CreateObject(wall ? "Wall" : "Enemy");
    HealthManager& h = object.AddComponent<HealthManager>();
    h.diesAtZero = wall;
    h.Init(maxHealth);
    h.OnDamaged.Subscribe([this](float dmg) { events.push_back("damaged " + std::to_string(int(dmg))); });
    h.OnDeath.Subscribe([this, &h] { events.push_back("death at " + std::to_string(h.currentHP)); });
    return h;
  }

  Scene scene{"health"};
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(HealthTest, InitClampsTheMaximumToOneAndRevives) {
  HealthManager& h = Make(0);
  EXPECT_EQ(h.maxHP, 1);
  EXPECT_EQ(h.currentHP, 1);
  EXPECT_EQ(h.futureHP, 1);
  h.TakeDamage(1);
  ASSERT_TRUE(h.Dead());
  h.Init(40);  // the wall after a reset
  EXPECT_FALSE(h.Dead());
  EXPECT_EQ(h.currentHP, 40);
  EXPECT_EQ(h.futureHP, 40);
}

struct Threshold {
  const char* name;
  bool wall;
  int maxHP;
  int lastAlive;  // the lowest current hit points that still live
};

void PrintTo(const Threshold& t, std::ostream* os) { *os << t.name; }

class DeathThresholdTest : public HealthTest, public ::testing::WithParamInterface<Threshold> {};

// Brings the hit points down to lastAlive, then one more point kills.
TEST_P(DeathThresholdTest, DiesOnlyBelowTheLastLivingValue) {
  const Threshold& t = GetParam();
  HealthManager& h = Make(t.maxHP, t.wall);
  if (t.lastAlive >= 0) {
    if (t.maxHP > t.lastAlive) h.TakeDamage(t.maxHP - t.lastAlive);
    EXPECT_FALSE(h.Dead()) << "at " << h.currentHP;
    h.TakeDamage(1);
  } else {
    h.TakeDamage(1);  // no value lives below the maximum
  }
  EXPECT_TRUE(h.Dead()) << "at " << h.currentHP;
}

INSTANTIATE_TEST_SUITE_P(
    EnemyAndWall, DeathThresholdTest,
    ::testing::Values(
        // An enemy keeps a 1 % margin, rounded half to even in single precision.
        Threshold{"EnemyOf100DiesAt1", false, 100, 2}, Threshold{"EnemyOf1000DiesAt10", false, 1000, 11},
        Threshold{"EnemyOf50DiesAt0", false, 50, 1},  // R(49.5) is 50
        Threshold{"EnemyOf150DiesAt2", false, 150, 3},  // R(148.5) is 148
        Threshold{"EnemyOf1DiesAt0", false, 1, -1},
        Threshold{"WallOf100DiesAt0", true, 100, 1}, Threshold{"WallOf1DiesAt0", true, 1, -1}));

TEST_F(HealthTest, EnemyHitIntoItsMarginReportsDamageThenDeath) {
  HealthManager& h = Make(100);
  h.TakeDamage(95);
  events.clear();
  EXPECT_FLOAT_EQ(h.TakeDamage(4), 1);
  EXPECT_EQ(events, (Events{"damaged 4", "death at 1"}));
}

TEST_F(HealthTest, HitsAfterDeathAndNonPositiveHitsRaiseNothing) {
  HealthManager& h = Make(3, /*wall=*/true);
  EXPECT_FLOAT_EQ(h.TakeDamage(0), 3);
  EXPECT_FLOAT_EQ(h.TakeDamage(-5), 3);
  EXPECT_TRUE(events.empty());
  // The full amount is reported, even beyond the hit points left.
  EXPECT_FLOAT_EQ(h.TakeDamage(10), 0);
  EXPECT_FLOAT_EQ(h.TakeDamage(10), 0);
  EXPECT_TRUE(h.ReserveDamage(1));  // a dead target reports doomed
  h.Die();
  h.ModifyCurrent(1, 5);
  EXPECT_EQ(events, (Events{"damaged 10", "death at 0"}));
}

TEST_F(HealthTest, DeathListenersRunBeforeTheHitReturns) {
  HealthManager& h = Make(10, /*wall=*/true);
  bool handled = false;
  h.OnDeath.Subscribe([&] { handled = true; });
  h.TakeDamage(10);
  EXPECT_TRUE(handled);
}

TEST_F(HealthTest, ReservationsLowerOnlyTheFutureHitPoints) {
  HealthManager& h = Make(50);
  EXPECT_FALSE(h.ReserveDamage(30));
  EXPECT_EQ(h.futureHP, 20);
  EXPECT_TRUE(h.ReserveDamage(30));
  EXPECT_EQ(h.futureHP, 0);
  EXPECT_TRUE(h.WillDie());
  EXPECT_EQ(h.latestHPBeforeReserved, 20);
  EXPECT_TRUE(h.ReserveDamage(0));  // ignored, still doomed, and no new latest value
  EXPECT_EQ(h.latestHPBeforeReserved, 20);
  EXPECT_EQ(h.currentHP, 50);
  // A landed hit leaves the future hit points alone: its share was reserved.
  h.TakeDamage(30);
  EXPECT_EQ(h.futureHP, 0);
  h.UnReserveDamage();
  EXPECT_EQ(h.futureHP, 20);
}

// A missed shot gives back exactly its own share, even when the reservations
// together overshot the hit points and the future value sat clamped at 0.
TEST_F(HealthTest, CancellingAReservationUndoesExactlyThatReservation) {
  HealthManager& h = Make(50);
  h.ReserveDamage(30);
  h.ReserveDamage(30);
  h.ReserveDamage(30);
  ASSERT_EQ(h.futureHP, 0);
  h.CancelReservation(30);
  EXPECT_EQ(h.futureHP, 0) << "two shots of 30 still doom 50";
  h.CancelReservation(30);
  EXPECT_EQ(h.futureHP, 20);
  EXPECT_FALSE(h.WillDie());
  h.CancelReservation(30);
  EXPECT_EQ(h.futureHP, 50);
  h.CancelReservation(0);
  h.CancelReservation(-4);
  EXPECT_EQ(h.futureHP, 50);
}

TEST_F(HealthTest, CancellingNeverRaisesTheFutureAboveTheMaximum) {
  HealthManager& h = Make(50);
  h.ReserveDamage(30);
  h.UnReserveDamage();  // drops the reservation; a late cancel must not add it twice
  h.CancelReservation(30);
  EXPECT_EQ(h.futureHP, 50);
  h.ReserveDamage(10);
  EXPECT_EQ(h.futureHP, 40);
}

TEST_F(HealthTest, SetMaxHealthKeepsWholeRatiosAndRevivesWithFutureLeft) {
  HealthManager& h = Make(100);
  h.ReserveDamage(30);
  h.SetMaxHealth(200, /*keepPercentage=*/true);  // 100 % and 70 % round to 1
  EXPECT_EQ(h.maxHP, 200);
  EXPECT_EQ(h.currentHP, 200);
  EXPECT_EQ(h.futureHP, 200);

  h.TakeDamage(199);
  ASSERT_TRUE(h.Dead());
  h.SetMaxHealth(0, /*keepPercentage=*/false);
  EXPECT_EQ(h.maxHP, 1);
  EXPECT_EQ(h.currentHP, 1);
  EXPECT_FALSE(h.Dead());

  h.ReserveDamage(1);
  h.SetMaxHealth(10, /*keepPercentage=*/true);  // no future left: stays as it is
  EXPECT_EQ(h.futureHP, 0);
}

TEST_F(HealthTest, ModifyAddsForTypeZeroAndSubtractsOtherwise) {
  HealthManager& h = Make(20, /*wall=*/true);
  h.ModifyFuture(1, 50);
  EXPECT_EQ(h.futureHP, 0);
  h.ModifyFuture(0, 50);
  EXPECT_EQ(h.futureHP, 20);
  h.ModifyCurrent(7, 5);
  EXPECT_EQ(h.currentHP, 15);
  h.ModifyCurrent(0, 99);
  EXPECT_EQ(h.currentHP, 20);
  EXPECT_TRUE(events.empty());
  h.ModifyCurrent(1, 20);
  EXPECT_EQ(events, (Events{"death at 0"}));
}

// Every shipped enemy template points its health bar at its own child.
TEST(HealthTemplateTest, EnemyTemplatesResolveTheHealthBarPoint) {
  Scene scene("enemies");
  int seen = 0;
  for (const PrefabRecord* record : testing::GameContent().prefabRecords()) {
    if (record->file.rfind("prefabs/enemies/", 0) != 0) continue;
    GameObject& copy = scene.Instantiate(BuildTemplate(scene, *record, GameComponents()));
    const auto* h = copy.GetComponent<HealthManager>();
    ASSERT_NE(h, nullptr) << record->file;
    EXPECT_EQ(h->healthBarPosition.TryGet(), PrefabContext(copy).Find("HealthBarPoint")) << record->file;
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

TEST(HealthTemplateTest, MisspeltFieldFailsNamingIt) {
  const std::string file = "prefabs/enemies/humans/humans_melee.json";
  testing::ScratchAssets assets;
  assets.Edit(file, [](nlohmann::json& j) {
    for (auto& c : j["components"])
      if (c["component"] == "HealthManager") c["maxHP"] = 10;  // set at run time, never authored
  });
  const ContentLoadResult loaded = LoadContent(assets.root());
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front().what();
  Scene scene("enemies");
  for (const PrefabRecord* record : loaded.content->prefabRecords()) {
    if (record->file != file) continue;
    try {
      BuildTemplate(scene, *record, GameComponents());
      FAIL() << "built without an error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.field(), "components[1].maxHP") << e.what();
      EXPECT_NE(e.message().find("unknown field"), std::string::npos) << e.what();
    }
    return;
  }
  FAIL() << "no template " << file;
}

}  // namespace
}  // namespace pg
