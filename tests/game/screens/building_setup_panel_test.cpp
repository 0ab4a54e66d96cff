// The setup screen as the game builds it: what a press of the battle button does,
// the texts and numbers it shows, the last-wave banner, and the input block its
// two modal screens hold.
#include "game/screens/building_setup_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "setup_screen_fixture.h"

namespace pg {
namespace {

// Each test drives the real screens through the fixture: it sets coins, level and links, opens the
// setup, taps buttons by name, then reads labels, open states and the input block. Fades, counts
// and timed popups advance only when a test runs frames or seconds, so a check placed before such
// a call sees the state right after the press.
class BuildingSetupPanelTest : public test::SetupScreenFixture {
 protected:
  // Answers the board's question as told, on the screens that ask it.
  void FeedAWeapon(bool fed) {
    // The answer is captured by value, because the link is called long after this function has
    // returned.
    setup->links.boardHasActiveWeapon = [fed] { return fed; };
  }
  std::string Text(const Ref<UiText>& label) const { return label->text(); }
};

// Compares all four channels with a small tolerance, for colours that arrive through a fade and
// may be off by a rounding error.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// One press: the state before it and the single outcome expected. Refused and NoWeaponsPopup both
// give the refused feedback; only the second also shows a popup.
struct PressCase {
  const char* name;
  bool locked, fed;
  int coins, level;
  bool warnedBefore;
  enum Outcome { Refused, NoWeaponsPopup, Warning, WaveStarts } outcome;
};

TEST_F(BuildingSetupPanelTest, ThePressOfTheBattleButtonStartsTheWaveOrSaysWhyNot) {
  // The rows fix the order of the checks: the lock beats a missing weapon, and a missing weapon
  // beats the coin warning. They also pin the warning's edges: 29 coins start the wave where 30
  // may warn, and level indices 1 and 4 warn while 0 and 5 do not.
  const PressCase cases[] = {
      {"locked, even with no weapon fed", true, false, 50, 2, false, PressCase::Refused},
      {"locked with a fed weapon", true, true, 0, 2, false, PressCase::Refused},
      {"no weapon fed", false, false, 0, 2, false, PressCase::NoWeaponsPopup},
      {"no weapon fed, coins to warn of", false, false, 50, 1, false, PressCase::NoWeaponsPopup},
      {"29 coins at level 2", false, true, 29, 2, false, PressCase::WaveStarts},
      {"30 coins at the first level", false, true, 30, 0, false, PressCase::WaveStarts},
      {"30 coins at level 5", false, true, 30, 5, false, PressCase::WaveStarts},
      {"30 coins at level 1", false, true, 30, 1, false, PressCase::Warning},
      {"99 coins at level 4", false, true, 99, 4, false, PressCase::Warning},
      {"30 coins at level 1, warned before in this run", false, true, 30, 1, true, PressCase::WaveStarts},
  };
  // The screen opens once for all rows, so each row has to set every input itself.
  OpenSetup();
  FeedbackButton& battle = Button("BattleButton");
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    setup->SetBattleBtnTogglingPermission(!c.locked);
    // Written on every row because a warning shown by one row would silence the next: after "30
    // coins at level 1", the 99-coin row still has to warn.
    setup->oncePerSession = c.warnedBefore;
    FeedAWeapon(c.fed);
    SetCoins(c.coins);
    game->currentLevelIndex = c.level;
    // Drops a wave start raised by an earlier row, which would otherwise pass for this row's.
    ClearWaveStart();

    Tap(battle.gameObject());

    // All three results are compared on every row, so a press that starts the wave and also opens
    // a popup fails.
    EXPECT_EQ(WaveStartRaised(), c.outcome == PressCase::WaveStarts);
    EXPECT_EQ(warning->IsOpen(), c.outcome == PressCase::Warning);
    EXPECT_EQ(Shown(setup->noWeaponsPopup), c.outcome == PressCase::NoWeaponsPopup);
    const bool refused = c.outcome == PressCase::Refused || c.outcome == PressCase::NoWeaponsPopup;
    EXPECT_EQ(battle.cachedInteractable(), !refused) << "the refused feedback";
    // A warning left open would make IsOpen true on the next row whatever its press did.
    if (warning->IsOpen()) warning->ForceClose();
    RunSeconds(1.1f);  // the popup hides, the warning fades out
    EXPECT_FALSE(Shown(setup->noWeaponsPopup)) << "shown for 1 s";
  }
}

TEST_F(BuildingSetupPanelTest, TheUnspentCoinsWarningComesOncePerRunAndBlocksDraggingWhileOpen) {
  OpenSetup();
  FeedAWeapon(true);
  // 42 coins at level index 1 meet the warning's conditions, and neither changes before the second
  // press. Only the earlier warning can explain the different result.
  SetCoins(42);
  game->currentLevelIndex = 1;

  Tap(Button("BattleButton").gameObject());
  ASSERT_TRUE(warning->IsOpen());
  EXPECT_EQ(Text(warning->coinsText), "<sprite name=coin> 42");
  EXPECT_TRUE(game->IsPlayerInputBlocked());
  EXPECT_FALSE(WaveStartRaised());

  Tap(Button("KeepBuildingButton").gameObject());
  // Gives the close time to finish before the open state and the input block are read.
  RunSeconds(0.3f);
  EXPECT_FALSE(warning->IsOpen());
  EXPECT_FALSE(game->IsPlayerInputBlocked());

  Tap(Button("BattleButton").gameObject());
  EXPECT_TRUE(WaveStartRaised()) << "the second press starts the wave without the warning";
  EXPECT_FALSE(warning->IsOpen());
}

TEST_F(BuildingSetupPanelTest, TheWarningsStartButtonStartsTheWaveAndTheBattlesPanelSetClosesIt) {
  OpenSetup();
  FeedAWeapon(true);
  SetCoins(30);
  game->currentLevelIndex = 3;
  Tap(Button("BattleButton").gameObject());
  Tap(Button("StartWaveButton").gameObject());
  EXPECT_TRUE(WaveStartRaised());
  EXPECT_TRUE(warning->IsOpen()) << "left to the battle's panel set";
  // The new set does not name the warning, so the controller closes it. No time runs before the
  // checks, so the input block has to be lifted within this call.
  panels->SetActivePanels({typeid(InGameGeneralPanel)});
  EXPECT_FALSE(warning->IsOpen());
  EXPECT_FALSE(game->IsPlayerInputBlocked());
}

// Closing one modal must not free the board's drag while the other is still up.
TEST_F(BuildingSetupPanelTest, DraggingStaysBlockedUntilTheLastModalCloses) {
  // Count the holds on the input: two open modals make 2, and closing the reset screen leaves 1.
  // If its second close released again, the count would reach 0 and the board could be dragged
  // under the open warning.
  OpenSetup();
  panels->OpenSinglePanel(*reset);
  ASSERT_TRUE(reset->IsOpen());
  panels->OpenSinglePanel(*warning);
  EXPECT_TRUE(game->IsPlayerInputBlocked());

  reset->ForceClose();
  EXPECT_TRUE(game->IsPlayerInputBlocked()) << "the warning still blocks";
  reset->Close(0.2f, true);  // a second close of the same screen lifts nothing more
  EXPECT_TRUE(game->IsPlayerInputBlocked());

  warning->ForceClose();
  EXPECT_FALSE(game->IsPlayerInputBlocked());
}

TEST_F(BuildingSetupPanelTest, TheResetConfirmationResetsTheBattleOrCancels) {
  int resets = 0;
  reset->links.resetBattle = [&] { ++resets; };
  OpenSetup();
  panels->OpenSinglePanel(*reset);
  Tap(Button("CancelButton").gameObject());
  RunSeconds(0.3f);
  EXPECT_EQ(resets, 0);
  EXPECT_FALSE(reset->IsOpen());

  // Opened again after the cancel, so the test also shows that cancelling leaves the screen
  // usable. The total must be exactly 1: nothing from the cancel, one call from the confirm.
  panels->OpenSinglePanel(*reset);
  Tap(Button("ConfirmResetButton").gameObject());
  RunSeconds(0.3f);
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(reset->IsOpen());
  EXPECT_FALSE(game->IsPlayerInputBlocked());
}

// The battle HUD and the currency display are built after the setup screens; a
// modal still lies over them.
TEST_F(BuildingSetupPanelTest, AModalTakesPressesOverTheScreensBuiltAfterIt) {
  // Covers the whole canvas and is added after the fixture's screens, so it would take the press
  // if build order alone decided.
  ImageBox("ScreenBuiltLater", canvas->size() * 0.5f, canvas->size());
  OpenSetup();
  panels->OpenSinglePanel(*reset);
  RunSeconds(0.3f);
  // The button's matrix and rect are read next and have to reflect the finished opening.
  ui.UpdateLayout();
  const RectTransform& cancel = *Button("CancelButton").GetComponent<RectTransform>();
  // Moves the centre of the button's own rect into root space and asks which object a press there
  // would reach.
  EXPECT_EQ(HitAt(cancel.rootMatrix().Apply(cancel.rect().center())), "CancelButton");
}

// One step on the screen and the text expected afterwards. The label is a function, so it is
// looked up after the step has run; an empty text stands for a hidden label as well as an empty
// one.
struct ShownText {
  const char* name;
  std::function<void(BuildingSetupPanel&)> act;
  std::function<const UiText*(BuildingSetupPanel&)> label;
  std::string text;
};

TEST_F(BuildingSetupPanelTest, TheScreenShowsPricesRefundsAndTheWaveLabel) {
  // Fixes the total in the wave label. Wave indices count from 0 and the label from 1, so index 4
  // reads "Wave 5/5".
  header->levelWaveCount = [] { return 5; };
  auto price = [](int i) {
    // The slot number is copied into the returned function, which runs after price() has ended.
    return [i](BuildingSetupPanel& p) { return p.priceText[static_cast<size_t>(i)].TryGet(); };
  };
  auto reroll = [](BuildingSetupPanel& p) -> const UiText* { return &test::FirstLabel(*p.reRollButton); };
  auto refund = [](BuildingSetupPanel& p) { return p.refundPriceText.TryGet(); };
  // The rows share one open screen and build on each other: slot 1 is bought before it is offered
  // again, and the trash opens before it closes. Reordered, a row such as the closed trash could
  // pass without having hidden anything.
  const ShownText cases[] = {
      {"slot 0's price", [](BuildingSetupPanel& p) { p.SetCost(0, 25); }, price(0), "<sprite name=Coin> 25"},
      {"slot 2's price", [](BuildingSetupPanel& p) { p.SetCost(2, 3); }, price(2), "<sprite name=Coin> 3"},
      {"a bought slot hides its price",
       [](BuildingSetupPanel& p) { p.SetCost(1, 6), p.OnBuildingPurchased(1); }, price(1), ""},
      {"a slot offered again shows it", [](BuildingSetupPanel& p) { p.SetCost(1, 9); }, price(1),
       "<sprite name=Coin> 9"},
      {"the reroll price", [](BuildingSetupPanel& p) { p.SetReRollButton(11); }, reroll,
       "<sprite name=Coin> 11"},
      {"the refund over the trash", [](BuildingSetupPanel& p) { p.OpenTrash(8); }, refund,
       "<sprite name=Coin> 8"},
      {"no refund once the trash closes", [](BuildingSetupPanel& p) { p.CloseTrash(); }, refund, ""},
      {"the first wave", [this](BuildingSetupPanel&) { header->UpdateWaveNum(0); },
       [this](BuildingSetupPanel&) { return header->waveNumberText.TryGet(); }, "Wave 1/5"},
      {"the last wave", [this](BuildingSetupPanel&) { header->UpdateWaveNum(4); },
       [this](BuildingSetupPanel&) { return header->waveNumberText.TryGet(); }, "Wave 5/5"},
  };
  OpenSetup();
  for (const ShownText& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*setup);
    const UiText* label = c.label(*setup);
    ASSERT_NE(label, nullptr);
    // A hidden label counts as empty, so a bought slot may keep its old string as long as nobody
    // can see it.
    EXPECT_EQ(label->gameObject().activeInHierarchy() ? label->text() : "", c.text);
  }
}

