// The rewards screen drawn in a window at the small phone size once its sequence
// has ended, after a loss and after a win: the blocks stay apart and on screen,
// the texts are big enough to read, and the continue button shows its green.
// With PG_SCREENSHOT_DIR set it writes rewards-loss.png and rewards-win.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/window_play_fixture.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/screens/battle_over_rewards_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

class RewardsScreenGl : public test::WindowPlayFixture {
 protected:
  static BattleOverRewardsPanel& Screen() { return *PanelController::GetPanel<BattleOverRewardsPanel>(); }

  void PlayUntilContinue() {
    ASSERT_TRUE(battle->InGameOver());
    ASSERT_TRUE(battle->RunUntil([] { return Screen().continueEnabled(); }, 60 * 12));
    battle->RunGameSeconds(0.5f);  // the loot's pop-in settles
    RenderFrame();
    RenderFrame();
  }

  // The screen's blocks after the sequence: each inside the window, none over another.
  void ExpectBlocksApartAndOnScreen() {
    const BattleOverRewardsPanel& s = Screen();
    struct Block {
      const char* name;
      Rect box;
    };
    const std::vector<Block> blocks{
        {"title", ScreenRectOf(*s.titlePanel->gameObject().GetComponent<RectTransform>())},
        {"chest", ScreenRectOf(*s.chestPanel->GetComponent<RectTransform>())},
        {"loot", ScreenRectOf(*s.lootPanel->gameObject().GetComponent<RectTransform>())},
        {"button", ScreenRectOf(*s.nextButton->gameObject().GetComponent<RectTransform>())},
    };
    const Rect window{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    for (size_t i = 0; i < blocks.size(); ++i) {
      const Rect inside = blocks[i].box.Intersect(window);
      EXPECT_NEAR(inside.size.x * inside.size.y, blocks[i].box.size.x * blocks[i].box.size.y, 1)
          << blocks[i].name;
      for (size_t j = i + 1; j < blocks.size(); ++j) {
        const Rect overlap = blocks[i].box.Intersect(blocks[j].box);
        EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << blocks[i].name << " over " << blocks[j].name;
      }
    }
    // Every label shown reads at 18 px or more.
    const float scale = s.gameObject().GetComponent<RectTransform>()->canvas()->scaleFactor();
    for (const UiText* text : s.gameObject().GetComponentsInChildren<UiText>())
      EXPECT_GE(text->fontSize() * scale, 18) << text->gameObject().name();
    // The continue button's green face at its centre.
    const Vec2 button = ScreenRectOf(*s.continueBtn->gameObject().GetComponent<RectTransform>()).center();
    const test::Rgb p = PixelAt(static_cast<int>(button.x), height - static_cast<int>(button.y) + 30);
    EXPECT_GT(p.g, p.r) << "the button is green";
    EXPECT_GT(p.g, p.b);
  }
};

TEST_F(RewardsScreenGl, AfterALossTheChestOfTheShareReachedOpensAboveTheLoot) {
  battle->ChooseLevel(1);
  battle->StartWave();
  battle->RunGameSeconds(1);
  battle->wall().OnTakeDamage(battle->WallHP(), {0, 0});
  battle->RunFrames(3);
  PlayUntilContinue();
  SaveScreenshot("rewards-loss.png");
  EXPECT_EQ(Screen().winConditionText->text(), "FAILED");
  ExpectBlocksApartAndOnScreen();
}

TEST_F(RewardsScreenGl, AfterAWinTheWinnersChestOpensAboveTheLoot) {
  battle->ChooseLevel(1);
  battle->StartWave();
  battle->RunGameSeconds(1);
  battle->game().debugOperationsEnabled = true;
  battle->game().AutoWinPressed();
  PlayUntilContinue();
  SaveScreenshot("rewards-win.png");
  EXPECT_EQ(Screen().winConditionText->text(), "SUCCESSFUL");
  EXPECT_EQ(Screen().currentChestIndex, 5);
  ExpectBlocksApartAndOnScreen();
}

}  // namespace
}  // namespace pg
