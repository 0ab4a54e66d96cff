/*
 * Follows coins and battle rewards from the pool to the currency display or the deck button. A
 * coin is added to the balance as soon as it is initialised, while the displayed amount waits
 * until the coin lands and the panel releases it. Reward icons instead fly out, rest, and move on
 * only when the test plays the tween they build. The tests compare balance, displayed amount,
 * landings and released totals, and check that the icons go back to the pool.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/progression/currency_controller.h"
#include "game/progression/progression_fixture.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/screens/currency_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/battle_over_reward_particle.h"
#include "game/vfx/coin_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

constexpr CurrencyType kCoin = CurrencyType::Coin;

class FlyingRewardTest : public test::ProgressionFixture {
 protected:
  // The order matters: the bank holds 100 coins before the panel starts counting, and the root
  // stays inactive until icons, items and deck button are wired. The panel controller comes last,
  // once the screens it looks for are awake.
  void SetUp() override {
    bank = &Start(AddController<CurrencyController>("CurrencyController"));
    bank->ChangeAmount(100, kCoin, false);
    GameObject& root = CreateInactive("Root");
    pool = &AddVfxElementPool(scene, root);
    GameObject& panelObject = scene.CreateObject("CurrencyPanel", &root);
    panel = &panelObject.AddComponent<CurrencyPanel>();
    icon = &scene.CreateObject("CoinIcon", &panelObject);
    icon->transform().SetPosition({-2, 9, 0});
    goldIcon = &scene.CreateObject("GoldIcon", &panelObject);
    goldIcon->transform().SetPosition({2, 9, 0});
    panel->items = {{kCoin, icon}, {CurrencyType::Gold, goldIcon}};
    GameObject& nav = scene.CreateObject("NavigationPanel", &root);
    deckButton = &scene.CreateObject("DeckButton", &nav);
    deckButton->transform().SetPosition({0, -9, 0});
    NavigationPanel& bar = nav.AddComponent<NavigationPanel>();
    bar.deckBtnTransform = deckButton;
    bar.alwaysOpen = true;  // shown in the menu, where the icons fly
    root.SetActive(true);
    Start(AddController<PanelController>("PanelController"));  // finds the two screens
    RunFrames();  // the panel starts counting
  }
  // Initialising the coin credits its amount at once, so the balance has already changed when this
  // returns.
  CoinParticle& Drop(int amount, Vec2 at) {
    CoinParticle& c = *pool->Get<CoinParticle>();
    c.Init(amount, at);
    return c;
  }
  // The amount on display, which lags behind GetAmount() while coins are in the air.
  int Shown() const { return bank->GetDisplayedAmount(kCoin); }

  CurrencyController* bank = nullptr;
  VFXElementPool* pool = nullptr;
  CurrencyPanel* panel = nullptr;
  GameObject* icon = nullptr;
  GameObject* goldIcon = nullptr;
  GameObject* deckButton = nullptr;
};

TEST_F(FlyingRewardTest, TenCoinsCreditAtOnceAndEachReleasesItsAmountOnceWhereTheIconIs) {
  for (int i = 0; i < 10; ++i) Drop(i + 1, {static_cast<float>(i % 3), 2});
  // 100 plus 1 + 2 + ... + 10 = 55.
  EXPECT_EQ(bank->GetAmount(kCoin), 155);
  EXPECT_EQ(Shown(), 100) << "the display waits for the coins";
  RunSeconds(0.7f);
  EXPECT_EQ(panel->landings(), 0) << "hopping and resting";
  // Coins in use are found below the pool's object, which is why an empty search later means that
  // all have been returned.
  for (CoinParticle* c : pool->gameObject().GetComponentsInChildren<CoinParticle>())
    EXPECT_GE(c->transform().position().y, 2) << "coins never hop down";
  RunSeconds(2);
  EXPECT_EQ(panel->landings(), 10);
  EXPECT_EQ(panel->released(kCoin), 55);
  EXPECT_EQ(Shown(), 155);
  EXPECT_TRUE(pool->gameObject().GetComponentsInChildren<CoinParticle>().empty()) << "all back in the pool";
}

// Whatever happens while coins fly, the shown amount ends equal to the balance.
TEST_F(FlyingRewardTest, TheShownAmountEndsAtTheBalance) {
  const struct {
    const char* what;
    bool iconGone;
    int spendWhileFlying;
  } cases[] = {{"the display's icon is gone", true, 0}, {"coins spent while others fly", false, 30}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Drop(8, {0, 0});
    Drop(4, {1, 0});
    RunFrames();
    // The icon stays destroyed for the second case too, as both cases share one scene and one
    // balance.
    if (k.iconGone) scene.Destroy(*icon);
    if (k.spendWhileFlying) bank->ChangeAmount(-k.spendWhileFlying, kCoin, false);
    RunSeconds(3);
    EXPECT_EQ(Shown(), bank->GetAmount(kCoin));
    EXPECT_TRUE(pool->gameObject().GetComponentsInChildren<CoinParticle>().empty());
  }
  // Each of the two rounds drops 8 + 4 = 12 coins and the second spends 30, which leaves 94.
  EXPECT_EQ(bank->GetAmount(kCoin), 100 + 24 - 30);
}

TEST_F(FlyingRewardTest, ACoinWithoutAPoolHidesOnceCollected) {
  GameObject& g = scene.CreateObject("LooseCoin");
  CoinParticle& coin = g.AddComponent<CoinParticle>();
  // No pool hands this coin out, so the test makes the call itself before Init.
  coin.OnExitPool();
  coin.Init(5, {0, 0});
  RunSeconds(3);
  EXPECT_FALSE(g.activeSelf());
  // Having no pool changes only how the coin disappears; its amount is still released to the
  // panel.
  EXPECT_EQ(panel->released(kCoin), 5);
}

// The rewards screen scatters the icons; the menu later sends them all at once.
TEST_F(FlyingRewardTest, RewardIconsWaitAboveTheChestUntilSentThenGoldReleasesAUnitAndACardPunchesTheDeck) {
  // Takes an icon worth one unit from the pool and launches it from the chest at (0, -2).
  auto spawn = [&](RewardType type) {
    BattleOverRewardParticle& r = *pool->Get<BattleOverRewardParticle>();
    r.Init(1, {0, -2}, type, type == RewardType::Gold ? "icon_gold" : "card_icon");
    return &r;
  };
  BattleOverRewardParticle* gold[] = {spawn(RewardType::Gold), spawn(RewardType::Gold)};
  BattleOverRewardParticle* card = spawn(RewardType::Card);
  EXPECT_EQ(card->rewardImage->sprite, "card_icon");
  RunSeconds(3);
  for (BattleOverRewardParticle* r : {gold[0], gold[1], card}) {
    EXPECT_TRUE(r->gameObject().activeSelf()) << "waits until sent";
    EXPECT_LT((r->transform().position().xy() - r->landingPos).Magnitude(), 1e-4f);
    // The landing spots are scattered around (0, 3), 5 units above the chest, at a distance of 0.5
    // to 1.4; the 1e-4 allows for float rounding.
    const float fromAboveTheChest = (r->landingPos - Vec2{0, 3}).Magnitude();
    EXPECT_GE(fromAboveTheChest, 0.5f - 1e-4f);
    EXPECT_LE(fromAboveTheChest, 1.4f + 1e-4f);
  }
  Sequence all = tween::MakeSequence();
  // Building the tween leaves the timing to the caller; joined into one sequence, the three
  // flights start together.
  for (BattleOverRewardParticle* r : {gold[0], gold[1], card}) all.Join(r->BuildCollectTween());
  bool allLanded = false;
  all.OnComplete([&] { allLanded = true; });
  bool punched = false;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    // Looked at in every frame because the punch ends back at scale 1, so a single check
    // afterwards would miss it.
    punched |= deckButton->transform().localScale() != Vec3{1, 1, 1};
  }
  EXPECT_TRUE(punched) << "when the card landed";
  EXPECT_TRUE(allLanded);
  EXPECT_EQ(panel->released(CurrencyType::Gold), 2);
  EXPECT_EQ(panel->landings(), 2) << "the card releases nothing";
  EXPECT_EQ(deckButton->transform().localScale(), (Vec3{1, 1, 1}));

  BattleOverRewardParticle* orphan = spawn(RewardType::Gold);
  scene.Destroy(*goldIcon);
  RunFrames();
  // With its target icon gone, the call itself gives the reward back to the pool and returns a
  // tween that isn't active. The next check relies on that side effect.
  EXPECT_FALSE(orphan->BuildCollectTween().IsActive());
  EXPECT_FALSE(orphan->gameObject().activeSelf()) << "back in the pool";
}

}  // namespace
}  // namespace pg
