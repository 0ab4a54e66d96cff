/*
 * Runs the card controller against a real save controller and checks loading, the four deck slots,
 * unlocking, upgrades and the two ways of handing out pieces. The order of calls matters:
 * SetWeapons fills and starts the SOHolder, SetSavedCards puts an earlier run's cards in the save,
 * and StartCards comes last so that the controller finds both when it initialises. After that the
 * tests drive the controller directly and read cards back by id. They also watch the pending save,
 * the stored cards and a counter of change events.
 */
#include "game/progression/card_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "progression_fixture.h"

namespace pg {
namespace {

using SavedCard = SavedDataController::Card;

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace. So the unnamed namespace is closed before this function and reopened after it. A
// failed handout comparison then prints entries such as "W1 x2".
void PrintTo(const HandedPieces& p, std::ostream* os) { *os << p.id << " x" << p.amount; }

namespace {

class CardTest : public test::ProgressionFixture {
 protected:
  // By default a weapon starts locked and unlocks at level 99, a level that no test here asks for.
  struct WeaponSpec {
    std::string id;
    int startingLevel = 0;
    int unlockAtLevel = 99;
  };

  // Call this before StartCards, since it also starts the holder. A test that skips it runs
  // without any initialised weapon data.
  void SetWeapons(const std::vector<WeaponSpec>& specs) {
    for (const WeaponSpec& s : specs) {
      WeaponDataSO& data = weaponData_.emplace_back();
      data.id = s.id;
      data.startingLevel = s.startingLevel;
      data.unlockAtLevel = s.unlockAtLevel;
      // The holder gets a raw pointer to the entry, so the entry must not move when later ones are
      // added.
      holder_.weaponDataObjects.push_back(&data);
    }
    Start(holder_);
  }
  // Cards as an earlier run left them in the save.
  void SetSavedCards(const std::vector<SavedCard>& cards) {
    // The pause makes the write happen at once. Otherwise it could still be waiting when
    // StartCards loads the cards.
    WhilePaused([&] { saves->SaveCards(cards); });
  }
  // Unlocked, unequipped cards with these totals (and no spendable pieces).
  void SetUnlockedCards(const std::vector<int>& levels, const std::vector<int>& totals = {}) {
    std::vector<WeaponSpec> specs;
    std::vector<SavedCard> saved;
    // Card i is named W0, W1 and so on. A level of 0 gives a locked card in spite of the helper's
    // name. If totals is not empty it needs an entry for each level, because it is indexed
    // alongside.
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string id = "W" + std::to_string(i);
      specs.push_back({id, 0, 99});
      saved.push_back({id, levels[i], totals.empty() ? 0 : totals[i], 0, false, -1});
    }
    // One locked card comes last in the list, ready for UnlockCardFromLevel(7).
    specs.push_back({"New", 0, 7});
    saved.push_back({"New", 0, 0, 0, false, -1});
    SetWeapons(specs);
    SetSavedCards(saved);
  }
  CardController& StartCards() {
    cards_ = &Start(AddController<CardController>("CardController"));
    // Subscribing after Start keeps events raised while loading out of the count, so changes
    // begins at 0 for the test's own calls.
    cards_->onAnyCardDataChange.Subscribe([this] { ++changes; });
    return *cards_;
  }
  // Needs StartCards first, because cards_ is null until then. An unknown id fails the test but
  // still returns a reference, to a static blank card, so the remaining checks can run without
  // reading through a null pointer.
  const CardData& Card(const std::string& id) const {
    const CardData* card = cards_->GetWeaponCardData(id);
    EXPECT_NE(card, nullptr) << id;
    static const CardData kNone("", 0);
    return card ? *card : kNone;
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const CardData& c : cards_->GetWeaponCardsData()) ids.push_back(c.id);
    return ids;
  }

  int changes = 0;

