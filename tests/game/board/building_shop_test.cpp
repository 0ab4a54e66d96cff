/*
 * Checks the shop's offers and coin handling: weighted draws, scripted tutorial offers, the
 * guarantee for a battle's first offer, reroll prices, refunds and purchases. A test sets
 * equipment, tutorial flags or the level first, then calls the shop controller directly and reads
 * the result from its offers, the bank and the panel labels. Offers carry a slot index, which
 * matters because a purchase shortens the offer list while the remaining offers keep their slots.
 * The purse starts at 100 coins, so expected balances are written as absolute numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/board_fixture.h"

namespace pg {
namespace {

using Enums::Location;

class BuildingShopTest : public test::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    bank->OverrideAmount(100, CurrencyType::Coin, false);
  }
  void BuildTutorialBoard() { board->InstantiateBoard(Layout("board_tutorial")); }
  // Indexes by slotIndex rather than list position, so a slot without a building stays "" and the
  // others do not shift. Slot indices must lie in 0 to 2.
  std::vector<std::string> OfferIds() const {
    std::vector<std::string> ids(3);
    for (const auto& offer : shop->currentBuildings)
      if (offer.building) ids[static_cast<size_t>(offer.slotIndex)] = offer.building->ID;
    return ids;
  }
  static bool IsWeapon(const Building* b) { return dynamic_cast<const Weapon*>(b) != nullptr; }
  static bool IsWeaponPipe(const Building* b) {
    auto* p = dynamic_cast<const Pipe*>(b);
    return p && p->pipeType == PipeType::Weapon;
  }
  // Returns the template's own component, not a spawned copy, so results can be compared by
  // pointer with the shop's picks. Weapons are tried before pipes. An unknown id gives null, which
  // the first-offer table reads as "any weapon", so ids used there must exist.
  const Building* Template(std::string_view id) {
    if (const WeaponTemplate* w = prefabs->GetWeaponById(id)) return w->object->GetComponent<Building>();
    for (auto& [type, list] : prefabs->pipes)
      for (const PipeTemplate* p : list)
        if (p->info->ID == id) return p->object->GetComponent<Building>();
    return nullptr;
  }
  void CompleteTutorials(std::initializer_list<std::string_view> ids) {
    for (auto id : ids) tutorials->completedTutorials.emplace_back(id);
  }
};

TEST_F(BuildingShopTest, WeightedPicksOverManyRolls) {
  Equip({"Pebble Popper", "Boomber", "Sizzle Beam", "Dagger Dancer"});
  GameRandom().Seed(20240611);
  // At p = 0.6 the standard error over 100000 rolls is about 0.0015, so the 0.005 tolerance leaves
  // roughly three standard errors. Fewer rolls would need a wider tolerance.
  constexpr int kRolls = 100000;
  int firstIsWeapon = 0, noWeapon = 0, allWeapons = 0;
  for (int i = 0; i < kRolls; ++i) {
    std::vector<const Building*> picks = shop->GenerateWeightedSelection(3);
    if (!picks.empty() && IsWeapon(picks[0])) ++firstIsWeapon;
    if (std::none_of(picks.begin(), picks.end(), IsWeapon)) ++noWeapon;
    if (picks.size() == 3 && std::all_of(picks.begin(), picks.end(), IsWeapon)) ++allWeapons;
    // Sorting by address puts equal pointers side by side for adjacent_find. It must follow the
    // counts above, because picks[0] has to be the first one drawn.
    std::sort(picks.begin(), picks.end());
    ASSERT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end()) << "a template twice in one roll";
  }
  EXPECT_NEAR(firstIsWeapon / double(kRolls), 0.6, 0.005);
  // 0.064 is 0.4 cubed: the weapon chance stays at 0.6 for as long as no weapon has been drawn.
  EXPECT_NEAR(noWeapon / double(kRolls), 0.064, 0.005);
  // Each weapon drawn lowers the chance of the next by 0.2, giving 0.6, then 0.4, then 0.2, or
  // 0.048 in all.
  EXPECT_NEAR(allWeapons / double(kRolls), 0.6 * 0.4 * 0.2, 0.005);
}

TEST_F(BuildingShopTest, ARollThatRunsOutOfTemplatesStillFillsEverySlot) {
  // Two equipped weapons: a roll that draws three weapons runs out (p = 0.048).
  Equip({"Pebble Popper", "Boomber"});
  tutorials->skipTutorials = false;
  // With both tutorials complete, the offer is Pebble Popper, Boomber and a random normal pipe, so
  // the slots can be checked the same way on every roll.
  CompleteTutorials({TutorialController::kLearnBasics, TutorialController::kFirstMerge});
  BuildTutorialBoard();
  GameRandom().Seed(7);
  // The chance that 300 rolls never run out is 0.952 to the 300th power, under one in a million,
  // so the log check below does not hinge on one lucky seed.
  for (int roll = 0; roll < 300; ++roll) {
    shop->OfferThreeBuildings();
    std::vector<std::string> ids = OfferIds();
    ASSERT_EQ(shop->currentBuildings.size(), 3u) << "roll " << roll;
    EXPECT_EQ(ids[0], "Pebble Popper");
    EXPECT_EQ(ids[1], "Boomber");
    EXPECT_TRUE(ids[2].ends_with("_Normal")) << ids[2];
    RunFrames();
  }
  EXPECT_TRUE(log.sink().Contains(
      "GenerateWeightedSelection: ran out of unique prefabs after filling 2 slots (requested 3)."));
}

TEST_F(BuildingShopTest, TutorialOffersKeepTheirSlots) {
  tutorials->skipTutorials = false;
  BuildTutorialBoard();  // water exit Right
  // The steps share one shop and depend on their order: completed ids are added just before that
  // step's offer and stay completed for the later ones. An empty list moves on to the next offer
  // of the same stage.
  struct Step {
    std::vector<std::string_view> completed;
    std::vector<std::string> offers;  // "" for a random normal pipe
  };
  const Step steps[] = {
      {{}, {"Pipe_Straight_Left-Right_Weapon", "Pebble Popper", "Pipe_Round_Left-Top_Normal"}},
      {{}, {"Pipe_Round_Bottom-Left_Normal", "Boomber", "Pipe_Round_Top-Right_Normal"}},
      {{TutorialController::kLearnBasics},
       {"Pebble Popper", "Pipe_Straight_Bottom-Top_Weapon", "Pebble Popper"}},
      {{}, {"Pipe_Round_Left-Top_Normal", "Pipe_Round_Top-Right_Normal", "Pipe_Straight_Left-Right_Weapon"}},
      {{TutorialController::kFirstMerge}, {"Pebble Popper", "Boomber", ""}},
  };
  for (const Step& step : steps) {
    for (auto id : step.completed) tutorials->completedTutorials.emplace_back(id);
    shop->OfferThreeBuildings();
    std::vector<std::string> ids = OfferIds();
    for (size_t i = 0; i < 3; ++i) {
      if (step.offers[i].empty())
        EXPECT_TRUE(ids[i].ends_with("_Normal")) << ids[i];
      else
        EXPECT_EQ(ids[i], step.offers[i]) << "slot " << i;
    }
    RunFrames();
  }
}

TEST_F(BuildingShopTest, TheFirstOfferOfABattleHoldsAWeaponAndAPipeThatFitsTheSource) {
  BuildTutorialBoard();  // exit Right: the Left-Right weapon pipe fits
  const Building* wp = Template("Pipe_Straight_Left-Right_Weapon");
  const Building* otherWp = Template("Pipe_Straight_Bottom-Top_Weapon");
  const Building* n1 = Template("Pipe_Round_Left-Top_Normal");
  const Building* n2 = Template("Pipe_Round_Top-Right_Normal");
  const Building* pebble = Template("Pebble Popper");
  const Building* bomb = Template("Boomber");
  const Building* dagger = Template("Dagger Dancer");
  const Building* laser = Template("Sizzle Beam");
  struct Case {
    const char* name;
    int level;
    std::vector<const Building*> picks;
    std::vector<const Building*> expected;  // null: any weapon
  };
  // In the first case no weapon was drawn, so slot 0 becomes one, and the Bottom-Top weapon pipe
  // in slot 2 gives way to the one that fits the exit. In the second, pebble already satisfies the
  // weapon rule, so only slot 1 changes. Level 2 asks for the laser in particular, even when other
  // weapons were drawn.
  const Case cases[] = {
      {"pipes only", 1, {n1, n2, otherWp}, {nullptr, n2, wp}},
      {"a weapon, no weapon pipe", 1, {pebble, n1, n2}, {pebble, wp, n2}},
      // The laser takes the first weapon's slot; the pipe must not take it back.
      {"weapons only on level 2", 2, {pebble, bomb, dagger}, {laser, wp, dagger}},
      {"level 2 without a weapon", 2, {n1, n2, n1}, {laser, wp, n1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->currentLevelIndex = c.level;
    // The guarantee rewrites the vector in place, so it works on a copy and the table keeps its
    // input.
    std::vector<const Building*> picks = c.picks;
    shop->EnsureFirstOfferGuarantee(picks);
    for (size_t i = 0; i < 3; ++i) {
      if (c.expected[i])
        EXPECT_EQ(picks[i], c.expected[i]) << "slot " << i;
      else
        EXPECT_TRUE(IsWeapon(picks[i])) << "slot " << i;
    }
  }
}

TEST_F(BuildingShopTest, RerollsCostMoreWithinAPhase) {
  BuildTutorialBoard();
  shop->OfferThreeBuildings();
  // The price is 5 plus 2 for each reroll already made. Four rerolls cost 32 and leave 68 coins,
  // and the label then shows the fifth price, 13.
  const int prices[] = {5, 7, 9, 11};
  int coins = 100;
  for (int price : prices) {
    shop->ReRoll();
    coins -= price;
    EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), coins);
    RunFrames();
  }
  EXPECT_EQ(testing::RerollLabel(*panel).text(), "<sprite name=Coin> 13");
  EXPECT_EQ(shop->rerollCnt, 4);
  shop->ResetReRollCost();
  EXPECT_EQ(testing::RerollLabel(*panel).text(), "<sprite name=Coin> 5");
  EXPECT_EQ(shop->rerollCnt, 0);

  // One coin short of the reset price of 5. The direct call below shows that the controller
  // refuses by itself, not only through the disabled button.
  bank->OverrideAmount(4, CurrencyType::Coin, false);
  EXPECT_FALSE(panel->reRollButton->interactable());
  shop->ReRoll();
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), 4) << "not enough coins: nothing happens";
}

TEST_F(BuildingShopTest, ADebugStartWaveOrTheFlatSettingKeepsThePrice) {
  BuildTutorialBoard();
  waves->startWaveIndex = 3;
  shop->ReRoll();
  shop->ReRoll();
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), 90);
  // Undoes the debug start, so that in the second half only the flat setting can hold the price at
  // 5.
  waves->startWaveIndex = -1;
  shop->dontIncreaseRerollCost = true;
  shop->ReRoll();
  shop->ReRoll();
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), 80);
  EXPECT_EQ(testing::RerollLabel(*panel).text(), "<sprite name=Coin> 5") << "the flat price";
}

TEST_F(BuildingShopTest, TheThirdRerollOffersThePipeTheChainNeedsAndTheNextBoardStartsFresh) {
  Equip({"Pebble Popper"});
  // First board: the chain turns up, so its free end is Top.
  BuildTutorialBoard();
  Place("Pipe_Round_Left-Top_Normal", 6);
  ASSERT_EQ(shop->currentLocation, Location::Top);
  ClearBoard();
  // The next board's chain is only its source, which leaves to the Right.
  BuildTutorialBoard();
  EXPECT_EQ(shop->currentLocation, Location::Right);
  // Marks the first offer as done so its guarantee cannot supply the fitting weapon pipe. The pipe
  // found below must then come from the third reroll.
  shop->firstOfferDone = true;
  shop->ReRoll();
  shop->ReRoll();
  RunFrames();
  shop->ReRoll();  // the third since the price was reset
  std::vector<std::string> ids = OfferIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "Pipe_Straight_Left-Right_Weapon"), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), "Pebble Popper"), ids.end());
}

// Worked through: 40% of 10 is 4, times a stack of 4 is 16; 1.2 becomes 1 and 2.4 becomes 2. These
// values do not tell rounding to nearest from dropping the fraction.
TEST_F(BuildingShopTest, RefundsAreFortyPercentTimesTheStack) {
  BuildTutorialBoard();
  auto& weapon = dynamic_cast<Weapon&>(Spawn("Pebble Popper"));  // cost 10
  weapon.totalStackedWeapons = 4;
  EXPECT_EQ(BuildingShopController::Refund(weapon), 16);
  EXPECT_EQ(BuildingShopController::Refund(Spawn("Pipe_Round_Left-Top_Normal")), 1);       // cost 3
  EXPECT_EQ(BuildingShopController::Refund(Spawn("Pipe_Straight_Left-Right_Weapon")), 2);  // cost 6
}

TEST_F(BuildingShopTest, OffersArePricedAndPaidOnlyOnce) {
  BuildTutorialBoard();
  shop->OfferThreeBuildings();
  ASSERT_EQ(shop->currentBuildings.size(), 3u);
  // Taken before the purchase, which removes this entry from the list. The building itself lives
  // on and is still read afterwards.
  Building* offer = shop->currentBuildings[1].building.get();
  EXPECT_EQ(testing::Shown(panel->priceText[1]), "<sprite name=Coin> " + std::to_string(offer->Cost()));
  // Shop cells follow the board cells, so slot n sits at Width * Height + n.
  EXPECT_EQ(Cell(board->currentBoardData->Width * board->currentBoardData->Height + 1).Building(), offer);

  shop->OnBuildingPurchased(offer);
  shop->OnBuildingPurchased(offer);  // no longer an offer: nothing
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), 100 - offer->Cost());
  EXPECT_EQ(testing::Shown(panel->priceText[1]), "");
  EXPECT_EQ(shop->currentBuildings.size(), 2u);

  bank->OverrideAmount(1, CurrencyType::Coin, false);
  // The text colour follows the balance without a new offer being made; red shows as a low green
  // channel.
  EXPECT_LT(panel->priceText[0]->color.g, 0.5f) << "drawn red: unaffordable";
  shop->ClearStoreSpots();
  RunFrames();
  EXPECT_EQ(Cell(board->currentBoardData->Width * board->currentBoardData->Height).Building(), nullptr);
}

}  // namespace
}  // namespace pg
