// The weapon card popup: its stats and milestone rows per card and level, the
// level-up (paid again when it runs) and the equip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck_fixture.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/progression/rarity_controller.h"
#include "game/screens/weapon_milestone_item.h"

namespace pg {
namespace {

using CardPopupTest = test::DeckFixture;

// A card and its level, followed by the exact strings the popup must show, markup included.
// reachedRows counts the milestones at or below the level: level 5 has passed only 3, so 1; level
// 6 has reached 3 and 6, so 2.
struct StatsCase {
  const char* id;
  int level;
  const char* levelText;
  const char* damage;
  const char* nextDamage;
  const char* charge;
  const char* cost;
  const char* target;
  int reachedRows;  // of the five milestone rows, at levels 3, 6, 10, 15, 21
};

class PopupStatsTest : public CardPopupTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(PopupStatsTest, StatsAndMilestoneRowsFollowTheCardsLevel) {
  const StatsCase& c = GetParam();
  SetCard(c.id, c.level, 0);
  OpenPopup(c.id);
  EXPECT_EQ(Text(popup->weaponNameText), c.id);
  EXPECT_EQ(Text(popup->levelText), c.levelText);
  EXPECT_EQ(Text(popup->currentDamageText), c.damage);
  EXPECT_EQ(Text(popup->nextDamageText), c.nextDamage);
  EXPECT_EQ(Text(popup->chargeText), c.charge);
  EXPECT_EQ(Text(popup->costText), c.cost);
  EXPECT_EQ(Text(popup->targetText), c.target);

