// The currency display as the game builds it, on a screen canvas with the UI
// module: the numbers rising landing by landing to the balance, the two blocks'
// slides, a currency authored twice, and a flying coin landing on the coin icon
// where it is drawn.
#include "game/screens/currency_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer.h"
#include "engine/input/screen_to_world.h"
#include "engine/log/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_point.h"
#include "game/progression/currency_controller.h"
#include "game/progression/progression_fixture.h"
#include "game/scene/screens_scene.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/coin_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

constexpr CurrencyType kCoin = CurrencyType::Coin;
constexpr CurrencyType kGold = CurrencyType::Gold;

class CurrencyPanelTest : public test::ProgressionFixture {
 protected:
  void SetUp() override {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    engine.pointer().SetScreenToWorld(&camera);
    bank = &Start(AddController<CurrencyController>("CurrencyController"));
    root = &CreateInactive("Root");
    canvasObject = &scene.CreateObject("ScreenCanvas", root);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>().scaler.matchWidthOrHeight = 0.5f;
    ScreenParts parts{scene, *canvasObject, *root, nullptr};
    AddCurrencyDisplay(parts);
    panel = canvasObject->GetComponentInChildren<CurrencyPanel>(true);
    pool = &AddVfxElementPool(scene, *root);
    root->SetActive(true);
  }
  void TearDown() override { engine.pointer().SetScreenToWorld(nullptr); }
  // The panel controller's start-up initialises the display.
  void StartPanels() {
    PanelController& panels = AddController<PanelController>("PanelController");
    panels.canvas = canvasObject;
    Start(panels);
  }
  const std::string& Shown(CurrencyType type) const { return panel->GetCurrencyItem(type)->text->text(); }
  float GoldBarY() const { return panel->mainMenuPanel->anchoredPosition().y; }
  float CoinCounterX() const { return panel->coinPanel->anchoredPosition().x; }

  UiModule ui{engine.services()};
  OrthoScreenMapping camera{{0, 0}, 14.34f, {1320, 2868}};
  CurrencyController* bank = nullptr;
  GameObject* root = nullptr;
  GameObject* canvasObject = nullptr;
  CurrencyPanel* panel = nullptr;
  VFXElementPool* pool = nullptr;
};

// Gold granted with animation waits for its icons; each landing commits its own
// share, so the number climbs to the balance and stops exactly there.
TEST_F(CurrencyPanelTest, TheShownGoldClimbsLandingByLandingToTheBalance) {
  bank->ChangeAmount(40, kGold, false);
  StartPanels();
  EXPECT_EQ(Shown(kGold), "40");
  bank->ChangeAmount(250, kGold, true);
  EXPECT_EQ(Shown(kGold), "40") << "the icons are still flying";
  for (int landing = 1; landing <= 50; ++landing) {
    bank->InvokePendingDelta(kGold, 5);
    ASSERT_EQ(Shown(kGold), std::to_string(40 + 5 * landing));
  }
  EXPECT_EQ(Shown(kGold), std::to_string(bank->GetAmount(kGold)));
  EXPECT_EQ(panel->released(kGold), 250);
  EXPECT_EQ(panel->landings(), 50);
}

