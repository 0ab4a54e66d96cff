// One setup phase on the authored tutorial board, played through the scripted
// pointer alone (the reroll is the setup screen's button action).
#include <gtest/gtest.h>

#include "game/board/board_fixture.h"

namespace pg {
namespace {

class BoardEndToEndTest : public test::BoardFixture {
 protected:
  int Coins() const { return bank->GetAmount(CurrencyType::Coin); }
  Building* Offer(int slot) const {
    for (const auto& offer : shop->currentBuildings)
      if (offer.slotIndex == slot) return offer.building.get();
    return nullptr;
  }
  Vec2 At(int cell) { return Cell(cell).SimplePosition(); }
  void DragOffer(int slot, Vec2 to) {
    Building* offer = Offer(slot);
    ASSERT_NE(offer, nullptr) << "slot " << slot;
    ScriptDrag(offer->transform().position().xy(), to);
    RunScript();
  }
};

TEST_F(BoardEndToEndTest, BuyConnectStackSellAndReroll) {
  tutorials->skipTutorials = false;
  game->currentLevelIndex = 1;  // past the first level, whose trash is shut
  bank->OverrideAmount(100, CurrencyType::Coin, false);
  board->InstantiateBoard(Layout("board_tutorial"));  // source at 5, leaving Right
  shop->OfferThreeBuildings();
  RunSeconds(1.0f);  // the reveal
  ASSERT_EQ(Offer(0)->ID, "Pipe_Straight_Left-Right_Weapon");
  ASSERT_EQ(Offer(1)->ID, "Pebble Popper");

  // The weapon pipe beside the source: paid at the drop, landed 0.15 s later.
  const int pipeCost = Offer(0)->Cost();
  DragOffer(0, At(6));
  EXPECT_EQ(Coins(), 100 - pipeCost);
  EXPECT_EQ(Cell(6).Building(), nullptr);
  RunFrames(5);
  EXPECT_EQ(Cell(6).Building(), nullptr) << "still flying";
  RunFrames(6);
  auto* pipe = dynamic_cast<Pipe*>(Cell(6).Building());
  ASSERT_NE(pipe, nullptr);
  EXPECT_TRUE(pipe->purchased);

  // The weapon below it; the liquid reaches the pipe and the weapon learns it.
  DragOffer(1, At(1));
  EXPECT_EQ(Coins(), 100 - pipeCost - 10);
  RunSeconds(1.3f);
  auto* weapon = dynamic_cast<Weapon*>(Cell(1).Building());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(pipe->GetLiquidState(), Pipe::LiquidState::Filled);
  EXPECT_EQ(Cell(1).cellType, BoardCellType::Weapon);
  EXPECT_EQ(weapon->shooter->numberOfAttachedPipes, 1);
  EXPECT_TRUE(board->HasBoardActiveWeapons());
  int coins = Coins();

  // The first reroll: the merge tutorial's offers bring a second pebble popper.
  tutorials->completedTutorials.emplace_back(TutorialController::kLearnBasics);
  shop->ReRoll();
  EXPECT_EQ(Coins(), coins - 5);
  coins = Coins();
  ASSERT_EQ(Offer(0)->ID, "Pebble Popper");
  DragOffer(0, At(1));
  RunSeconds(0.5f);
  EXPECT_EQ(Coins(), coins - 10);
  coins = Coins();
  EXPECT_EQ(Cell(1).Building(), weapon);
  EXPECT_EQ(weapon->stackedWeapons, 1);
  EXPECT_EQ(weapon->totalStackedWeapons, 2);
  EXPECT_EQ(weapon->shooter->numberOfAttachedPipes, 1);

  shop->ReRoll();
  EXPECT_EQ(Coins(), coins - 7);
  coins = Coins();

  // The stack sold in the trash pays 40 % of two pebble poppers.
  Ref<Weapon> sold(weapon);
  Vec2 a = Screen(weapon->transform().position().xy()),
       b = FingerFor(Cell(board->boardCells.rbegin()->first).position);
  script.Press(a);
  for (int i = 1; i <= 12; ++i) script.NextFrame().Move(a + (b - a) * (i / 12.0f));
  script.Wait(6);
  RunScript();
  EXPECT_EQ(testing::Shown(panel->refundPriceText), "<sprite name=Coin> 8");
  script.NextFrame().Release(b);
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(Coins(), coins + 8);
  EXPECT_FALSE(sold);
  EXPECT_EQ(testing::Shown(panel->refundPriceText), "");
  EXPECT_EQ(Cell(1).Building(), nullptr);
  EXPECT_EQ(Cell(1).cellType, BoardCellType::Weapon) << "the pipe still feeds the cell";
}

}  // namespace
}  // namespace pg