 private:
  // A deque keeps its elements in place on emplace_back, where a vector could reallocate and leave
  // the holder's pointers dangling.
  std::deque<WeaponDataSO> weaponData_;
  // Created inactive for each test, but initialised only through SetWeapons.
  SOHolder& holder_ = AddController<SOHolder>("SOHolder");
  CardController* cards_ = nullptr;
};

// The save is empty here, so the cards follow the order of the weapon data. "A" is listed first
// and also starts at level 1 yet stays out of the deck, which shows that the two starters are not
// simply the first unlocked weapons.
TEST_F(CardTest, FirstRunMakesACardPerWeaponAndEquipsTheTwoStartersWithoutWriting) {
  SetWeapons({{"A", 1}, {"Pebble Popper", 1}, {"Boomber", 1}, {"B", 0}});
  CardController& cards = StartCards();

  EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "Pebble Popper", "Boomber", "B"}));
  EXPECT_EQ(Card("Pebble Popper").equippedPosition, 0);
  EXPECT_EQ(Card("Boomber").equippedPosition, 1);
  EXPECT_FALSE(Card("A").isEquipped);
  EXPECT_EQ(Card("A").equippedPosition, -1);
  EXPECT_EQ(Card("B").level, 0);
  EXPECT_EQ(cards.GetNumberOfUnlockedWeapons(), 3);
  EXPECT_FALSE(saves->HasPendingSave("SaveCards"));
}

// A card whose weapon was removed must not hide a new weapon's card (the list is
// one short of nothing) nor count in the median.
TEST_F(CardTest, ALaterRunDropsCardsOfRemovedWeaponsAndAddsLockedCardsForNewOnes) {
  SetWeapons({{"A", 1}, {"Pebble Popper", 1}, {"Boomber", 1}, {"B", 0}});
  // Four saved cards meet four weapons, so comparing the counts would find no difference. The
  // cards have to be matched by id for "Removed" to go and "B" to come in.
  SetSavedCards({{"A", 2, 5, 1, false, -1},
                 {"Removed", 9, 80, 0, true, 2},
                 {"Pebble Popper", 2, 10, 3, true, 0},
                 {"Boomber", 4, 35, 0, true, 1}});
  ScopedLogCapture capture;
  CardController& cards = StartCards();

  EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "Pebble Popper", "Boomber", "B"}));
  EXPECT_TRUE(capture.sink().Contains("Removed"));
  EXPECT_EQ(Card("B").level, 0);
  EXPECT_EQ(Card("Pebble Popper").unusedPieces, 3);
  EXPECT_EQ(Card("Boomber").totalPieces, 35);
  EXPECT_EQ(Card("Boomber").equippedPosition, 1);
  // The average is in fact a median: the mean of 2, 2 and 4 would be about 2.67. With the removed
  // card's 9 the median would be (2 + 4) / 2 = 3.
  EXPECT_FLOAT_EQ(cards.GetUnlockedCardsAverageLevel(), 2.0f);  // 2, 2, 4 - not 2, 2, 4, 9
  // "Removed" was saved in slot 2, so a deck of three equipped cards loads as two.
  EXPECT_EQ(cards.GetEquippedCards().size(), 2u);
}

TEST_F(CardTest, WithoutWeaponDataTheSavedCardsAreKeptRatherThanLost) {
  SetSavedCards({{"A", 3, 20, 0, true, 0}});
  StartCards();  // no SOHolder initialised: nothing to judge the cards against
  EXPECT_EQ(Ids(), (std::vector<std::string>{"A"}));
}

struct SavedSlotCase {
  const char* name;
  std::vector<SavedCard> saved;
  std::vector<int> positions;  // of A, B, C after the load; -1 = not equipped
};

class SavedSlotTest : public CardTest, public ::testing::WithParamInterface<SavedSlotCase> {};

// A save may name a slot outside the deck or one slot twice; the deck screen
// indexes its slots by position, so the later card leaves the deck, keeping its
// level and pieces.
TEST_P(SavedSlotTest, SavedSlotsOutsideTheDeckOrTakenTwiceLeaveTheLaterCardUnequipped) {
  SetWeapons({{"A", 1}, {"B", 1}, {"C", 1}});
  SetSavedCards(GetParam().saved);
  ScopedLogCapture capture;
  CardController& cards = StartCards();
  std::vector<int> positions;
  for (const char* id : {"A", "B", "C"}) {
    const CardData& card = Card(id);
    positions.push_back(card.isEquipped ? card.equippedPosition : -1);
    // The two fields must agree. A card left out of the deck may not keep the slot number from its
    // save, even when it was saved as unequipped with a slot.
    EXPECT_EQ(card.isEquipped, card.equippedPosition >= 0) << id;
    EXPECT_EQ(card.level, 3) << id;
    EXPECT_EQ(card.unusedPieces, 4) << id;
  }
  EXPECT_EQ(positions, GetParam().positions);
  // The deck list is checked against the cards' own fields, so a card dropped from its slot must
  // not linger in GetEquippedCards.
  EXPECT_EQ(
      cards.GetEquippedCards().size(),
      static_cast<size_t>(std::count_if(positions.begin(), positions.end(), [](int p) { return p >= 0; })));
}