TEST_F(BuildingSetupPanelTest, PricesAndTheRerollLabelTurnRedWhenUnaffordableButALockedRerollStaysWhite) {
  OpenSetup();
  const Color normal = panels->GetDefaultColor(PanelController::DefaultColors::Normal);
  const Color red = panels->GetDefaultColor(PanelController::DefaultColors::Red);
  // A price equal to the coins is still affordable: with 10 coins, 10 stays normal and 11 turns
  // red.
  SetCoins(10);
  setup->SetCost(0, 10);
  setup->SetCost(1, 11);
  EXPECT_EQ(setup->priceText[0]->color, normal);
  EXPECT_EQ(setup->priceText[1]->color, red);

  FeedbackButton& reroll = *setup->reRollButton;
  const UiText& label = test::FirstLabel(reroll);
  // This is the shop's word on whether a reroll can be paid. The permission set below overrides it
  // and also takes the red off the label.
  setup->ToggleReRollButton(false);
  EXPECT_FALSE(reroll.interactable());
  EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
  setup->SetRerollTogglingPermission(false);  // a tutorial locks it
  EXPECT_EQ(label.color, (Color{1, 1, 1, 1}));
  setup->ToggleReRollButton(true);  // the shop no longer decides
  EXPECT_FALSE(reroll.interactable());
  setup->SetRerollTogglingPermission(true);
  EXPECT_TRUE(reroll.interactable()) << "given back interactable until the shop's next word";
  EXPECT_EQ(label.color, (Color{1, 1, 1, 1}));
}

