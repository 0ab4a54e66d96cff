/*
 * Checks the bank's three currencies, each with an actual balance and a displayed amount that can
 * lag behind it. Changes alter the balance at once, and the display either follows directly or
 * catches up through CommitDisplay and ResetShown. Saving is checked through the real save
 * controller, by looking at the pending request and then at what was stored.
 */
#include "game/progression/currency_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "progression_fixture.h"

namespace pg {
namespace {

class CurrencyTest : public test::ProgressionFixture {
 protected:
  CurrencyController& StartBank() { return Start(AddController<CurrencyController>("CurrencyController")); }
};

TEST_F(CurrencyTest, StartUpRestoresGoldAndDiamondsButNotCoinsAndWritesBackWhatItLoaded) {
  WhilePaused([&] { saves->SaveCurrency(37, 250, 3); });
  CurrencyController& bank = StartBank();

  for (CurrencyType t : {CurrencyType::Coin, CurrencyType::Gold, CurrencyType::Diamond}) {
    SCOPED_TRACE(CurrencyTypeName(t));
    const int expected = t == CurrencyType::Coin ? 0 : t == CurrencyType::Gold ? 250 : 3;
    EXPECT_EQ(bank.GetAmount(t), expected);
    EXPECT_EQ(bank.GetDisplayedAmount(t), expected);
  }
  // The loaded section still shows the 37 saved coins although the coin balance starts at 0. The
  // write that follows stores the balances, so the 37 becomes 0.
  EXPECT_EQ(bank.currencyData(), (SavedDataController::Currency{37, 250, 3}));
  EXPECT_TRUE(saves->HasPendingSave("SaveCurrency"));
  FinishPendingWrites();
  EXPECT_EQ(StoredCurrency(), (SavedDataController::Currency{0, 250, 3}));
}

TEST_F(CurrencyTest, OnlyNonCoinChangesAskForASaveButAFlushWritesTheCoinsToo) {
  CurrencyController& bank = StartBank();
  // Starting up asks for a save of its own. It has to finish first, or the checks below would see
  // that request.
  FinishPendingWrites();

  // Coins go to -30 and then to 25, which the later write for gold stores along with the 30 gold.
  bank.ChangeAmount(-30, CurrencyType::Coin, false);
  bank.ChangeAmount(55, CurrencyType::Coin, true);
  EXPECT_FALSE(saves->HasPendingSave("SaveCurrency"));
  bank.ChangeAmount(30, CurrencyType::Gold, false);
  EXPECT_TRUE(saves->HasPendingSave("SaveCurrency"));

  FinishPendingWrites();
  EXPECT_EQ(StoredCurrency(), (SavedDataController::Currency{25, 30, 0}));
  bank.OverrideAmount(100, CurrencyType::Coin, false);
  EXPECT_FALSE(saves->HasPendingSave("SaveCurrency"));
  WhilePaused([] {});  // the pause flush writes the section as it is now
  EXPECT_EQ(StoredCurrency(), (SavedDataController::Currency{100, 30, 0}));
}

TEST_F(CurrencyTest, AnAnimatedChangeCreditsAtOnceAndTheDisplayCatchesUpThroughCommits) {
  CurrencyController& bank = StartBank();
  bank.ChangeAmount(100, CurrencyType::Gold, false);
  std::vector<std::pair<CurrencyType, int>> pending;
  int shownEvents = 0;
  // The handler commits each delta straight away, so each InvokePendingDelta moves the display
  // within the same call.
  bank.onPendingDelta.Subscribe([&](CurrencyType t, int d) {
    pending.emplace_back(t, d);
    bank.CommitDisplay(t, d);  // what the currency display does
  });
  bank.onShownChanged.Subscribe([&](CurrencyType) { ++shownEvents; });

  bank.ChangeAmount(40, CurrencyType::Gold, true);
  EXPECT_EQ(bank.GetAmount(CurrencyType::Gold), 140);
  EXPECT_EQ(bank.GetDisplayedAmount(CurrencyType::Gold), 100);
  EXPECT_EQ(shownEvents, 0);
  // Three of four icons worth 10 arrive, so the display goes from 100 to 130 and stays 10 short of
  // the balance.
  for (int i = 0; i < 3; ++i) bank.InvokePendingDelta(CurrencyType::Gold, 10);
  EXPECT_EQ(bank.GetDisplayedAmount(CurrencyType::Gold), 130);
  EXPECT_EQ(bank.GetAmount(CurrencyType::Gold), 140);  // a pending delta moves no balance
  // The icon that never arrived shows up when the collection resets the display.
  bank.ResetShown(CurrencyType::Gold);
  EXPECT_EQ(bank.GetDisplayedAmount(CurrencyType::Gold), 140);
  EXPECT_EQ(pending.size(), 3u);
  // Three commits and one reset. The first 100 gold came before the subscription and is not
  // counted.
  EXPECT_EQ(shownEvents, 4);
}

TEST_F(CurrencyTest, OverrideRaisesEachEventOnceAndSetsBothAmounts) {
  CurrencyController& bank = StartBank();
  bank.ChangeAmount(250, CurrencyType::Coin, false);
  int actualEvents = 0, shownEvents = 0;
  // Adding the comparison counts 1 for a coin event and 0 for another currency.
  bank.onActualChanged.Subscribe([&](CurrencyType t) { actualEvents += t == CurrencyType::Coin; });
  bank.onShownChanged.Subscribe([&](CurrencyType t) { shownEvents += t == CurrencyType::Coin; });
  bank.OverrideAmount(100, CurrencyType::Coin, false);
  EXPECT_EQ(actualEvents, 1);
  EXPECT_EQ(shownEvents, 1);
  EXPECT_EQ(bank.GetAmount(CurrencyType::Coin), 100);
  EXPECT_EQ(bank.GetDisplayedAmount(CurrencyType::Coin), 100);
}

TEST_F(CurrencyTest, SpendingPastTheBalanceGoesNegativeAndHasEnoughComparesAtLeast) {
  CurrencyController& bank = StartBank();
  EXPECT_TRUE(bank.HasEnough(0, CurrencyType::Coin));
  bank.ChangeAmount(4, CurrencyType::Gold, false);
  EXPECT_TRUE(bank.HasEnough(4, CurrencyType::Gold));
  EXPECT_FALSE(bank.HasEnough(5, CurrencyType::Gold));
  // 4 - 10 = -6: the change is neither refused nor cut off at zero, so a caller that must not
  // overspend has to ask HasEnough first.
  bank.ChangeAmount(-10, CurrencyType::Gold, false);
  EXPECT_EQ(bank.GetAmount(CurrencyType::Gold), -6);
  // An int balance saturates instead of overflowing.
  bank.OverrideAmount(2147483600, CurrencyType::Gold, false);
  // The exact sum would be 953 above the largest int, so the balance stops at that limit.
  bank.ChangeAmount(1000, CurrencyType::Gold, false);
  EXPECT_EQ(bank.GetAmount(CurrencyType::Gold), 2147483647);
}

}  // namespace
}  // namespace pg
