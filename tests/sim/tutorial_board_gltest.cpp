// The whole game scene in a window on the tutorial level's first setup phase with
// the learn-basics tutorial running: the hand runs from the weapon pipe offer to
// the highlighted cell beside the water. A player who follows it with the mouse,
// dragging and clicking where it shows, places every piece, rerolls, feeds both
// weapons and starts the wave. With PG_SCREENSHOT_DIR set it writes
// tutorial-board.png.
#include <gtest/gtest.h>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/input/scripted_pointer.h"
#include "engine/log/log.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/dragging_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/tutorials/board_tutorials.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

// The game scene with its screens drawn and pressed, as the desktop game runs it.
class TutorialBoardGl : public test::GlFixture {
  testing::ScopedDataFolder dataFolder_;

 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    ui = std::make_unique<UiModule>(engine->services());
    ui->SetResources(&render->font(), &render->atlas());
    render->AddOverlay(*ui);
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent(), ScriptedBattle::Tutorials::Run);
    engine->pointer().SetSource(&script);
    engine->pointer().SetScreenToWorld(&mapping);
    tutorials = TutorialController::Instance();
    tutorial = tutorials->gameObject().GetComponentInChildren<LearnBasicsTutorial>(true);
    ASSERT_NE(tutorial, nullptr);
  }
  void TearDown() override {
    if (engine) {
      engine->pointer().SetSource(nullptr);
      engine->pointer().SetScreenToWorld(nullptr);
    }
    battle.reset();
    if (render && ui) render->RemoveOverlay(*ui);
    ui.reset();
    test::GlFixture::TearDown();
  }
  // A click with the mouse where the hand's tip is.
  void ClickTheHand() { ClickAt(tutorials->handTarget().ScreenPoint().value_or(Vec2{})); }
  void ClickAt(Vec2 tip) {
    script.Press(tip).NextFrame().Release(tip);
    while (!script.finished()) RenderFrame();
    Render(0.5f);
  }
  void Render(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) RenderFrame();
  }
  // The mouse does what the hand shows: from where its loop starts to where it ends.
  void FollowTheHand() {
    const Vec2 from = mapping.WorldToScreen(tutorials->handDragStart()->xy());
    const Vec2 to = mapping.WorldToScreen(tutorials->handDragEnd()->xy()) -
                    Vec2{0, DraggingController::Instance()->fingerOffset};
    script.Press(from).Wait(3);
    for (int i = 1; i <= 20; ++i) script.NextFrame().Move(from + (to - from) * (i / 20.0f));
    script.Wait(40).NextFrame().Release(to);
    while (!script.finished()) RenderFrame();
    Render(1.5f);
  }

  ScopedLogCapture quiet;
  std::unique_ptr<UiModule> ui;
  std::unique_ptr<ScriptedBattle> battle;
  ScriptedPointer script;
  MainCameraScreenMapping mapping;
  TutorialController* tutorials = nullptr;
  LearnBasicsTutorial* tutorial = nullptr;
};

TEST_F(TutorialBoardGl, TheHandLeadsTheFirstPiecesOntoTheBoard) {
  // The enter-battle tutorial's hand on the navigation bar leads to the first setup.
  for (int i = 0; i < 600 && !tutorials->handShown(); ++i) RenderFrame();
  ClickTheHand();
  for (int i = 0; i < 600 && tutorial->currentStep().empty(); ++i) RenderFrame();
  ASSERT_EQ(tutorial->currentStep(), "DragWeaponPipeStep");
  Render(0.8f);  // the hand pressed on the offer, on its way to the cell
  SaveScreenshot("tutorial-board.png");
  EXPECT_TRUE(tutorials->handShown());

  FollowTheHand();
  EXPECT_EQ(tutorial->currentStep(), "DragWeaponStep");
  FollowTheHand();
  EXPECT_EQ(tutorial->currentStep(), "DragNormalPipeStep");
  FollowTheHand();
  EXPECT_EQ(tutorial->currentStep(), "PressRefreshButton");
  ClickTheHand();
  EXPECT_EQ(tutorial->currentStep(), "DragBombStep");
  FollowTheHand();
  EXPECT_EQ(tutorial->currentStep(), "DragNormalPipeStepPrepareCorner");
  FollowTheHand();
  EXPECT_EQ(tutorial->currentStep(), "PressBattleStep");
  ClickTheHand();
  EXPECT_EQ(tutorial->currentStep(), "");
  EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialController::kLearnBasics));
  for (int cell : {1, 6, 7, 11, 17}) {
    ASSERT_NE(battle->board().GetCellData(cell)->Building(), nullptr) << cell;
    EXPECT_TRUE(battle->board().GetCellData(cell)->Building()->purchased) << cell;
  }
  Render(2);
  for (int cell : {1, 11}) EXPECT_TRUE(battle->board().GetCellData(cell)->Building()->IsFed()) << cell;
}

// In the menu on the tutorial level the screen dims and only the battle button,
// lifted above the dim, takes a press; a second later the hand points at it.
// With PG_SCREENSHOT_DIR set it writes tutorial-menu.png.
TEST_F(TutorialBoardGl, TheMenuDimLeavesOnlyTheBattleButtonToPress) {
  FeedbackButton& button = *PanelController::GetPanel<NavigationPanel>()->battleButton;
  int presses = 0;
  button.onClick.Subscribe([&] { ++presses; });
  // The menu begins it on the tutorial level.
  Render(2.6f);
  SaveScreenshot("tutorial-menu.png");
  EXPECT_TRUE(tutorials->dimShown());
  ASSERT_TRUE(tutorials->handShown());
  const Vec2 tip = *tutorials->handTarget().ScreenPoint();
  ClickAt(tip + Vec2{0, 400});  // above the button: the dim takes it
  ClickAt(tip - Vec2{200, 0});  // beside it
  EXPECT_EQ(presses, 0);
  ClickTheHand();
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialController::kEnterBattle));
  EXPECT_FALSE(tutorials->dimShown());
  EXPECT_FALSE(tutorials->handShown());
}

}  // namespace
}  // namespace pg