  // Both lists run parallel to the popup's rows: row k shows levels[k] and rarities[k].
  const std::vector<std::string> levels{"Lvl 3", "Lvl 6", "Lvl 10", "Lvl 15", "Lvl 21"};
  const std::vector<std::string> rarities{"Uncommon", "Rare", "Epic", "Legendary", "Relic"};
  // Stops the test here on a mismatch, since the loop indexes all three lists with the same k.
  ASSERT_EQ(popup->milestones.size(), levels.size());
  for (size_t k = 0; k < levels.size(); ++k) {
    const WeaponMilestoneUIItem& row = *popup->milestones[k];
    // The rows are in rising level order, so a count is enough to tell reached from unreached:
    // with 2, rows 0 and 1 are reached and the rest are not.
    const bool reached = static_cast<int>(k) < c.reachedRows;
    EXPECT_EQ(Text(row.milestoneLevelRequirement), levels[k]);
    EXPECT_EQ(Text(row.milestoneDescription), "Increase weapon rarity to " + rarities[k]);
    EXPECT_FLOAT_EQ(row.m_CanvasGroup->alpha, reached ? 1.0f : 0.5f) << "row " << k;
    EXPECT_EQ(Shown(row.lockIcon.get()), !reached) << "row " << k;
  }
}

// Levels 6 and 21 sit exactly on a milestone and must count as reached; level 5 stays just below
// one.
INSTANTIATE_TEST_SUITE_P(
    Cards, PopupStatsTest,
    ::testing::Values(
        StatsCase{"Pebble Popper", 1, "<sup>LvL </sup>1", "11", "14", "1<size=40>s", "10", "CLOSEST", 0},
        StatsCase{"Boomber", 5, "<sup>LvL </sup>5", "39", "44", "2<size=40>s", "12", "CLOSEST", 1},
        StatsCase{"Sizzle Beam", 6, "<sup>LvL </sup>6", "19", "21", "2<size=40>s", "18", "MAX HEALTH", 2},
        StatsCase{"Storm Spitter", 21, "<sup>LvL </sup>21", "45", "47", "4<size=40>s", "20", "RANDOM", 5},
        // A locked card: level shown as 1, stats of level 0.
        StatsCase{"Shove Rocket", 0, "<sup>LvL </sup>1", "18", "23", "2<size=40>s", "16", "MAX HEALTH", 0}));

// The locked content replaces the normal one, and neither button is offered. Level indices count
// from 0 and the text from 1, so index 3 reads "REACH LEVEL 4".
TEST_F(CardPopupTest, ALockedCardShowsOnlyTheLevelThatUnlocksIt) {
  OpenPopup("Dagger Dancer");  // unlocks at level index 3
  EXPECT_FALSE(Shown(popup->contentGO.get()));
  EXPECT_TRUE(Shown(popup->lockedContentGO.get()));
  EXPECT_EQ(Text(popup->unlockConditionText), "REACH LEVEL 4");
  EXPECT_EQ(Text(popup->cardPiecesText), "Locked");
  EXPECT_FLOAT_EQ(popup->cardPiecesSlider->value(), 0);
  EXPECT_FALSE(Shown(&popup->levelUpButton->gameObject()));
  EXPECT_FALSE(Shown(&popup->equipButton->gameObject()));
}

TEST_F(CardPopupTest, MilestoneRowsBeyondTheRarityListsHideInsteadOfReadingPastThem) {
  // Three entries cover only two milestones, because row k uses entry k + 1: row 0 takes 3 and row
  // 1 takes 6. Row 2 would need entry 3, which is past the end, so it hides and the log names that
  // step.
  RarityController::Instance()->raritiesDistribution = {1, 3, 6};
  // Has to exist before the popup opens, since the message is logged while the rows are filled.
  ScopedLogCapture capture;
  SetCard("Boomber", 4, 0);
  OpenPopup("Boomber");
  EXPECT_TRUE(Shown(&popup->milestones[0]->gameObject()));
  EXPECT_TRUE(Shown(&popup->milestones[1]->gameObject()));
  for (size_t k = 2; k < popup->milestones.size(); ++k)
    EXPECT_FALSE(Shown(&popup->milestones[k]->gameObject())) << "row " << k;
  EXPECT_TRUE(capture.sink().Contains("No rarity step 3"));
}

TEST_F(CardPopupTest, ALevelUpSpendsTheCostTableAndRefreshesThePopupAndTheDeck) {
  // Paying takes 12 pieces to 2 and 25 gold to 15. The next level costs 15 of each, so the gold is
  // just enough and the missing pieces alone switch the button off.
  SetCard("Boomber", 2, 12);  // level 3 needs 10 pieces and 10 gold
  SetGold(25);
  OpenPopup("Boomber");
  ASSERT_TRUE(popup->levelUpButton->interactable());
  EXPECT_EQ(Text(popup->levelUpCostText), "<sprite name=gold> 10");
  Tap(popup->levelUpButton.get());
  EXPECT_EQ(Gold(), 15);
  EXPECT_EQ(Card("Boomber").level, 3);
  EXPECT_EQ(Card("Boomber").unusedPieces, 2);
  EXPECT_EQ(Text(popup->levelText), "<sup>LvL </sup>3");
  EXPECT_EQ(Text(popup->currentDamageText), "29");
  EXPECT_EQ(Text(popup->cardPiecesText), "2/15");
  EXPECT_EQ(Text(popup->levelUpCostText), "<sprite name=gold> 15");
  EXPECT_FALSE(popup->levelUpButton->interactable()) << "2 of 15 pieces";
  // The deck's own card has to follow without being reopened.
  EXPECT_EQ(Text(deck->equippedCards[1]->levelText), "Lvl 3");
}

// The level-up from level 1 costs 5 pieces and 5 gold. Each case has enough of one and is a single
// unit short of the other, so each check is tested alone.
struct ShortCase {
  const char* name;
  int pieces, gold;
};
class LevelUpRefusedTest : public CardPopupTest, public ::testing::WithParamInterface<ShortCase> {};

// Short by one piece or one gold: shown, not interactable, and a tap does nothing.
TEST_P(LevelUpRefusedTest, ALevelUpThePlayerCannotPayIsRefusedAndSpendsNothing) {
  SetCard("Boomber", 1, GetParam().pieces);
  SetGold(GetParam().gold);
  OpenPopup("Boomber");
  EXPECT_TRUE(Shown(&popup->levelUpButton->gameObject()));
  EXPECT_FALSE(popup->levelUpButton->interactable());
  Tap(popup->levelUpButton.get());
  // Calls the level-up directly, past the disabled button, so the method's own check has to refuse
  // it.
  popup->LevelUp();
  EXPECT_EQ(Card("Boomber").level, 1);
  EXPECT_EQ(Gold(), GetParam().gold);
  EXPECT_EQ(Card("Boomber").unusedPieces, GetParam().pieces);
}

// The names become part of the test names, where GoogleTest accepts no spaces, and they must be
// unique.
INSTANTIATE_TEST_SUITE_P(Popup, LevelUpRefusedTest,
                         ::testing::Values(ShortCase{"OnePieceShort", 4, 100},
                                           ShortCase{"OneGoldShort", 5, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The popup was filled while the price was affordable; by the tap it no longer is.
TEST_F(CardPopupTest, ALevelUpChecksGoldAndPiecesAgainWhenItRuns) {
  SetCard("Boomber", 1, 5);
  SetGold(5);
  OpenPopup("Boomber");
  ASSERT_TRUE(popup->levelUpButton->interactable());
  // The gold changes behind the open popup. Its button still looks payable, so the tap gets
  // through and only the check inside the level-up can stop it.
  SetGold(4);
  Tap(popup->levelUpButton.get());
  EXPECT_EQ(Card("Boomber").level, 1);
  EXPECT_EQ(Gold(), 4);
  EXPECT_FALSE(popup->levelUpButton->interactable()) << "refreshed to the refusal";

  SetGold(5);
  // Opening again fills the popup with a payable price, so this half tests the pieces alone: the
  // gold stays at 5 while the pieces drop to 4.
  OpenPopup("Boomber");
  SetCard("Boomber", 1, 4);
  Tap(popup->levelUpButton.get());
  EXPECT_EQ(Card("Boomber").level, 1);
  EXPECT_EQ(Gold(), 5);
}

TEST_F(CardPopupTest, EquippingTakesTheNextFreeSlotAndShowsTheEquippedLook) {
  SetCard("Sizzle Beam", 1, 0);
  SetCard("Dagger Dancer", 1, 0);
  // Fills slot 2, which leaves slot 3 as the next free one for the card equipped below.
  cards->EquipWeapon("Sizzle Beam", 2);
  OpenPopup("Dagger Dancer");
  EXPECT_TRUE(Shown(&popup->equipButton->gameObject()));
  EXPECT_EQ(popup->equipButtonImage->sprite, "ui_button_equip");
  EXPECT_EQ(Text(popup->equipStatusText), "Equip");
  Tap(popup->equipButton.get());
  EXPECT_EQ(Card("Dagger Dancer").equippedPosition, 3);
  EXPECT_TRUE(popup->isOpen);
  EXPECT_EQ(popup->equipButtonImage->sprite, "ui_button_equipped");
  EXPECT_EQ(Text(popup->equipStatusText), "Equipped");
  EXPECT_FALSE(Shown(&popup->equipButton->gameObject()));
  // Compares addresses: the strip must point at the card's own record, not at a copy that could go
  // stale.
  EXPECT_EQ(nav->weaponsHandler->weaponItems[3]->cardData, &Card("Dagger Dancer")) << "the strip at once";
}

TEST_F(CardPopupTest, EveryCloseControlClosesThePopup) {
  // Keeps the loop from passing on an empty list. The popup is reopened for each control, so every
  // one is tested from the open state.
  ASSERT_GE(popup->closeButton.size(), 2u);
  for (const auto& close : popup->closeButton) {
    OpenPopup("Boomber");
    ASSERT_TRUE(popup->isOpen);
    Tap(close.get());
    // isOpen falls at the tap, while the object itself may stay active until the closing has
    // played out, hence the frames before the last check.
    EXPECT_FALSE(popup->isOpen);
    RunFrames(30);
    EXPECT_FALSE(popup->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace pg
