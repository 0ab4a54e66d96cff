// The home screen of the whole game scene in a window at the phone's size: its
// blocks stand apart inside the screen with readable text, and a mouse click
// posted to the window on the battle button starts one battle, a second quick
// click none. With PG_SCREENSHOT_DIR set it writes home-screen.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/find_by_name.h"
#include "common/window_play_fixture.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/menu_state.h"
#include "game/progression/currency_controller.h"
#include "game/screens/home_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg::test {
namespace {

struct ScreenRect {
  Vec2 min, max;
  bool Overlaps(const ScreenRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

class HomeScreenGl : public WindowPlayFixture {
 protected:
  void SetUp() override {
    WindowPlayFixture::SetUp();
    if (HasFatalFailure()) return;
    home = battle->scene().FindObjectOfType<HomePanel>(true);
    RenderSeconds(1.5f);  // the slide in and the backdrop's move are over
  }
  // On the home screen or on the navigation bar below it (the battle, home and deck buttons).
  GameObject* FindOnHome(const std::string& name) const {
    if (GameObject* found = FindByName(home->gameObject(), name)) return found;
    NavigationPanel* bar = PanelController::GetPanel<NavigationPanel>();
    return bar ? FindByName(bar->gameObject(), name) : nullptr;
  }
  // Window pixels, y down.
  ScreenRect RectOf(const std::string& name) {
    GameObject* object = FindOnHome(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    const Rect r = ScreenRectOf(*object->GetComponent<RectTransform>());
    return {ToWindow({r.min.x, r.max().y}), ToWindow({r.max().x, r.min.y})};
  }
  Vec2 CentreOf(const std::string& name) {
    const ScreenRect r = RectOf(name);
    return (r.min + r.max) * 0.5f;
  }

  HomePanel* home = nullptr;
};

// The third level, lost at 42 % last time, with the gold for the wall's upgrade.
TEST_F(HomeScreenGl, TheBlocksStandApartInsideTheScreenWithReadableText) {
  ASSERT_EQ(width, 540);
  GameController& game = battle->game();
  game.currentLevelIndex = 2;
  game.currentLevelProgressPercentage = 0.42f;
  CurrencyController::Instance()->OverrideAmount(500, CurrencyType::Gold, false);
  home->Init(game.currentLevelIndex);
  home->Open(0.2f, true);
  RenderSeconds(1.5f);
  SaveScreenshot("home-screen.png");
  const std::vector<std::string> blocks = {"LevelHolder", "EnemyPreviewArea", "UpgradeWallHolder",
                                           "BattleButton", "HomeButton",       "DeckButton"};
  std::vector<ScreenRect> rects;
  for (const std::string& name : blocks) {
    const ScreenRect r = RectOf(name);
    EXPECT_GE(r.min.x, 0) << name;
    EXPECT_GE(r.min.y, 0) << name;
    EXPECT_LE(r.max.x, width) << name;
    EXPECT_LE(r.max.y, height) << name;
    rects.push_back(r);
  }
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_FALSE(rects[i].Overlaps(rects[j])) << blocks[i] << " and " << blocks[j];

  const float scale = home->gameObject().GetComponent<RectTransform>()->canvas()->scaleFactor();
  for (const UiText* text : home->gameObject().GetComponentsInChildren<UiText>(true))
    EXPECT_GE(text->fontSize() * scale, 18) << text->gameObject().name() << " reads too small";

  // The battle button is drawn where it takes clicks.
  const Vec2 button = CentreOf("BattleButton");
  EXPECT_FALSE(
      Near(PixelAt(static_cast<int>(button.x), static_cast<int>(button.y) + 40), {43, 112, 199}, 20));
  EXPECT_EQ(home->levelText.get()->text(), "Level 3");
  EXPECT_EQ(home->progressText.get()->text(), "42%");
  const ScreenRect bar = RectOf("ProgressSlider");
  const int barY = static_cast<int>((bar.min.y + bar.max.y) / 2);
  const auto barPixel = [&](float share) {
    return PixelAt(static_cast<int>(bar.min.x + share * (bar.max.x - bar.min.x)), barY);
  };
  EXPECT_FALSE(Near(barPixel(0.2f), barPixel(0.8f), 30)) << "the bar is filled to 42 %";
}

TEST_F(HomeScreenGl, AClickOnTheBattleButtonStartsOneBattleAndASecondQuickClickNone) {
  FeedbackButton& button = *FindOnHome("BattleButton")->GetComponent<FeedbackButton>();
  int presses = 0;
  button.onClick.Subscribe([&] { ++presses; });
  const Vec2 at = CentreOf("BattleButton");
  const GameFlowStateMachine& flow = *battle->game().gameFlowStateMachine();
  ASSERT_TRUE(flow.IsIn<IMenu>());

  Click(at);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(home->gameObject().activeSelf()) << "the screen is sliding out";
  Click(at);  // while it slides
  RenderSeconds(1.5f);
  EXPECT_EQ(presses, 1) << "the second click reached the battle button";
  EXPECT_TRUE(flow.IsIn<IBuildingSetup>());
  EXPECT_FALSE(home->gameObject().activeSelf());
}

}  // namespace
}  // namespace pg::test
