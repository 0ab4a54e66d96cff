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

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_pointer.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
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
#include "sim/scripted_battle.h"

namespace pg {
namespace {

class SetupScreenGl : public test::GlFixture {
  testing::ScopedDataFolder dataFolder_;  // first in, last out: it outlives the engine

 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    ui = std::make_unique<UiModule>(engine->services());  // before the scene: its canvas finds it
    ui->SetResources(&render->font(), &render->atlas());
    render->AddOverlay(*ui);
    mouse = std::make_unique<WindowPointerConnection>(*window, engine->pointer());
    engine->pointer().SetScreenToWorld(&mapping);
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent());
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
  void TearDown() override {
    battle.reset();
    mouse.reset();
    if (engine) engine->pointer().SetScreenToWorld(nullptr);
    if (ui) render->RemoveOverlay(*ui);
    ui.reset();
    test::GlFixture::TearDown();
  }
  void RenderSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) RenderFrame();
  }
  // A click of the window's mouse on the middle of a UI object.
  void Click(const Component& widget) {
    const RectTransform& r = *widget.gameObject().GetComponent<RectTransform>();
    const Vec2 screen = r.rootMatrix().Apply(r.rect().center());  // pixels, y up
    const Vec2 at{screen.x, static_cast<float>(Screen::height()) - screen.y};
    window->PostMouseEvent(WindowPointerEvent::Kind::Move, at);
    RenderFrame();
    window->PostMouseEvent(WindowPointerEvent::Kind::Down, at);
    RenderFrame();
    window->PostMouseEvent(WindowPointerEvent::Kind::Up, at);
    RenderFrame();
    RenderFrame();  // the release reaches the button in the frame after it is pumped
  }
  static int Coins() { return CurrencyController::Instance()->GetAmount(CurrencyType::Coin); }
  static std::string RerollPrice(const BuildingSetupPanel& panel) {
    return panel.reRollButton->gameObject().GetComponentInChildren<UiText>(true)->text();
  }

  ScopedLogCapture quiet;
  std::unique_ptr<UiModule> ui;
  std::unique_ptr<WindowPointerConnection> mouse;
  MainCameraScreenMapping mapping;
  std::unique_ptr<ScriptedBattle> battle;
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
  auto windowPoint = [](Vec2 yUp) { return Vec2{yUp.x, static_cast<float>(Screen::height()) - yUp.y}; };
  const Vec2 from = windowPoint(mapping.WorldToScreen(offer->transform().position().xy()));
  const Vec2 to = windowPoint(mapping.WorldToScreen(battle->board().GetCellData(11)->SimplePosition()) -
                              Vec2{0, DraggingController::Instance()->fingerOffset});
  window->PostMouseEvent(WindowPointerEvent::Kind::Down, from);
  RenderFrame();
  for (int i = 1; i <= 26; ++i) {
    window->PostMouseEvent(WindowPointerEvent::Kind::Move, from + (to - from) * std::min(1.0f, i / 20.0f));
    RenderFrame();
  }
  window->PostMouseEvent(WindowPointerEvent::Kind::Up, to);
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
