// The battle HUD drawn over a running wave in a window of 540 x 1174: the enemy
// counter, the wave banner, the coin counter at the right edge and the wall bar on
// the wall. With PG_SCREENSHOT_DIR set it writes battle-hud.png there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/window_play_fixture.h"
#include "engine/object/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_point.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/currency_panel.h"
#include "game/screens/wall_health_panel.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

class BattleHudGl : public test::WindowPlayFixture {
 protected:
  static Rect ScreenRect(const GameObject& object) {
    return ScreenRectOf(*object.GetComponent<RectTransform>());
  }
};

TEST_F(BattleHudGl, MidWaveTheHudShowsTheCountsOverTheFieldAndTakesNoPressOverTheBoard) {
  // In the menu the gold bar hangs inside the top edge and the coin counter is away.
  battle->RunGameSeconds(1);
  RenderFrame();
  SaveScreenshot("currency-menu.png");
  {
    const auto& currency = *PanelController::GetPanel<CurrencyPanel>();
    const Rect gold = ScreenRect(currency.mainMenuPanel->gameObject());
    EXPECT_LE(gold.max().y, static_cast<float>(Screen::height()) + 0.5f);
    EXPECT_GT(gold.min.y, static_cast<float>(Screen::height()) * 0.8f);
    EXPECT_GE(ScreenRect(currency.coinPanel->gameObject()).min.x, static_cast<float>(Screen::width()));
  }
  battle->Equip({"Pebble Popper", "Boomber"});
  battle->ChooseLevel(1);
  battle->Place("Pipe_Straight_Bottom-Top_Weapon", 7);
  battle->PlaceWeapon("Pebble Popper", 6);
  battle->PlaceWeapon("Boomber", 8);
  battle->RunGameSeconds(1.5f);
  battle->StartWave();
  // At the speed toggle's 6 the wave walks in while the banner's real-time second runs.
  battle->SetTimeScale(6);
  battle->RunFrames(80);
  RenderFrame();
  SaveScreenshot("battle-hud.png");

  auto& hud = *PanelController::GetPanel<BattleContentPanel>();
  EXPECT_EQ(hud.enemyNumberText->text(), std::to_string(hud.currentEnemies));
  EXPECT_EQ(hud.currentEnemies, battle->level()->Waves().front().totalEnemies - hud.currentEnemiesKilled);
  EXPECT_TRUE(hud.waveInfoGO->activeInHierarchy());
  EXPECT_EQ(hud.waveInfoText->text(), "Wave 1 Start !!");

  // The wall bar sits where the wall's fence shows, and reads its hit points.
  auto& wall = *PanelController::GetPanel<WallHealthPanel>();
  const Vec2 fence = cameraMapping.WorldToScreen(wall.fenceTransform->transform().position().xy());
  const Rect bar = ScreenRect(wall.follower->gameObject());
  EXPECT_NEAR(bar.center().x, fence.x, 1);
  EXPECT_NEAR(bar.center().y, fence.y, 1);
  EXPECT_EQ(wall.healthText->text(), std::to_string(battle->WallHP()));

  // The coin counter has slid fully onto the screen at the right edge.
  const auto& currency = *PanelController::GetPanel<CurrencyPanel>();
  const Rect coins = ScreenRect(currency.coinPanel->gameObject());
  EXPECT_LE(coins.max().x, static_cast<float>(Screen::width()));
  EXPECT_GE(coins.min.x, static_cast<float>(Screen::width()) * 0.75f);
  EXPECT_GE(ScreenRect(currency.mainMenuPanel->gameObject()).min.y, static_cast<float>(Screen::height()) - 1)
      << "the gold bar is off the top";
  // A coin flying now lands on the coin icon where it is drawn.
  const GameObject& coinIcon = *currency.GetCurrencyItem(CurrencyType::Coin)->icon;
  const std::optional<Vec2> iconWorld = UiWorldPoint(coinIcon);
  ASSERT_TRUE(iconWorld);
  const Rect icon = ScreenRect(coinIcon);
  const Vec2 iconScreen = cameraMapping.WorldToScreen(*iconWorld);
  EXPECT_TRUE(icon.Contains(iconScreen));

  // Presses over the board go to the board, not to the HUD.
  const BoardController& board = battle->board();
  for (const auto& [id, cell] : board.boardCells) {
    const Vec2 at = cameraMapping.WorldToScreen(cell->Position());
    const std::optional<UiHit> hit = ui->Raycast(at);
    EXPECT_FALSE(hit) << "cell " << id << " is covered by " << hit->object->name();
  }
}

}  // namespace
}  // namespace pg
