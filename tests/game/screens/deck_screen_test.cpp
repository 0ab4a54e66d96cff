// The deck screen: which card each deck slot and collection item shows, the
// pieces bar's value and colours, the upgrade dots, and the replace mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck_fixture.h"
#include "engine/math/quat.h"
#include "engine/object/transform.h"
#include "engine/ui/ui_slider.h"
#include "game/screens/deck_strip.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/ui/background.h"

namespace pg {
namespace {

// Drives the deck screen by raising button events directly, with no pointer and no layout, and
// reads the result back from the item objects. The helpers turn the deck slots and the collection
// items into lists of card ids, so a test can compare a whole arrangement at once. Tests set card
// levels, pieces and gold through the controllers first and then open the deck; one that changes
// cards while the deck is open calls SetData before reading again. The pieces-bar and replace-mode
// suites build on the same fixture, the latter starting with a full deck and a card waiting to be
// placed.
class DeckScreenTest : public test::DeckFixture {
 protected:
  void OpenDeck() { Tap(nav->deckBtnTransform->GetComponent<FeedbackButton>()); }
  // The card ids the deck slots show, "-" for an empty slot.
  std::vector<std::string> DeckIds() const {
    std::vector<std::string> ids;
    for (size_t i = 0; i < deck->equippedCards.size(); ++i) {
      const bool shown = Shown(&deck->equippedCards[i]->gameObject());
      // The two lists run in parallel by slot index. Exactly one of the pair must be active, so
      // both showing and both hidden fail alike.
      EXPECT_NE(shown, Shown(deck->emptySlots[i].get())) << "slot " << i << ": a card or its placeholder";
      ids.push_back(shown ? deck->equippedCards[i]->cardData->id : "-");
    }
    return ids;
  }
  std::vector<std::string> CollectionIds() const {
    std::vector<std::string> ids;
    // There is an item for each weapon card, equipped ones included, so the hidden items have to
    // be skipped to get what the player sees.
    for (const auto& item : deck->cardsInCollection)
      if (Shown(&item->gameObject())) ids.push_back(item->cardData->id);
    return ids;
  }
  // Matches on card data without looking at visibility, and searches the deck slots before the
  // collection.
  UpgradePanelCardUIItem& DeckItemOf(const std::string& id) {
    for (const auto& item : deck->equippedCards)
      if (item->cardData && item->cardData->id == id) return *item;
    for (const auto& item : deck->cardsInCollection)
      if (item->cardData && item->cardData->id == id) return *item;
    // Records the failure but does not stop the test; the first deck item is returned only because
    // a reference must refer to something.
    ADD_FAILURE() << "no item shows " << id;
    return *deck->equippedCards.front();
  }
};

TEST_F(DeckScreenTest, TheDeckShowsCardsBySlotAndTheCollectionTheRestInCardOrder) {
  OpenDeck();
  ASSERT_TRUE(deck->isOpen);
  EXPECT_EQ(deck->cardsInCollection.size(), cards->GetWeaponCardsData().size());
  EXPECT_EQ(DeckIds(), (std::vector<std::string>{"Pebble Popper", "Boomber", "-", "-"}));
  EXPECT_EQ(CollectionIds(), (std::vector<std::string>{"Sizzle Beam", "Dagger Dancer", "Boomerang Bopper",
                                                       "Shove Rocket", "Storm Spitter"}));
  EXPECT_EQ(Text(deck->deckCardCountText), "2/4");
  // Unlocked cards over all cards in the collection, not over all cards in the game. Below, Dagger
  // Dancer is unlocked and Sizzle Beam leaves for the deck, which gives 1/4.
  EXPECT_EQ(Text(deck->collectionCardCountText), "0/5");

  // A card equipped into slot 3 shows there, not in the next free place.
  SetCard("Dagger Dancer", 2, 0);
  // Slots count from 0, so this is the fourth one and slot 2 must stay empty.
  cards->EquipWeapon("Sizzle Beam", 3);
  SetCard("Sizzle Beam", 1, 0);
  deck->SetData();
  EXPECT_EQ(DeckIds(), (std::vector<std::string>{"Pebble Popper", "Boomber", "-", "Sizzle Beam"}));
  EXPECT_EQ(CollectionIds(),
            (std::vector<std::string>{"Dagger Dancer", "Boomerang Bopper", "Shove Rocket", "Storm Spitter"}));
  EXPECT_EQ(Text(deck->deckCardCountText), "3/4");
  EXPECT_EQ(Text(deck->collectionCardCountText), "1/4");
}

TEST_F(DeckScreenTest, ALockedCardShowsTheLevelThatUnlocksItAndAnUnlockedOneItsLevel) {
  SetCard("Boomber", 7, 0);
  OpenDeck();
  UpgradePanelCardUIItem& locked = DeckItemOf("Boomerang Bopper");  // unlocks at level index 5
  EXPECT_TRUE(Shown(locked.lockedContent.get()));
  EXPECT_FALSE(Shown(&locked.levelText->gameObject()));
  EXPECT_FALSE(Shown(&locked.cardPiecesSlider->gameObject()));
  EXPECT_EQ(Text(locked.unlockConditionText), "Level\r\n<size=70>6");
  UpgradePanelCardUIItem& unlocked = DeckItemOf("Boomber");
  EXPECT_FALSE(Shown(unlocked.lockedContent.get()));
  EXPECT_EQ(Text(unlocked.levelText), "Lvl 7");
  EXPECT_EQ(Text(unlocked.weaponNameText), "Boomber");
  EXPECT_EQ(unlocked.weaponImage->sprite, "card_boomber");
}

// The bar's value is pieces over the needed number, capped at 1, while the text keeps the real
// count: 12 of 10 gives 1 and "12/10".
struct PiecesCase {
  int level, pieces, gold;
  float value;
  const char* text;
  bool full;  // green fill with shine
  bool dot;   // can level up now
};

class PiecesBarTest : public DeckScreenTest, public ::testing::WithParamInterface<PiecesCase> {};

// Level 1 -> 2 needs 5 pieces and 5 gold, level 2 -> 3 needs 10 of each. The strip
// and the deck button answer the same question as the deck screen's card.
TEST_P(PiecesBarTest, TheBarTheColoursAndEveryUpgradeDotFollowPiecesAndGold) {
  const PiecesCase& c = GetParam();
  SetCard("Boomber", c.level, c.pieces);
  SetGold(c.gold);
  OpenDeck();
  UpgradePanelCardUIItem& item = DeckItemOf("Boomber");
  EXPECT_FLOAT_EQ(item.cardPiecesSlider->value(), c.value);
  EXPECT_EQ(Text(item.cardPiecesText), c.text);
  // Both ends of the gradient are compared, as the fill image holds only its two end colours.
  const Gradient& expected = c.full ? panels->sliderGreen : panels->sliderOrange;
  EXPECT_EQ(item.sliderBackgroundImage->GradientFrom(), expected.Evaluate(0));
  EXPECT_EQ(item.sliderBackgroundImage->GradientTo(), expected.Evaluate(1));
  EXPECT_EQ(Shown(item.sliderShine.get()), c.full);
  EXPECT_EQ(Shown(item.greenUpgradeNotificationDot.get()), c.dot);

  const MainMenuWeaponItem& strip = *nav->weaponsHandler->weaponItems[1];
  // Compares addresses: the strip must point at the controller's own card entry. It also confirms
  // that index 1 is Boomber before its dot is read.
  ASSERT_EQ(strip.cardData, &Card("Boomber"));
  EXPECT_EQ(Shown(strip.greenUpgradeNotificationDot.get()), c.dot);
  // This dot answers for more than one card, so it equals the case's dot only while no other card
  // can level up.
  EXPECT_EQ(Shown(nav->greenUpgradeNotificationDot.get()), c.dot);
}

// Gold is tried just below and exactly at the price: with 5 pieces, 4 gold leaves the dot off and
// 5 lights it, while the bar is full both times.
INSTANTIATE_TEST_SUITE_P(Deck, PiecesBarTest,
                         ::testing::Values(PiecesCase{1, 3, 100, 0.6f, "3/5", false, false},
                                           PiecesCase{1, 5, 4, 1, "5/5", true, false},
                                           PiecesCase{1, 5, 5, 1, "5/5", true, true},
                                           PiecesCase{2, 9, 100, 0.9f, "9/10", false, false},
                                           PiecesCase{2, 12, 10, 1, "12/10", true, true},
                                           PiecesCase{2, 12, 9, 1, "12/10", true, false}));

TEST_F(DeckScreenTest, AGoldGainLightsTheDotsAtOnceAndCoinsAloneDoNotRefreshThem) {
  SetCard("Pebble Popper", 1, 5);
  SetGold(0);
  const MainMenuWeaponItem& strip = *nav->weaponsHandler->weaponItems[0];
  EXPECT_FALSE(Shown(strip.greenUpgradeNotificationDot.get()));
  EXPECT_FALSE(Shown(nav->greenUpgradeNotificationDot.get()));
  SetGold(5);
  EXPECT_TRUE(Shown(strip.greenUpgradeNotificationDot.get()));
  EXPECT_TRUE(Shown(nav->greenUpgradeNotificationDot.get()));

  // Switched off by hand while the card can still be levelled up, so any refresh would light it
  // again and give itself away.
  nav->greenUpgradeNotificationDot->SetActive(false);
  bank->OverrideAmount(50, CurrencyType::Coin, false);
  EXPECT_FALSE(Shown(nav->greenUpgradeNotificationDot.get())) << "a coin change refreshed the bar";
}

class ReplaceModeTest : public DeckScreenTest {
 protected:
  void SetUp() override {
    // Level 1 unlocks the three cards. Two of them then fill slots 2 and 3 beside the first run's
    // Pebble Popper and Boomber, so the third finds no free slot.
    for (const char* id : {"Sizzle Beam", "Dagger Dancer", "Boomerang Bopper"}) SetCard(id, 1, 0);
    cards->EquipWeapon("Sizzle Beam", 2);
    cards->EquipWeapon("Dagger Dancer", 3);
    OpenDeck();
    OpenPopup("Boomerang Bopper");
    Tap(popup->equipButton.get());
  }
  // Advances the game five frames, then wants every deck card turned. False therefore means that
  // at least one is at rest, not that all are.
  bool Wobbling() {
    for (int frame = 0; frame < 5; ++frame) RunFrames();
    for (const auto& item : deck->equippedCards)
      if (item->transform().localRotation() == Quat::Identity()) return false;
    return true;
  }
};

TEST_F(ReplaceModeTest, EquippingIntoAFullDeckReplacesTheTappedSlotsCard) {
  ASSERT_TRUE(deck->InReplaceMode());
  EXPECT_FALSE(popup->isOpen) << "the popup hands over to the deck screen";
  EXPECT_FALSE(Shown(deck->collectionGridTransform.get()));
  EXPECT_FALSE(Shown(deck->collectionTitleGO.get()));
  EXPECT_EQ(deck->equippingCardItem->cardData, &Card("Boomerang Bopper"));
  EXPECT_EQ(deck->equippingCardItem->button->onClick.listenerCount(), 0u)
      << "the incoming card is not tappable";
  EXPECT_TRUE(Wobbling());

  Tap(deck->equippedCards[2]->button.get());
  EXPECT_FALSE(deck->InReplaceMode());
  EXPECT_EQ(DeckIds(),
            (std::vector<std::string>{"Pebble Popper", "Boomber", "Boomerang Bopper", "Dagger Dancer"}));
  EXPECT_EQ(CollectionIds().front(), "Sizzle Beam");
  EXPECT_EQ(Text(deck->collectionCardCountText), "1/3");
  // Checked for each card before another frame runs, since a false from Wobbling alone would let
  // some cards stay tilted.
  for (const auto& item : deck->equippedCards) EXPECT_EQ(item->transform().localRotation(), Quat::Identity());
  EXPECT_FALSE(Wobbling());

  // Taps open the popup again rather than replacing.
  Tap(deck->equippedCards[0]->button.get());
  EXPECT_TRUE(popup->isOpen);
  EXPECT_EQ(Card("Pebble Popper").equippedPosition, 0);
}

TEST_F(ReplaceModeTest, CancelReturnsToTheUnchangedDeck) {
  Tap(deck->cancelButton.get());
  EXPECT_FALSE(deck->InReplaceMode());
  EXPECT_TRUE(Shown(deck->collectionGridTransform.get()));
  EXPECT_EQ(DeckIds(),
            (std::vector<std::string>{"Pebble Popper", "Boomber", "Sizzle Beam", "Dagger Dancer"}));
  EXPECT_FALSE(Card("Boomerang Bopper").isEquipped);
  EXPECT_FALSE(Wobbling());
}

TEST_F(ReplaceModeTest, AReplaceOfACardNoLongerInTheDeckDoesNothing) {
  // The reference stays usable after the unequip, which changes the card's state and not its place
  // in the controller.
  const CardData& gone = Card("Sizzle Beam");
  cards->UnequipWeapon("Sizzle Beam");
  deck->EquipAndReplace(gone);
  // Slot 2 is free by now, yet the incoming card is not put there and the mode stays on.
  EXPECT_TRUE(deck->InReplaceMode());
  EXPECT_FALSE(Card("Boomerang Bopper").isEquipped);
}

}  // namespace
}  // namespace pg
