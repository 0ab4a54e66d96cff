// One whole battle on the tutorial level in a real window, played only through
// mouse events posted to the window: the navigation bar's battle button, drags
// from the shop to the board, the setup screen's battle button (refused with its
// warning while no weapon is fed), the HUD counting the enemies down, the rewards
// screen's continue button, and the home screen again with the chest's gold added.
// The autoplay player makes the gestures; it stops with "stuck" when a screen does
// not react to one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/window_play_fixture.h"
#include "engine/input/pointer_event.h"
#include "engine/object/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/core/currency_type.h"
#include "game/progression/currency_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/home_panel.h"
#include "game/ui/panel_controller.h"
#include "game/ui/simple_popup.h"
#include "sim/autoplay_player.h"

namespace pg {
namespace {

class WindowBattleGl : public test::WindowPlayFixture {
 protected:
  // The player's gestures as the window's own mouse events.
  void PostToWindow(const PointerEvent& e) {
    const auto kind = e.kind == PointerEvent::Kind::Press  ? WindowPointerEvent::Kind::Down
                      : e.kind == PointerEvent::Kind::Move ? WindowPointerEvent::Kind::Move
                                                           : WindowPointerEvent::Kind::Up;
    window->PostMouseEvent(kind, ToWindow(e.position));
  }
  static int Gold() { return CurrencyController::Instance()->GetAmount(CurrencyType::Gold); }
};

TEST_F(WindowBattleGl, ATutorialBattleIsPlayedWithTheMouseFromTheHomeScreenBackToIt) {
  ASSERT_TRUE(battle->RunUntil([&] { return battle->InMenu(); }, 600));
  const int goldBefore = Gold();

  AutoPlayer player(*battle, [this](const PointerEvent& e) { PostToWindow(e); });
  // Before any weapon is fed the setup screen's battle button only warns.
  bool warned = false;
  player.SetBuildObserver([&] {
    if (warned) return;
    warned = true;
    BuildingSetupPanel& setup = *PanelController::GetPanel<BuildingSetupPanel>();
    Press(setup.battleButton.TryGet(), "the setup screen's battle button");
    EXPECT_TRUE(battle->InBuildingSetup()) << "no wave without a fed weapon";
    const SimplePopup* popup = setup.noWeaponsPopup.TryGet();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->content.TryGet() && popup->content.TryGet()->activeInHierarchy()) << "the warning shows";
  });
  std::set<std::string> enemyCounts;
  player.SetFrameObserver([&] {
    if (const BattleContentPanel* hud = PanelController::GetPanel<BattleContentPanel>();
        hud && hud->IsOpen() && battle->InBattle())
      if (const UiText* counter = hud->enemyNumberText.TryGet()) enemyCounts.insert(counter->text());
  });

  const BattleReport report = player.PlayBattle(60 * 60 * 8);
  EXPECT_TRUE(report.finished) << report.stuck;
  EXPECT_TRUE(report.won);
  EXPECT_EQ(report.wavesCleared, report.waveCount);
  EXPECT_EQ(player.directCalls(), 0) << "every button was pressed on screen";
  EXPECT_GT(player.screenPresses(), report.waveCount + 2);
  EXPECT_GE(enemyCounts.size(), 3u) << "the HUD counted the enemies down";

  ASSERT_TRUE(battle->InMenu());
  const HomePanel* home = PanelController::GetPanel<HomePanel>();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->IsOpen());
  EXPECT_GT(Gold(), goldBefore) << "the chest's gold";
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace pg