// Valid slots run from 0 to 3, so 4 is the first one outside. In TwoInOneSlot, A keeps slot 2
// while B and C leave the deck instead of moving to the free slots. In UnequippedWithASlot, A
// names slot 1 without being equipped and so does not block B from it.
INSTANTIATE_TEST_SUITE_P(
    Load, SavedSlotTest,
    ::testing::Values(
        SavedSlotCase{"Valid",
                      {{"A", 3, 9, 4, true, 0}, {"B", 3, 9, 4, true, 3}, {"C", 3, 9, 4, false, -1}},
                      {0, 3, -1}},
        SavedSlotCase{"BeyondTheDeck",
                      {{"A", 3, 9, 4, true, 4}, {"B", 3, 9, 4, true, 1}, {"C", 3, 9, 4, true, 99}},
                      {-1, 1, -1}},
        SavedSlotCase{"Negative",
                      {{"A", 3, 9, 4, true, -1}, {"B", 3, 9, 4, true, 0}, {"C", 3, 9, 4, false, -1}},
                      {-1, 0, -1}},
        SavedSlotCase{"TwoInOneSlot",
                      {{"A", 3, 9, 4, true, 2}, {"B", 3, 9, 4, true, 2}, {"C", 3, 9, 4, true, 2}},
                      {2, -1, -1}},
        SavedSlotCase{"UnequippedWithASlot",
                      {{"A", 3, 9, 4, false, 1}, {"B", 3, 9, 4, true, 1}, {"C", 3, 9, 4, false, 0}},
                      {-1, 1, -1}}),
    [](const ::testing::TestParamInfo<SavedSlotCase>& info) { return std::string(info.param.name); });

TEST_F(CardTest, TheDeckIsFullExactlyWhenEverySlotHoldsACard) {
  SetWeapons({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
  CardController& cards = StartCards();
  EXPECT_FALSE(cards.IsDeckFull());
  // All three ask for slot 0. A gets it, and B and C are moved on to slots 1 and 2.
  for (const char* id : {"A", "B", "C"}) cards.EquipWeapon(id, 0);
  EXPECT_FALSE(cards.IsDeckFull()) << "three cards";
  cards.UnequipWeapon("B");
  // Slots 0, 2 and 3 are now taken. A check of the last slot alone would call this deck full.
  cards.EquipWeapon("D", 3);
  EXPECT_FALSE(cards.IsDeckFull()) << "slot 1 is free";
  cards.EquipWeapon("E", 1);
  EXPECT_TRUE(cards.IsDeckFull());
  EXPECT_EQ(cards.GetCardInSlot(1)->id, "E");
  // Slot 4 is one past the deck and yields null, just as a lookup without a card should.
  EXPECT_EQ(cards.GetCardInSlot(4), nullptr);
}

// The expected total is the sum of the piece costs up to the level joined at: 5 + 5 + 10 + 15 = 35
// for level 4, 5 + 5 = 10 for level 2 and 5 for level 1.
struct UnlockCase {
  std::vector<int> levels;  // of the other cards
  int level, totalPieces;
};

class CardUnlockTest : public CardTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(CardUnlockTest, TheUnlockedCardJoinsAtTheMedianRoundedHalfToEvenAtLeastLevelOneAndOnlyOnce) {
  SetUnlockedCards(GetParam().levels);
  CardController& cards = StartCards();
  EXPECT_EQ(cards.UnlockCardFromLevel(6), nullptr);  // no weapon unlocks there

  const CardData* card = cards.UnlockCardFromLevel(7);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->id, "New");
  EXPECT_EQ(card->level, GetParam().level);
  EXPECT_EQ(card->totalPieces, GetParam().totalPieces);
  // The pieces credited for the starting level count as already spent, so the new card has none
  // left for an upgrade.
  EXPECT_EQ(card->unusedPieces, 0);
  EXPECT_TRUE(card->isEquipped);
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(saves->HasPendingSave("SaveCards"));
  // The next menu entry on the same level finds the card unlocked.
  EXPECT_EQ(cards.UnlockCardFromLevel(7), nullptr);
}

// In the third case the middle value is 4, while a mean of 4.67 would round to 5. Locked cards
// stay out of the median: with the new card's own 0 counted, the first case would give 3 instead
// of 3.5.
INSTANTIATE_TEST_SUITE_P(Medians, CardUnlockTest,
                         ::testing::Values(UnlockCase{{3, 3, 4, 6}, 4, 35},  // 3.5 goes to the even 4
                                           UnlockCase{{2, 3}, 2, 10},        // 2.5 goes to the even 2
                                           UnlockCase{{1, 4, 9}, 4, 35},
                                           UnlockCase{{0}, 1, 5}));  // none unlocked: level 1, not 0

TEST_F(CardTest, OfTwoWeaponsUnlockingAtOneLevelTheLaterOneUnlocks) {
  SetWeapons({{"A", 1, 99}, {"First", 0, 4}, {"Second", 0, 4}});
  CardController& cards = StartCards();
  const CardData* card = cards.UnlockCardFromLevel(4);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->id, "Second");
  // "First" is still locked, yet nothing more unlocks. The lookup settles on the last weapon with
  // this unlock level, and that card is already unlocked.
  EXPECT_EQ(cards.UnlockCardFromLevel(4), nullptr);
  EXPECT_EQ(Card("First").level, 0);
}