// The raise and the tint both have to finish within 0.3 s in each direction, ending at y 0 and
// white once the trash closes.
TEST_F(BuildingSetupPanelTest, TheTrashIconRisesAndReddensWhileABuildingHoversIt) {
  OpenSetup();
  RectTransform& icon = *setup->trashIcon->gameObject().GetComponent<RectTransform>();
  setup->OpenTrash(4);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(icon.anchoredPosition().y, BuildingSetupPanel::kTrashRaise);
  EXPECT_TRUE(Near(setup->trashIcon->color, panels->GetDefaultColor(PanelController::DefaultColors::Red)));
  setup->CloseTrash();
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(icon.anchoredPosition().y, 0);
  EXPECT_TRUE(Near(setup->trashIcon->color, Color{1, 1, 1, 1}));
}

TEST_F(BuildingSetupPanelTest, TheCoinLabelCountsUpFromTheNumberOnShow) {
  SetCoins(100);
  OpenSetup();
  EXPECT_EQ(Text(setup->currencyText), "100") << "at once on open";
  SetCoins(140);
  // The midway value is only bounded, not fixed, so the test does not depend on the exact curve or
  // frame rounding.
  RunFrames(8);  // about half of the 0.25 s count
  const int midway = std::stoi(Text(setup->currencyText));
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 140);
  SetCoins(60);  // a second change within the count starts from the number shown
  RunFrames(1);
  const int next = std::stoi(Text(setup->currencyText));
  // Tells the possible starting points apart. A restart from the old target of 140 would still be
  // above the midway number after one frame, and a jump would already show 60.
  EXPECT_LE(next, midway);
  EXPECT_GT(next, 60);
  RunSeconds(0.3f);
  EXPECT_EQ(Text(setup->currencyText), "60");
  EXPECT_FALSE(setup->CountRunning());

  setup->currencyText->SetText("lots");  // no number: counts from 0
  SetCoins(50);
  RunFrames(2);
  // Two frames into a count from 0 to 50 the label is still low. A count that went on from the
  // earlier 60 would read above 50.
  EXPECT_LT(std::stoi(Text(setup->currencyText)), 20);
}

