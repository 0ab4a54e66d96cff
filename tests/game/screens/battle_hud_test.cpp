// The battle HUD's panels: what the enemy counter, the wave banner, the top bar
// and the wall bar show, and the wall bar kept on the fence.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/input/screen_to_world.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/top_panel.h"
#include "game/screens/wall_health_panel.h"

namespace pg {
namespace {

// Builds panels by hand under the test canvas and wires their public fields directly, so each test
// controls the labels and callbacks its panel sees.
class BattleHudTest : public test::UiFixture {
 protected:
  UiText& Label(const std::string& name, GameObject& parent) {
    return Box(name, {0, 0}, {200, 80}, &parent).gameObject().AddComponent<UiText>();
  }
  // Each call makes a separate panel with its own counters and banner, so cases in a loop do not
  // inherit counts from one another.
  BattleContentPanel& MakeBattlePanel() {
    GameObject& object = scene.CreateObject("BattleContentPanel", &canvasObject);
    object.AddComponent<RectTransform>().Stretch();
    BattleContentPanel& panel = object.AddComponent<BattleContentPanel>();
    panel.enemyNumberText = &Label("EnemyNumber", object);
    GameObject& banner = scene.CreateObject("WaveInfo", &object);
    banner.AddComponent<RectTransform>();
    panel.waveInfoText = &Label("Text", banner);
    panel.waveInfoGO = &banner;
    // Starts hidden, so a visible banner can only come from ShowWaveInfo.
    banner.SetActive(false);
    return panel;
  }
  // Rounds instead of truncating: a quotient a hair below a whole number would otherwise lose a
  // frame. The time scale does not change how many frames are run.
  void RunRealSeconds(float s) { RunFrames(static_cast<int>(std::lround(s / kFrame))); }
};

// The counter through a battle's calls: a wave's count, deaths (-1) and the next
// wave's count; the kills cover the running wave only and nothing clamps at zero.
TEST_F(BattleHudTest, TheEnemyCounterShowsWhatIsLeftOfTheRunningWave) {
  const struct {
    const char* what;
    std::vector<int> calls;
    const char* shown;
    int kills;
  } cases[] = {
      {"a wave's count", {6}, "6", 0},
      {"two deaths", {6, -1, -1}, "4", 2},
      {"the next wave resets the kills", {6, -1, -1, 8, -1}, "7", 1},
      {"more deaths than the count", {1, -1, -1}, "-1", 2},
      {"a count of zero", {0}, "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleContentPanel& panel = MakeBattlePanel();
    for (int call : c.calls) panel.UpdateEnemyNum(call);
    EXPECT_EQ(panel.enemyNumberText->text(), c.shown);
    EXPECT_EQ(std::to_string(panel.currentEnemies), c.shown);
    EXPECT_EQ(panel.currentEnemiesKilled, c.kills);
  }
}

TEST_F(BattleHudTest, SetDataStartsABattleFromTheFirstWavesCountWithNoKillsAndNoShare) {
  BattleContentPanel& panel = MakeBattlePanel();
  // Leaves 8 enemies and one kill behind, so that 12 and 0 below can only come from SetData.
  panel.UpdateEnemyNum(9);
  panel.UpdateEnemyNum(-1);
  int shareResets = 0;
  panel.resetShareCompleted = [&] { ++shareResets; };
  panel.firstWaveEnemies = [] { return std::optional<int>(12); };
  panel.SetData();
  EXPECT_EQ(shareResets, 1);
  EXPECT_EQ(panel.enemyNumberText->text(), "12");
  EXPECT_EQ(panel.currentEnemiesKilled, 0);

  // Down to 11 with one kill. With an empty optional SetData keeps that count but still clears the
  // kill.
  panel.UpdateEnemyNum(-1);
  panel.firstWaveEnemies = [] { return std::optional<int>(); };  // no level
  panel.SetData();
  EXPECT_EQ(panel.enemyNumberText->text(), "11") << "the count stays";
  EXPECT_EQ(panel.currentEnemiesKilled, 0);
}

// The banner runs on real time: at the speed toggle's 6 it still stays 1.5 s. A
// banner shown while another is up replaces it and keeps its own full time.
TEST_F(BattleHudTest, AWaveBannerStaysOneAndAHalfRealSecondsAndANewOneReplacesTheRunningOne) {
  engine.time().SetTimeScale(6);
  BattleContentPanel& panel = MakeBattlePanel();
  GameObject& banner = *panel.waveInfoGO;
  panel.ShowWaveInfo("Wave 1 Start !!");
  EXPECT_TRUE(banner.activeSelf());
  EXPECT_EQ(panel.waveInfoText->text(), "Wave 1 Start !!");
  // At scale 6 this is 8.4 s of game time, far past a 1.5 s limit.
  RunRealSeconds(1.4f);
  EXPECT_TRUE(banner.activeSelf()) << "scaled time would have hidden it";
  // 1.55 s in total, just past the limit.
  RunRealSeconds(0.15f);
  EXPECT_FALSE(banner.activeSelf());

  panel.ShowWaveInfo("Wave 1 Complete !!");
  RunRealSeconds(1.0f);
  panel.ShowWaveInfo("Wave 2 Start !!");
  // 1.8 s after the first banner appeared, so its hide would have been due at 1.5 s, but the
  // second has been up for only 0.8 s.
  RunRealSeconds(0.8f);
  EXPECT_TRUE(banner.activeSelf()) << "the first banner's hide cut the second one short";
  EXPECT_EQ(panel.waveInfoText->text(), "Wave 2 Start !!");
  // Brings the second banner to 1.55 s of its own.
  RunRealSeconds(0.75f);
  EXPECT_FALSE(banner.activeSelf());
  // Counts each ShowWaveInfo call, including the one that was replaced before its time ran out.
  EXPECT_EQ(panel.waveInfoShows(), 3);
}

// The battle panel fades out as setup begins, right after "Complete": the banner
// must not wait inside the closed panel to show again at the next wave.
TEST_F(BattleHudTest, ABannerShownAsThePanelClosesIsGoneWhenThePanelOpensAgain) {
  BattleContentPanel& panel = MakeBattlePanel();
  panel.ShowWaveInfo("Wave 1 Complete !!");
  panel.gameObject().SetActive(false);
  // Longer than a banner's full time, but spent with the panel inactive. The check after reopening
  // reads the banner's own flag, so a banner still waiting inside would be caught.
  RunRealSeconds(2);
  panel.gameObject().SetActive(true);
  EXPECT_FALSE(panel.waveInfoGO->activeSelf());
}

TEST_F(BattleHudTest, TheTopBarCountsWavesOfTheLevelAndItsEnemies) {
  GameObject& object = scene.CreateObject("TopPanel", &canvasObject);
  object.AddComponent<RectTransform>().Stretch();
  TopPanel& top = object.AddComponent<TopPanel>();
  top.waveNumberText = &Label("WaveNumber", object);
  top.enemyNumberText = &Label("EnemyNumber", object);
  // Both callbacks are set before InitCounters, which takes the wave total and the first enemy
  // count from them.
  top.levelWaveCount = [] { return 5; };
  top.firstWaveEnemies = [] { return std::optional<int>(7); };
  top.InitCounters();
  EXPECT_EQ(top.waveNumberText->text(), "Wave 1/5");
  EXPECT_EQ(top.enemyNumberText->text(), "7");
  const struct {
    int wave;
    const char* shown;
  } waves[] = {{1, "Wave 2/5"}, {4, "Wave 5/5"}};
  for (const auto& w : waves) {
    top.UpdateWaveNum(w.wave);
    EXPECT_EQ(top.waveNumberText->text(), w.shown);
  }
  top.UpdateEnemyNum(-1);
  EXPECT_EQ(top.enemyNumberText->text(), "6");
}

// Wires a wall bar whose two sliders, label and icon are all children of the follower, so moving
// the follower to the fence carries the whole bar with it.
class WallBarTest : public BattleHudTest {
 protected:
  WallBarTest() {
    GameObject& object = scene.CreateObject("WallHealthPanel", &canvasObject);
    object.AddComponent<RectTransform>().Stretch();
    wall = &object.AddComponent<WallHealthPanel>();
    RectTransform& follower = Box("OnTheFence", {0, 0}, {600, 60}, &object);
    // Both anchors sit on the same point, so the follower keeps its size instead of stretching
    // with the panel.
    follower.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    wall->follower = &follower;
    wall->colouredBar =
        &Box("Coloured", {0, 0}, {600, 60}, &follower.gameObject()).gameObject().AddComponent<UiSlider>();
    wall->whiteBar =
        &Box("White", {0, 0}, {600, 60}, &follower.gameObject()).gameObject().AddComponent<UiSlider>();
    wall->healthText = &Label("Health", follower.gameObject());
    icon = &Box("Icon", {0, 0}, {100, 100}, &follower.gameObject()).gameObject();
    wall->healthIcon = icon;
  }
  float Coloured() const { return wall->colouredBar->value(); }
  float White() const { return wall->whiteBar->value(); }

  WallHealthPanel* wall = nullptr;
  GameObject* icon = nullptr;
};

TEST_F(WallBarTest, TheBarShowsTheShareOfHitPointsAndTheWhiteBarCatchesUp) {
  const struct {
    const char* what;
    int health, maxHealth;
    float share;
  } cases[] = {
      {"full", 500, 500, 1},   {"a hit", 488, 500, 0.976f},        {"fallen", 0, 500, 0},
      {"no maximum", 0, 0, 0}, {"above the maximum", 600, 500, 1}, {"below zero", -20, 500, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to full, with time for the white bar to settle, so each case starts from 1 whatever the
    // last one left.
    wall->UpdateHealth(500, 500);
    RunFrames(30);
    wall->UpdateHealth(c.health, c.maxHealth);
    EXPECT_FALSE(std::isnan(Coloured()));
    EXPECT_FLOAT_EQ(Coloured(), c.share) << "at once";
    EXPECT_EQ(wall->healthText->text(), std::to_string(c.health));
    RunFrames(22);  // just past 0.35 s
    EXPECT_FALSE(std::isnan(White()));
    EXPECT_FLOAT_EQ(White(), c.share);
  }
}

// Two hits in quick succession: the white bar goes on from where it stands and the
// icon's punch starts again from scale 1.
TEST_F(WallBarTest, ASecondHitRestartsTheWhiteBarFromWhereItStandsAndThePunchFromScaleOne) {
  wall->UpdateHealth(500, 500);
  RunFrames(30);
  wall->UpdateHealth(250, 500);
  // Few enough frames to catch the white bar still on its way from 1 to 0.5 and the icon in
  // mid-punch.
  RunFrames(6);
  const float between = White();
  EXPECT_LT(between, 1);
  EXPECT_GT(between, 0.5f);
  EXPECT_NE(icon->transform().localScale(), (Vec3{1, 1, 1})) << "punching";
  wall->UpdateHealth(100, 500);
  // Checked before any frame runs: the second hit itself puts the scale back, so punches do not
  // build on each other.
  EXPECT_EQ(icon->transform().localScale(), (Vec3{1, 1, 1}));
  RunFrames();
  EXPECT_LE(White(), between) << "no jump back to full";
  EXPECT_GT(White(), 0.2f);
  // Enough for the white bar to reach 100/500; the further 20 frames below let the punch finish
  // too.
  RunFrames(22);
  EXPECT_FLOAT_EQ(White(), 0.2f);
  RunFrames(20);
  EXPECT_EQ(icon->transform().localScale(), (Vec3{1, 1, 1})) << "the punch settles";
}

TEST_F(WallBarTest, TheBarStaysOnTheFenceAsTheCameraMoves) {
  OrthoScreenMapping camera({0, 0}, 10, {1320, 2868});
  engine.pointer().SetScreenToWorld(&camera);
  GameObject& fence = scene.CreateObject("Fence");
  fence.transform().SetPosition({1, 5, 0});
  wall->fenceTransform = &fence;
  // The fence stays at y 5 while the camera centre drops by 3, so its place on the screen changes
  // and the follower has to move.
  for (Vec2 centre : {Vec2{0, 0}, Vec2{0, -3}}) {
    camera.centre = centre;
    RunFrames(2);
    const RectTransform& follower = *wall->follower;
    // The follower's centre taken through its root matrix, to compare with where the camera puts
    // the fence point.
    const Vec2 onScreen = follower.rootMatrix().Apply(follower.rect().center());
    const Vec2 expected = camera.WorldToScreen({1, 5});
    EXPECT_NEAR(onScreen.x, expected.x, 0.5f);
    EXPECT_NEAR(onScreen.y, expected.y, 0.5f);
  }
  // The mapping is a local that the pointer was given by address, so it is detached before it goes
  // out of scope.
  engine.pointer().SetScreenToWorld(nullptr);
}

}  // namespace
}  // namespace pg