struct SlotCase {
  std::vector<int> taken;  // slots of the equipped cards
  int slot;                // where the unlocked card goes; -1 none
};

class CardSlotTest : public CardTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(CardSlotTest, AnUnlockedCardTakesTheFirstFreeSlotNeverATakenOne) {
  std::vector<WeaponSpec> specs;
  std::vector<SavedCard> saved;
  for (size_t i = 0; i < GetParam().taken.size(); ++i) {
    const std::string id = "W" + std::to_string(i);
    specs.push_back({id, 1, 99});
    saved.push_back({id, 1, 5, 0, true, GetParam().taken[i]});
  }
  specs.push_back({"New", 0, 3});
  saved.push_back({"New", 0, 0, 0, false, -1});
  SetWeapons(specs);
  SetSavedCards(saved);
  CardController& cards = StartCards();

  // The unlock must succeed even when the deck is full. The card is then left unequipped at
  // position -1.
  ASSERT_NE(cards.UnlockCardFromLevel(3), nullptr);
  EXPECT_EQ(Card("New").isEquipped, GetParam().slot >= 0);
  EXPECT_EQ(Card("New").equippedPosition, GetParam().slot);
}

// Slots {0, 2} show why the number of equipped cards cannot serve as the next slot: it would be 2,
// which is taken, while the first gap is 1. In {3, 1, 0} the order of the cards must not matter
// either.
INSTANTIATE_TEST_SUITE_P(Decks, CardSlotTest,
                         ::testing::Values(SlotCase{{}, 0}, SlotCase{{0, 1, 2}, 3}, SlotCase{{0, 2}, 1},
                                           SlotCase{{3, 1, 0}, 2}, SlotCase{{0, 1, 2, 3}, -1}));