// waveIndex is the last wave played, -1 before the first. A banner is due when waveIndex + 2
// equals waveCount and the level index is above 0: 3 + 2 = 5 shows it, 2 + 2 = 4 does not, and -1
// + 2 = 1 does for a single-wave level.
struct BannerCase {
  const char* name;
  int waveIndex, waveCount, level;
  bool boss;
  const char* banner;  // null: none
};

TEST_F(BuildingSetupPanelTest, TheLastWavesSetupShowsTheBossOrHordeBannerExceptOnTheFirstLevel) {
  const BannerCase cases[] = {
      {"before the last of five waves", 3, 5, 2, true, "BOSS INCOMING !!"},
      {"a horde as the last wave", 3, 5, 2, false, "HORDE INCOMING !!"},
      {"the fourth of five waves", 2, 5, 2, true, nullptr},
      {"the only wave of a level", -1, 1, 3, false, "HORDE INCOMING !!"},
      {"the first level's last wave", 3, 5, 0, true, nullptr},
      {"the first of five waves", -1, 5, 2, true, nullptr},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The links are set before the screen opens, because the banner is read straight after
    // opening. They refer to the current row and are replaced on the next pass.
    setup->links.waveIndex = [&c] { return c.waveIndex; };
    setup->links.waveCount = [&c] { return c.waveCount; };
    setup->links.levelIndex = [&c] { return c.level; };
    setup->links.levelIncludesBoss = [&c] { return c.boss; };
    OpenSetup();
    const bool shown = header->lastWaveInfoGO->gameObject().activeInHierarchy();
    EXPECT_EQ(shown, c.banner != nullptr);
    if (c.banner && shown) EXPECT_EQ(Text(header->lastWaveInfoText), c.banner);
    panels->SetActivePanels({typeid(InGameGeneralPanel)});  // the wave starts: the banner fades out
    RunSeconds(0.3f);
    // Checked on rows without a banner too, so starting the wave must not bring one up.
    EXPECT_FALSE(header->lastWaveInfoGO->gameObject().activeInHierarchy());
  }
}