TEST_F(CurrencyPanelTest, TwentyCoinsLandingInOneFrameCommitTwentyTimesAndRestartThePunch) {
  StartPanels();
  RunFrames();
  bank->ChangeAmount(20, kCoin, true);
  Transform& icon = panel->GetCurrencyItem(kCoin)->icon->transform();
  for (int i = 0; i < 20; ++i) {
    bank->InvokePendingDelta(kCoin, 1);
    EXPECT_EQ(icon.localScale(), (Vec3{1, 1, 1})) << "each punch starts from scale 1";
  }
  EXPECT_EQ(Shown(kCoin), "20");
  EXPECT_EQ(panel->landings(), 20);
  RunFrames(3);
  EXPECT_NE(icon.localScale(), (Vec3{1, 1, 1})) << "one punch running";
  RunSeconds(0.3f);
  EXPECT_EQ(icon.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(CurrencyPanelTest, ADeltaForACurrencyWithoutAnItemIsNotCommitted) {
  StartPanels();
  bank->ChangeAmount(30, CurrencyType::Diamond, true);
  bank->InvokePendingDelta(CurrencyType::Diamond, 30);
  EXPECT_EQ(bank->GetDisplayedAmount(CurrencyType::Diamond), 0);
  EXPECT_EQ(panel->landings(), 0);
}

// Anchored positions after the slides settle, for the orders the game-flow states
// call them in; each call replaces the running slide.
TEST_F(CurrencyPanelTest, TheMenuShowsTheGoldBarAndEveryOtherStateTheCoinCounter) {
  StartPanels();
  EXPECT_FLOAT_EQ(GoldBarY(), CurrencyPanel::kGoldBarHiddenY) << "placed hidden at start-up";
  EXPECT_FLOAT_EQ(CoinCounterX(), CurrencyPanel::kCoinCounterHiddenX);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(GoldBarY(), 0) << "and slid in";

  enum Call { Menu, Setup, GameOver };
  const struct {
    const char* what;
    std::vector<Call> calls;
    float goldY, coinX;
  } cases[] = {
      {"setup", {Setup}, 400, -240},
      {"game over", {Setup, GameOver}, 400, 20},
      {"back to the menu", {Setup, GameOver, Menu}, 0, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (Call call : c.calls) {
      if (call == GameOver)
        panel->HideCoinPanel();
      else
        panel->FilterVisibleCurrencies({call == Menu ? kGold : kCoin});
      RunSeconds(1);
    }
    EXPECT_FLOAT_EQ(GoldBarY(), c.goldY);
    EXPECT_FLOAT_EQ(CoinCounterX(), c.coinX);
  }
}

// Setup entered while the menu's gold bar is still sliding in: it turns back from
// where it stands, and the coin counter waits 0.3 s before it starts.
TEST_F(CurrencyPanelTest, SetupDuringTheMenusSlideTurnsTheGoldBarBackFromWhereItIs) {
  StartPanels();
  RunSeconds(0.1f);
  const float midway = GoldBarY();
  ASSERT_GT(midway, 50);
  ASSERT_LT(midway, 350);
  panel->FilterVisibleCurrencies({kCoin});
  RunFrames(2);
  EXPECT_NEAR(GoldBarY(), midway, 40) << "no jump to either end";
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(CoinCounterX(), CurrencyPanel::kCoinCounterHiddenX) << "not yet";
  RunSeconds(1);
  EXPECT_FLOAT_EQ(GoldBarY(), 400);
  EXPECT_FLOAT_EQ(CoinCounterX(), -240);
}

// Authored twice, the later coin item would be the display's while the flying
// coins aim at the first: the second is refused at start-up.
TEST_F(CurrencyPanelTest, ACurrencyAuthoredTwiceIsRefusedWithAnErrorAndTheFirstItemServes) {
  ScopedLogCapture log;
  CurrencyItem first = *panel->GetCurrencyItem(kCoin);
  GameObject& copy = scene.CreateObject("SecondCoin", canvasObject);
  copy.AddComponent<RectTransform>();
  UiText& copyText = copy.AddComponent<UiText>();
  panel->items.push_back({kCoin, &copy, &copyText, &copy});
  StartPanels();
  EXPECT_TRUE(log.sink().Contains("the currency Coin is authored twice"));
  EXPECT_EQ(panel->GetCurrencyItem(kCoin)->icon.TryGet(), first.icon.TryGet());
  bank->ChangeAmount(7, kCoin, true);
  bank->InvokePendingDelta(kCoin, 7);
  EXPECT_EQ(first.text->text(), "7");
  EXPECT_EQ(copyText.text(), "");
  EXPECT_EQ(panel->landings(), 1);
}

// The coin icon is drawn on the screen canvas; a coin dropped in the field flies
// to the world point under it, and the number reaches the balance.
TEST_F(CurrencyPanelTest, AFlyingCoinLandsOnTheCoinIconWhereItIsDrawn) {
  StartPanels();
  panel->FilterVisibleCurrencies({kCoin});
  RunSeconds(1.2f);  // the counter has slid in
  ui.UpdateLayout();
  const GameObject& icon = *panel->GetCurrencyItem(kCoin)->icon;
  const Vec2 iconWorld = *UiWorldPoint(icon);
  const RectTransform& rect = *icon.GetComponent<RectTransform>();
  EXPECT_TRUE(rect.rect().Contains(*rect.ScreenToLocal(camera.WorldToScreen(iconWorld))));

  CoinParticle& coin = *pool->Get<CoinParticle>();
  coin.Init(5, {0, -4});
  for (int frame = 0; frame < 240 && panel->landings() == 0; ++frame) RunFrames();
  EXPECT_EQ(panel->landings(), 1);
  EXPECT_LT((coin.transform().position().xy() - iconWorld).Magnitude(), 1e-3f) << "where it landed";
  EXPECT_EQ(Shown(kCoin), "5");
}

}  // namespace
}  // namespace pg