TEST_F(CardTest, EquipMovesOffATakenSlotAndWithAFullDeckRefuses) {
  SetWeapons({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
  CardController& cards = StartCards();
  cards.EquipWeapon("A", 0);
  cards.EquipWeapon("B", 0);  // slot 0 is A's
  EXPECT_EQ(Card("A").equippedPosition, 0);
  EXPECT_EQ(Card("B").equippedPosition, 1);
  cards.EquipWeapon("A", 3);  // a card may move to a free slot
  EXPECT_EQ(Card("A").equippedPosition, 3);
  // Slot 7 lies outside the deck, so C goes to the first free slot. That is 0, because A has just
  // moved to 3.
  cards.EquipWeapon("C", 7);
  EXPECT_EQ(Card("C").equippedPosition, 0);
  // The deck screen's replace: out, then in at the freed place.
  cards.EquipWeapon("D", 2);
  // Equipping does not push another card out, and by now A, B, C and D fill all four slots.
  // Without this step E would be refused.
  cards.UnequipWeapon("B");
  cards.EquipWeapon("E", 1);
  EXPECT_EQ(Card("E").equippedPosition, 1);
  EXPECT_FALSE(Card("B").isEquipped);
  EXPECT_EQ(Card("B").equippedPosition, -1);

  ScopedLogCapture capture;
  // A refused equip must raise no change event, so the counter is compared with its value just
  // before the call.
  const int before = changes;
  cards.EquipWeapon("B", 1);  // all four slots taken
  EXPECT_FALSE(Card("B").isEquipped);
  EXPECT_EQ(changes, before);
  EXPECT_TRUE(capture.sink().Contains("No free deck slot"));
}

TEST_F(CardTest, AnUpgradeSpendsTheNextLevelsPiecesAndTheLiveListIsWritten) {
  SetWeapons({{"A", 1}, {"B", 1}});
  CardController& cards = StartCards();
  // The numbers are level, total pieces and unused pieces. The upgrade from level 2 to 3 costs 10
  // of the 12 unused pieces and leaves the total at 30.
  cards.UpdateWeaponCardData("A", 2, 30, 12);
  cards.UpgradeWeapon(Card("A"));
  EXPECT_EQ(Card("A").level, 3);
  EXPECT_EQ(Card("A").unusedPieces, 2);  // pieces(3) = 10
  EXPECT_EQ(Card("A").totalPieces, 30);
  // One event comes from the direct update and one from the upgrade.
  EXPECT_EQ(changes, 2);

  cards.EquipWeapon("B", 0);
  EXPECT_TRUE(saves->HasPendingSave("SaveCards"));
  // The write is debounced, so the stored cards can be compared only after it has gone through.
  FinishPendingWrites();
  EXPECT_EQ(StoredCards(), SavedDataController::Cards::From(cards.GetWeaponCardsData()));
  EXPECT_EQ(StoredCards().weaponCards[0], (SavedCard{"A", 3, 30, 2, false, -1}));
}

TEST_F(CardTest, RequirementsAndTheCheapestPossibleUpgrade) {
  SetWeapons({{"A", 1}, {"B", 1}, {"C", 0}});
  CardController& cards = StartCards();
  struct Case {
    int level, pieces, gold;
  };
  // The argument is the level to be reached. From level 2 on the listed costs equal 5 x (level -
  // 1), for example 5 x 9 = 45 at level 10, while level 1 costs 5 and not 0.
  for (Case c : {Case{1, 5, 5}, {2, 5, 5}, {3, 10, 10}, {4, 15, 15}, {10, 45, 45}}) {
    EXPECT_EQ(cards.GetRequiredPiecesForUpgrade(c.level), c.pieces) << c.level;
    EXPECT_EQ(cards.GetRequiredGoldForUpgrade(c.level), c.gold) << c.level;
  }

  // Starting from -1 shows that a call without a result sets gold to 0 and does not leave it
  // alone.
  int gold = -1;
  // Level 2 needs 5 pieces, so 4 unused ones fall just short.
  cards.UpdateWeaponCardData("A", 1, 5, 4);
  cards.UpdateWeaponCardData("C", 0, 50, 50);  // locked cards never qualify
  EXPECT_FALSE(cards.CanUpgradeAny(gold));
  EXPECT_EQ(gold, 0);
  cards.UpdateWeaponCardData("B", 3, 40, 15);
  EXPECT_TRUE(cards.CanUpgradeAny(gold));
  EXPECT_EQ(gold, 15);
  cards.UpdateWeaponCardData("A", 1, 5, 5);
  EXPECT_TRUE(cards.CanUpgradeAny(gold));
  EXPECT_EQ(gold, 5);  // gold(2) = 5 is below gold(4) = 15
}

TEST_F(CardTest, TheEvenHandoutGivesEachPieceToTheCardWithFewestPiecesEarliestOnTies) {
  SetUnlockedCards({1, 1, 1, 0}, {10, 3, 3, 0});
  CardController& cards = StartCards();
  // The totals start at 10, 3 and 3. W1 wins the tie and goes to 4, W2 follows to 4, then both go
  // to 5, which makes two pieces each. Pieces handed out raise both the total and the unused
  // count.
  EXPECT_EQ(cards.DistributeWeaponCardsEqually(4, 5), (PieceHandout{{"W1", 2}, {"W2", 2}}));
  EXPECT_EQ(Card("W1").totalPieces, 5);
  EXPECT_EQ(Card("W2").unusedPieces, 2);
  EXPECT_EQ(Card("W3").totalPieces, 0);  // locked
  // Capped at one card: every piece follows the first one.
  EXPECT_EQ(cards.DistributeWeaponCardsEqually(3, 1), (PieceHandout{{"W1", 3}}));
}

// Two candidates with 0 and 10 pieces weigh 11^1.2 and 1. The piece goes to the
// first card whose running share reaches the draw, compared in single precision.
TEST_F(CardTest, TheWeightedHandoutComparesTheDrawInFloatAndFavoursTheCardWithFewestPieces) {
  SetUnlockedCards({1, 1}, {0, 10});
  CardController& cards = StartCards();
  // The base is the gap to the largest total plus one: 10 - 0 + 1 = 11 for W0 and 10 - 10 + 1 = 1
  // for W1.
  const float heavy = std::pow(11.0f, 1.2f);
  const float share = heavy / (heavy + 1.0f);  // about 0.95
  // Neighbouring floats near 0.95 lie about 6e-8 apart, so adding 1e-9 is lost when the draw
  // becomes a float. Compared as a double, this draw would pass W0's share and pick W1.
  const double aboveInDoubleOnly = static_cast<double>(share) + 1e-9;
  ASSERT_EQ(static_cast<float>(aboveInDoubleOnly), share);
  struct Case {
    double draw;
    const char* id;
  };
  const Case cases[] = {{0.0, "W0"},
                        {share, "W0"},
                        {aboveInDoubleOnly, "W0"},
                        {std::nextafter(share, 1.0f), "W1"},
                        {0.999999999, "W1"}};  // 1.0f as a float: the last candidate
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    // The previous draw gave one card a piece and so shifted the weights. Both cards are put back
    // before each case.
    cards.UpdateWeaponCardData("W0", 1, 0, 0);
    cards.UpdateWeaponCardData("W1", 1, 10, 0);
    EXPECT_EQ(cards.DistributeWeaponCardsBasedOnWeight(1, 2, [&] { return c.draw; }),
              (PieceHandout{{c.id, 1}}));
  }
}

TEST_F(CardTest, TheWeightedHandoutRecomputesAfterEachPieceAndKeepsToItsCap) {
  SetUnlockedCards({1, 1, 1}, {0, 0, 0});
  CardController& cards = StartCards();
  // Thirds pick the second card at 0.5; with its piece it weighs least, so 0.4
  // then reaches the first card's share (0.41) and 0.7 the third's.
  std::vector<double> draws{0.5, 0.4, 0.7};
  size_t next = 0;
  // For the third piece W0 and W1 have one piece each and weigh 1, while W2 weighs 2^1.2, about
  // 2.3. W2's share therefore begins near 2 / 4.3 = 0.47, and 0.7 falls inside it.
  EXPECT_EQ(cards.DistributeWeaponCardsBasedOnWeight(3, 3, [&] { return draws[next++]; }),
            (PieceHandout{{"W1", 1}, {"W0", 1}, {"W2", 1}}));
  next = 0;
  // Each card now has one piece, so the weights are equal again and 0.9 lands in the last third.
  // With a cap of one card the later pieces stay with W2, although a draw of 0.0 would otherwise
  // pick W0.
  draws = {0.9, 0.0, 0.0};
  EXPECT_EQ(cards.DistributeWeaponCardsBasedOnWeight(3, 1, [&] { return draws[next++]; }),
            (PieceHandout{{"W2", 3}}));
}

TEST_F(CardTest, HandoutsOfNoPiecesChangeNothingAndWithoutUnlockedCardsGiveNothing) {
  SetUnlockedCards({0, 0});
  CardController& cards = StartCards();
  // Any write left from starting up is finished first, so that a pending save seen later can come
  // only from the handouts.
  FinishPendingWrites();
  for (int amount : {0, -3}) {
    EXPECT_TRUE(cards.DistributeWeaponCardsEqually(amount, 3).empty());
    EXPECT_TRUE(cards.DistributeWeaponCardsBasedOnWeight(amount, 3).empty());
  }
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(saves->HasPendingSave("SaveCards"));
  EXPECT_TRUE(cards.DistributeWeaponCardsBasedOnWeight(5, 3).empty());
  EXPECT_EQ(changes, 1);  // a positive amount still saves and tells the screens
}

TEST_F(CardTest, TheDebugWeaponIsTheWholeDeck) {
  SetWeapons({{"Pebble Popper", 1}, {"Boomber", 1}, {"Sizzle Beam", 0}});
  CardController& cards = AddController<CardController>("CardController");
  // The id is set between adding and starting the controller, so StartCards is not used and Card
  // and Ids are not available in this test.
  cards.debugWeaponID = "Sizzle Beam";
  Start(cards);
  const std::vector<const CardData*> deck = cards.GetEquippedCards();
  ASSERT_EQ(deck.size(), 1u);
  // The debug weapon makes up the deck even though its card is locked at level 0.
  EXPECT_EQ(deck[0]->id, "Sizzle Beam");
  // An id without a card falls back to the real deck, here the two starters. The field takes
  // effect on the next call, without a restart.
  cards.debugWeaponID = "Nothing";
  EXPECT_EQ(cards.GetEquippedCards().size(), 2u);
}

}  // namespace
}  // namespace pg