TEST_F(BuildingSetupPanelTest, TheStackWarningShowsOverTheWeaponForASecondAndRestartsWhereItIsShownAgain) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  // An orthographic size is half the view height, so the camera sees 20 world units from bottom to
  // top. That is the 20 in unitsPerWorld below.
  cam.AddComponent<Camera>().orthographicSize = 10;
  OpenSetup();
  RectTransform& popup = *setup->stackPopup->gameObject().GetComponent<RectTransform>();
  const float unitsPerWorld = canvas->size().y / 20;
  setup->ShowStackWarning({0, 0, 0});
  EXPECT_NEAR(popup.anchoredPosition().x, canvas->size().x / 2, 0.5f);
  RunSeconds(0.6f);
  // On a canvas 2000 units high one world unit is 100, so this point lies 200 right of the centre
  // and 300 below it.
  setup->ShowStackWarning({2, -3, 0});
  EXPECT_NEAR(popup.anchoredPosition().x, canvas->size().x / 2 + 2 * unitsPerWorld, 0.5f);
  EXPECT_NEAR(popup.anchoredPosition().y, canvas->size().y / 2 - 3 * unitsPerWorld, 0.5f);
  // By now 1.2 s have passed since the first warning but only 0.6 s since the second. If the first
  // timer still ran, the popup would already be gone.
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown(setup->stackPopup)) << "the second warning runs its own full second";
  RunSeconds(0.5f);
  EXPECT_FALSE(Shown(setup->stackPopup));
}

// The screen lies over the battle view: only its buttons take presses, so drags
// on the board and the shop row reach the world.
TEST_F(BuildingSetupPanelTest, OnlyTheBottomButtonsTakePresses) {
  OpenSetup();
  // The refund, a price and the banner are all put on show first, so the scan also meets the parts
  // that must let presses through.
  setup->OpenTrash(5);
  setup->SetCost(0, 5);
  header->ShowBossIncomingUI();
  RunSeconds(0.3f);
  const Vec2 size = canvas->size();
  int buttonHits = 0;
  // Samples the canvas every 40 units, so nothing at least 40 units wide and high can slip between
  // the points.
  for (float y = 10; y < size.y; y += 40)
    for (float x = 10; x < size.x; x += 40) {
      const std::string hit = HitAt(ToScreen({x, y}));
      if (hit.empty()) continue;
      ++buttonHits;
      EXPECT_TRUE(hit == "BattleButton" || hit == "ReRollButton")
          << hit << " at " << x << ", " << y;
      EXPECT_LT(y, 420) << hit << " reaches above the bottom bar";
    }
  // Without this, a scan that hit nothing at all would pass.
  EXPECT_GT(buttonHits, 0);
}

}  // namespace
}  // namespace pg
