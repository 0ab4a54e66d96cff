/*
 * Checks which single purchase the menu planner picks for given card levels, unused pieces, wall
 * price and gold. The fixture builds three cards and a card controller once, and a table of cases
 * then rewrites the cards' state before each call to PlanNextPurchase. Because that controller is
 * shared, each case has to reset every card first.
 */
#include "sim/menu_planner.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/progression/card_controller.h"
#include "game/progression/progression_fixture.h"

namespace pg {
namespace {

// Two equipped cards A and B and an unequipped C, all at level 1 with no pieces.
class MenuPlannerTest : public test::ProgressionFixture {
 protected:
  // The holder gets its cards before it starts, and the card controller starts after it.
  CardController& StartCards() {
    for (const char* id : {"A", "B", "C"}) {
      WeaponDataSO& data = weaponData_.emplace_back();
      data.id = id;
      data.startingLevel = 1;
      data.unlockAtLevel = 99;
      holder_.weaponDataObjects.push_back(&data);
    }
    Start(holder_);
    CardController& cards = Start(AddController<CardController>("CardController"));
    cards.UnequipWeapon("C");
    cards.EquipWeapon("A", 0);
    cards.EquipWeapon("B", 1);
    return cards;
  }

 private:
  // A deque, because the holder keeps pointers to the elements and emplace_back here never moves
  // them.
  std::deque<WeaponDataSO> weaponData_;
  SOHolder& holder_ = AddController<SOHolder>("SOHolder");
};

TEST_F(MenuPlannerTest, BuysTheCheapestAffordableCardLevelUpElseTheWallElseNothing) {
  CardController& cards = StartCards();
  struct Card {
    const char* id;
    int level, unusedPieces;
  };
  struct Case {
    const char* what;
    std::vector<Card> cards;
    int wallPrice, gold;
    std::optional<MenuPurchase::Kind> kind;
    // Stays null when the wall or nothing is bought; the comparison below reads null as an empty
    // id.
    const char* cardId = nullptr;
    int price = 0;
  };
  using K = MenuPurchase::Kind;
  // Card A at level 2 can be levelled with 10 pieces but not with 9, where the wall at 15 is
  // bought instead.
  const Case cases[] = {
      {"no pieces: the wall", {}, 15, 20, K::WallUpgrade, nullptr, 15},
      {"gold short of the wall", {}, 15, 14, std::nullopt},
      // gold(3) = 10 and gold(2) = 5: the cheaper one, even when the wall is cheaper still
      {"cheapest card first", {{"A", 2, 10}, {"B", 1, 5}}, 3, 30, K::CardLevelUp, "B", 5},
      {"pieces short: the wall", {{"A", 2, 9}}, 15, 30, K::WallUpgrade, nullptr, 15},
      {"unequipped cards are not levelled", {{"C", 1, 50}}, 99, 30, std::nullopt},
      {"a dear card gives way to an affordable wall", {{"A", 5, 30}}, 15, 16, K::WallUpgrade, nullptr, 15},
  };
  for (const Case& c : cases) {
    for (const char* id : {"A", "B", "C"}) cards.UpdateWeaponCardData(id, 1, 0, 0);
    for (const Card& card : c.cards) cards.UpdateWeaponCardData(card.id, card.level, card.unusedPieces, card.unusedPieces);
    const std::optional<MenuPurchase> buy = PlanNextPurchase(cards, c.wallPrice, c.gold);
    // Ends the test on a mismatch, so `c.kind` holds a value wherever it is dereferenced below.
    ASSERT_EQ(buy.has_value(), c.kind.has_value()) << c.what;
    if (!buy) continue;
    EXPECT_EQ(buy->kind, *c.kind) << c.what;
    EXPECT_EQ(buy->price, c.price) << c.what;
    EXPECT_EQ(buy->card ? buy->card->id : std::string(), c.cardId ? std::string(c.cardId) : std::string()) << c.what;
  }
}

}  // namespace
}  // namespace pg
