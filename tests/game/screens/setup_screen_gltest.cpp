// The setup screen in a real window over the whole game scene, pressed only with
// mouse events posted to the window: the reroll button rerolls at a rising price,
// the battle button refuses with the no-weapons popup while the weapon is unfed
// and starts the wave once it is fed, and drags still reach the board below it. With PG_SCREENSHOT_DIR set it
// writes the screen with the popup as setup-warning.png and with the unspent-coins warning as
// setup-coins-warning.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "common/window_play_fixture.h"
#include "engine/ui/ui_text.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/start_battle_warning_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "game/ui/simple_popup.h"

namespace pg {
namespace {

class SetupScreenGl : public test::WindowPlayFixture {
 protected:
  void SetUp() override {
    test::WindowPlayFixture::SetUp();
    if (HasFatalFailure()) return;
    // The board tutorials lock the setup screen's buttons; these tests press them.
    TutorialController* tutorials = TutorialController::Instance();
    ASSERT_NE(tutorials, nullptr);
    for (std::string_view id : {TutorialController::kLearnBasics, TutorialController::kFirstMerge,
                                TutorialController::kSecondMerge})
      tutorials->completedTutorials.emplace_back(id);
    battle->ChooseLevel(0);
    setup = PanelController::GetPanel<BuildingSetupPanel>();
    ASSERT_NE(setup, nullptr);
    RenderSeconds(0.5f);
  }
  static int Coins() { return CurrencyController::Instance()->GetAmount(CurrencyType::Coin); }
  static std::string RerollPrice(const BuildingSetupPanel& panel) {
    return panel.reRollButton->gameObject().GetComponentInChildren<UiText>(true)->text();
  }

  BuildingSetupPanel* setup = nullptr;
};

TEST_F(SetupScreenGl, ClicksRerollRefuseAnUnfedWeaponAndStartTheWaveOnceItIsFed) {
  const int coins = Coins();
  Click(*setup->reRollButton);
  EXPECT_EQ(Coins(), coins - 5);
  EXPECT_EQ(RerollPrice(*setup), "<sprite name=Coin> 7") << "the price rises";

  battle->PlaceWeapon("Pebble Popper", 1);  // no pipe feeds it yet
  RenderSeconds(0.5f);
  Click(*setup->battleButton);
  RenderSeconds(0.2f);
  EXPECT_TRUE(setup->noWeaponsPopup->content->activeSelf()) << "the no-weapons popup";
  EXPECT_TRUE(battle->InBuildingSetup());
  SaveScreenshot("setup-warning.png");

  battle->Place("Pipe_Straight_Left-Right_Weapon", 6);
  RenderSeconds(2.5f);  // the liquid fills the pipe and reaches the weapon
  ASSERT_TRUE(battle->IsFed(1));
  Click(*setup->battleButton);
  RenderSeconds(0.5f);
  EXPECT_TRUE(battle->InBattle());
}

// The screen lies over the board: a drag with the window's mouse still buys an
// offer and lands it on a cell.
TEST_F(SetupScreenGl, TheBoardTakesDragsThroughTheSetupScreen) {
  Building* offer = BuildingShopController::Instance()->currentBuildings[0].building.get();
  ASSERT_NE(offer, nullptr);
  const int coins = Coins();
  const Vec2 from = WindowPointOfWorld(offer->transform().position().xy());
  const Vec2 to = WindowPointOfWorld(battle->board().GetCellData(11)->SimplePosition()) +
                  Vec2{0, DraggingController::Instance()->fingerOffset};
  Drag(from, to, 20, 6);
  RenderSeconds(0.5f);
  EXPECT_EQ(battle->board().GetCellData(11)->Building(), offer);
  EXPECT_EQ(Coins(), coins - offer->Cost());
}

TEST_F(SetupScreenGl, TheUnspentCoinsWarningReadsOverTheSetupScreen) {
  PanelController::Instance()->OpenSinglePanel<StartBattleWarningPanel>();
  RenderSeconds(0.5f);
  SaveScreenshot("setup-coins-warning.png");
  const test::Rgb centre = PixelAt(width / 2, height / 2);
  EXPECT_LT(centre.r + centre.g + centre.b, 3 * 140) << "the warning's dark card";
}

}  // namespace
}  // namespace pg
