// WallController: hit points, price and stage by level, the gold upgrade, a hit
// and its effects, the fall that loses the battle, and hits outside the battle.
#include "game/enemies/wall_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/enemies/wall_fixture.h"

namespace pg {
namespace {

// Drives a wall in a small scene and checks what it changes around it: hit points, bar, shown
// stage, gold, saved level and lost battles. StartWall stores a saved level in the game controller
// and then runs the wall's set-up, so it comes before any check of health or bar. Hits count only
// in the battle state, which EnterBattle sets. Pop-ups and falls play over simulated time, so
// tests run a second before they expect chunks to have settled.
class WallTest : public test::WallFixture {
 protected:
  // Index of the shown stage, -1 when none or several are.
  int ShownStage() const {
    int shown = -1;
    // A second active stage turns the result into -2 and a third keeps it there, so several active
    // stages end as -1 instead of passing for one.
    for (int s = 0; s < 3; ++s)
      if (Stage(s).activeSelf()) shown = shown == -1 ? s : -2;
    return shown < 0 ? -1 : shown;
  }
  // Looks at y alone, since the chunks of a row differ in x; a flattened chunk fails on its scale,
  // a sunken one on its offset.
  static bool AtRest(const Transform& t) {
    return std::abs(t.localPosition().y) < 1e-4f && std::abs(t.localScale().y - 1) < 1e-4f;
  }
  // Replaces the balance instead of adding to it: Gold(95) on top of a remaining 15 gives 95, not
  // 110.
  void Gold(int amount) { currency->OverrideAmount(amount, CurrencyType::Gold, false); }
};

TEST_F(WallTest, HitPointsAndUpgradePriceFollowTheLevel) {
  struct Row {
    int level, hp, price;
  };
  // The rows fit 500 + 100 x level hit points and 5 + 10 x level gold, so level 3 gives 800 and
  // 35.
  for (Row r : {Row{0, 500, 5}, Row{3, 800, 35}, Row{4, 900, 45}, Row{20, 2500, 205}}) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(wall->GetMaxHP(r.level), r.hp);
    EXPECT_EQ(wall->GetWallHPString(r.level), std::to_string(r.hp));
    EXPECT_EQ(wall->GetWallUpgradeCost(r.level), r.price);
  }
}

TEST_F(WallTest, TheSavedLevelShowsItsStageClampedToTheLast) {
  struct Row {
    int step, level, stage;
  };
  // The rows fit (level + 1) / step in whole numbers, capped at stage 2: with step 10, level 8
  // gives 9 / 10 = 0, level 9 gives 1, and level 40 gives 4, cut to 2. Step 0 has to yield stage 0
  // rather than a division by zero.
  for (Row r : {Row{10, 0, 0}, Row{10, 8, 0}, Row{10, 9, 1}, Row{10, 18, 1}, Row{10, 19, 2}, Row{10, 40, 2},
                Row{0, 40, 0}, Row{1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "step " << r.step << " level " << r.level);
    wall->wallVisualStep = r.step;
    game->currentWallLevel = r.level;
    wall->InitWall();
    EXPECT_EQ(wall->level, r.level);
    EXPECT_EQ(ShownStage(), r.stage);
  }
}

TEST_F(WallTest, SetUpShowsTheSavedStageAtFullHitPointsAndPopsItsChunksUp) {
  StartWall(3);
  EXPECT_EQ(health->maxHP, 800);
  EXPECT_EQ(health->currentHP, 800);
  EXPECT_TRUE(health->diesAtZero);
  EXPECT_EQ(bar->current, 800);
  EXPECT_EQ(bar->maximum, 800);
  // Read before any frame runs: set-up flattens the chunks at once, and only passing time raises
  // them.
  EXPECT_EQ(Chunk(0, 2).localScale().y, 0) << "flattened, waiting for its turn";
  RunSeconds(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(AtRest(Chunk(0, i))) << i;
}

TEST_F(WallTest, ChildWithoutSpriteIsSkippedWithAWarning) {
  // The child must exist before StartWall, because set-up is what walks the chunks and logs the
  // skip.
  scene.CreateObject("Banner", &Stage(0));
  StartWall();
  EXPECT_TRUE(
      capture.sink().Contains("[WallController] Chunk 'Banner' has no SpriteRenderer \u2013 skipping."));
}

TEST_F(WallTest, UpgradeSpendsGoldRaisesTheLevelAndSavesIt) {
  StartWall(8);
  RunSeconds(1);
  Gold(100);
  int upgrades = 0;
  wall->onWallUpgrade.Subscribe([&] { ++upgrades; });

  wall->UpgradeWall();  // 8 -> 9 changes the stage: its chunks pop up
  // The price belongs to the level being left: 5 + 10 x 8 = 85.
  EXPECT_EQ(currency->GetAmount(CurrencyType::Gold), 100 - 85);
  EXPECT_EQ(wall->level, 9);
  EXPECT_EQ(game->currentWallLevel, 9);
  EXPECT_EQ(game->progressSaves(), 1);
  EXPECT_EQ(upgrades, 1);
  // Upgrading refills the wall to the new level's 500 + 100 x 9, and the bar follows without a
  // frame in between.
  EXPECT_EQ(health->maxHP, 1400);
  EXPECT_EQ(bar->current, 1400);
  EXPECT_EQ(ShownStage(), 1);
  ASSERT_FALSE(sounds->played().empty());
  EXPECT_EQ(sounds->played().back().name, "ui_buy");
  EXPECT_FALSE(AtRest(Chunk(1, 0)));
  RunSeconds(1);
  EXPECT_TRUE(AtRest(Chunk(1, 0)));

  // Exactly the price at level 9, so a balance equal to the price must be enough.
  Gold(95);
  wall->UpgradeWall();  // 9 -> 10 keeps the stage: no pop-up
  EXPECT_EQ(currency->GetAmount(CurrencyType::Gold), 0);
  EXPECT_EQ(wall->level, 10);
  EXPECT_TRUE(AtRest(Chunk(1, 0)));
}

TEST_F(WallTest, UpgradeWithTooLittleGoldIsRefusedAndLogged) {
  StartWall(3);
  Gold(34);  // the price is 35
  int upgrades = 0;
  wall->onWallUpgrade.Subscribe([&] { ++upgrades; });
  wall->UpgradeWall();
  EXPECT_EQ(currency->GetAmount(CurrencyType::Gold), 34);
  EXPECT_EQ(wall->level, 3);
  EXPECT_EQ(game->currentWallLevel, 3);
  EXPECT_EQ(game->progressSaves(), 0);
  EXPECT_EQ(upgrades, 0);
  EXPECT_EQ(health->maxHP, 800);
  EXPECT_TRUE(
      capture.sink().Contains("Not enough gold to upgrade the wall: it costs 35, the balance is 34."));
}

TEST_F(WallTest, AHitShowsAWholeNumberAtTheNearestChunkAndSquashesTheStage) {
  StartWall();
  RunSeconds(1);
  EnterBattle();
  // Off the centre of the chunk at x = 2, yet much closer to it than to the one at x = 0.
  const Vec2 nearRight = ChunkWorld(0, 2) + Vec2{0.4f, 0.3f};
  wall->OnTakeDamage(12, nearRight);

  EXPECT_EQ(health->currentHP, 488);
  EXPECT_EQ(bar->current, 488);
  EXPECT_EQ(bar->maximum, 500);
  ASSERT_EQ(Numbers().size(), 1u);
  const TextRenderer& number = *Numbers()[0]->tmpText;
  EXPECT_EQ(number.text, "12");
  const Vec2 offset = number.transform().position().xy() - ChunkWorld(0, 2);
  // A number placed at the middle chunk would be about 2 units off and break this bound.
  EXPECT_LE(std::abs(offset.x), 0.5f);
  EXPECT_GE(offset.y, 0.2f);
  EXPECT_LE(offset.y, 0.6f);
  EXPECT_EQ(number.color, panels->GetDefaultColor(PanelController::DefaultColors::Red));
  EXPECT_EQ(number.fontSize, 55);
  ASSERT_FALSE(sounds->played().empty());
  EXPECT_EQ(sounds->played().back().name, "sfx_kick");
  EXPECT_EQ(sounds->played().back().volume, 0.25f);

  // The squash comes and goes within 12 frames, so the smallest height is tracked per frame; the
  // final value alone would not show it.
  float lowest = 1;
  for (int i = 0; i < 12; ++i) {
    RunFrames();
    lowest = std::min(lowest, Stage(0).transform().localScale().y);
  }
  EXPECT_LT(lowest, 0.95f) << "squashed";
  EXPECT_NEAR(Stage(0).transform().localScale().y, 1, 1e-4f) << "and back";
  EXPECT_FALSE(health->Dead());
}

// Impact on either side: the chunks leave one after another, nearest first. The
// second case also shows the wall standing again after a fall.
TEST_F(WallTest, TheKillingHitLosesTheBattleOnceAndDropsTheChunksNearestFirst) {
  struct Case {
    int impactChunk;
    std::vector<int> order;
  };
  StartWall();
  for (Case c : {Case{0, {0, 1, 2}}, Case{2, {2, 1, 0}}}) {
    SCOPED_TRACE(c.impactChunk);
    // Standing again, the way the game-over state leaves a fallen wall.
    wall->ResetHealth();
    wall->AnimateWall();
    RunSeconds(1);
    EnterBattle();
    // Both counters keep running across the two passes, so each pass compares against its own
    // starting values.
    const int lostBefore = game->battlesLost();
    const int reportsBefore = wallDestroyedReports;
    // Leaves 1 of 500 hit points, so the next hit of 10 overshoots and the bar still has to stop
    // at 0.
    wall->OnTakeDamage(499, ChunkWorld(0, c.impactChunk));
    EXPECT_EQ(game->battlesLost(), lostBefore);
    wall->OnTakeDamage(10, ChunkWorld(0, c.impactChunk));
    EXPECT_TRUE(health->Dead());
    EXPECT_EQ(game->battlesLost(), lostBefore + 1);
    EXPECT_EQ(wallDestroyedReports, reportsBefore + 1);
    EXPECT_EQ(bar->current, 0);
    EXPECT_TRUE(capture.sink().Contains("[WallController] The wall has been destroyed!"));

    std::vector<int> left;
    // Notes each chunk the first time it is seen off its rest pose. Chunks that start in the same
    // frame are noted in index order, so the second case only passes if they really start apart.
    // The 60-frame limit turns a fall that never starts into a failed comparison instead of an
    // endless loop.
    for (int frame = 0; frame < 60 && left.size() < 3; ++frame) {
      RunFrames();
      for (int i = 0; i < 3; ++i)
        if (!AtRest(Chunk(0, i)) && std::find(left.begin(), left.end(), i) == left.end()) left.push_back(i);
    }
    EXPECT_EQ(left, c.order);
    wall->OnTakeDamage(10, ChunkWorld(0, 1));  // a fallen wall takes no more hits
    EXPECT_EQ(game->battlesLost(), lostBefore + 1);
    RunSeconds(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(Chunk(0, i).localPosition().y, -1, 1e-4f) << i;
      EXPECT_NEAR(Chunk(0, i).localScale().y, 0, 1e-4f) << i;
    }
  }
}

TEST_F(WallTest, HitsOutsideTheBattleStateAreIgnored) {
  StartWall();
  // 600 is more than the full 500, so a single hit that got through would also lose the battle.
  wall->OnTakeDamage(600, ChunkWorld(0, 1));  // no state yet
  game->gameFlowStateMachine()->SetState<IMenu>();
  wall->OnTakeDamage(600, ChunkWorld(0, 1));
  EndBattle();
  wall->OnTakeDamage(600, ChunkWorld(0, 1));
  EXPECT_EQ(health->currentHP, 500);
  EXPECT_EQ(game->battlesLost(), 0);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(WallTest, AWallWithoutStagesIsRejectedAtSetUp) {
  wall->wallLevels.clear();
  try {
    wall->Init();
    // FAIL returns from the test, so reaching this line reports the missing exception and skips
    // the handler.
    FAIL() << "set up without stages";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "game scene: WallController.wallLevels: is empty; the wall needs at least one stage");
  }
}

}  // namespace
}  // namespace pg
