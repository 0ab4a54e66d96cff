#include <gtest/gtest.h>

#include <stdexcept>

#include "game/board/board_fixture.h"
#include "game/board/liquid_emitter.h"

namespace pg {
namespace {

using Enums::Location;
using State = Pipe::LiquidState;

class LiquidFlowTest : public test::BoardFixture {
 protected:
  LiquidEmitter& Emitter() { return *PipeIn(sourceCell).GetComponent<LiquidEmitter>(); }
  int sourceCell = 0;
};

TEST_F(LiquidFlowTest, TheChainFillsOnePipePerSecondAndItsFreeEndGuidesTheShop) {
  // Source exit Top; a straight pipe above it and a bent Bottom-Left pipe above that.
  board->InstantiateBoard(&MakeLayout({"SN", "NN", "NN"}, Location::Top));
  shop->currentLocation = Location::Right;
  Pipe& straight = Place<Pipe>("Pipe_Straight_Bottom-Top_Normal", 2);
  Pipe& bent = Place<Pipe>("Pipe_Round_Bottom-Left_Normal", 4);

  ASSERT_EQ(Emitter().allConnectedPipes.size(), 3u);
  EXPECT_EQ(shop->currentLocation, Location::Left);
  RunSeconds(0.5f);
  EXPECT_EQ(straight.GetLiquidState(), State::Filling);
  EXPECT_NEAR(straight.currentFill, 0.5f, 0.05f);
  EXPECT_EQ(bent.GetLiquidState(), State::Empty);
  RunSeconds(1.0f);
  EXPECT_EQ(straight.GetLiquidState(), State::Filled);
  EXPECT_EQ(bent.GetLiquidState(), State::Filling);
  EXPECT_EQ(Emitter().sequenceIndex, 2);  // the bent pipe is the second after the source
  RunSeconds(0.6f);
  EXPECT_EQ(bent.GetLiquidState(), State::Filled);
}

TEST_F(LiquidFlowTest, APipeThatDoesNotFaceTheSourceIsNotReached) {
  board->InstantiateBoard(&MakeLayout({"SN", "NN"}, Location::Top));
  shop->currentLocation = Location::Bottom;
  Pipe& across = Place<Pipe>("Pipe_Straight_Left-Right_Normal", 2);
  RunSeconds(1.5f);
  EXPECT_EQ(Emitter().allConnectedPipes.size(), 1u);
  EXPECT_EQ(across.GetLiquidState(), State::Empty);
  EXPECT_EQ(shop->currentLocation, Location::Bottom);
}

TEST_F(LiquidFlowTest, LiftingTheMiddlePipeEmptiesTheRestAtOnceEvenMidFill) {
  board->InstantiateBoard(&MakeLayout({"SNNN", "NNNN"}, Location::Right));
  Pipe& first = Place<Pipe>("Pipe_Straight_Left-Right_Normal", 1);
  Pipe& middle = Place<Pipe>("Pipe_Straight_Left-Right_Normal", 2);
  Pipe& last = Place<Pipe>("Pipe_Straight_Left-Right_Weapon", 3);
  RunSeconds(2.5f);
  ASSERT_EQ(last.GetLiquidState(), State::Filling);
  ASSERT_GT(last.currentFill, 0.2f);
  EXPECT_EQ(Cell(7).cellType, BoardCellType::Weapon) << "marked at the start of its fill";

  ASSERT_TRUE(Lift(middle));
  EXPECT_EQ(last.GetLiquidState(), State::Empty);
  EXPECT_EQ(last.currentFill, 0);
  EXPECT_EQ(Cell(7).cellType, BoardCellType::Normal);
  EXPECT_EQ(middle.GetLiquidState(), State::Empty);
  EXPECT_EQ(first.GetLiquidState(), State::Filled);
  RunSeconds(1.0f);
  EXPECT_EQ(last.currentFill, 0) << "a killed fill does not come back";
}

TEST_F(LiquidFlowTest, TheLiquidTurnsToTheSideItEnters) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  Pipe& forward = Place<Pipe>("Pipe_Round_Left-Top_Normal", 1);  // entered through its first opening
  ClearBoard();
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  Pipe& backward = Place<Pipe>("Pipe_Round_Bottom-Left_Normal", 1);  // through its second
  Pipe& straight = Place<Pipe>("Pipe_Straight_Bottom-Top_Normal", 4);
  (void)forward;

  Transform& bentLiquid = backward.liquidObject->transform();
  EXPECT_EQ(bentLiquid.localScale(), (Vec3{-1, 1, 1}));
  EXPECT_NEAR(bentLiquid.localEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(backward.liquidParticleObject->transform().localScale(), (Vec3{-1, 1, 1}));
  // The straight pipe is entered from below, its first opening: plain.
  EXPECT_EQ(straight.liquidObject->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(LiquidFlowTest, AWalkThatComesBackToAReachedPipeEnds) {
  // A ring of four cells back into a source with a second opening (a template the
  // loader refuses): without a guard the walk would go round for ever.
  board->InstantiateBoard(&MakeLayout({"SN", "NN"}, Location::Right));
  PipeIn(0).pipeEdgeLocations = {Location::Right, Location::Top};
  Place("Pipe_Round_Left-Top_Normal", 1);
  Place("Pipe_Round_Right-Bottom_Normal", 2);
  Place("Pipe_Round_Bottom-Left_Normal", 3);
  EXPECT_EQ(Emitter().allConnectedPipes.size(), 4u);
  EXPECT_EQ(Emitter().flowQueue.size(), 3u);
}

TEST_F(LiquidFlowTest, TheFreeEndNeedsTwoPipes) {
  board->InstantiateBoard(&MakeLayout({"SN", "NN"}, Location::Right));
  std::vector<Ref<Pipe>> one{&PipeIn(0)};
  try {
    LiquidEmitter::GetFreeEndOfLastPipe(one);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Need at least two pipes.");
  }
  // Two pipes that do not touch: logged, and the last pipe's first opening.
  Pipe& far = Place<Pipe>("Pipe_Straight_Bottom-Top_Normal", 3);
  std::vector<Ref<Pipe>> apart{&PipeIn(0), &far};
  EXPECT_EQ(LiquidEmitter::GetFreeEndOfLastPipe(apart), Location::Top);
  EXPECT_TRUE(log.sink().Contains("Pipes are not adjacent — falling back."));
}

TEST_F(LiquidFlowTest, WeaponPipesMarkTheCellsOnTheirClosedSides) {
  // 3 x 3 with the source in the middle of the bottom row, exit Top; rock at 6.
  board->InstantiateBoard(&MakeLayout({"NSN", "NNN", "#NN"}, Location::Top));
  sourceCell = 1;
  Pipe& vertical = Place<Pipe>("Pipe_Straight_Bottom-Top_Weapon", 4);
  RunFrames(2);
  ASSERT_EQ(vertical.GetLiquidState(), State::Filling);
  for (int side : {3, 5}) EXPECT_EQ(Cell(side).cellType, BoardCellType::Weapon) << side;
  EXPECT_EQ(Cell(1).cellType, BoardCellType::Init);
  EXPECT_EQ(Cell(7).cellType, BoardCellType::Normal);

  // A second weapon pipe above marks Left and Right of cell 7 (6 is a rock).
  Pipe& top = Place<Pipe>("Pipe_Straight_Bottom-Top_Weapon", 7);
  RunSeconds(2.2f);
  ASSERT_EQ(top.GetLiquidState(), State::Filled);
  EXPECT_EQ(Cell(6).cellType, BoardCellType::Weapon);
  EXPECT_FALSE(Cell(6).IsAvailable()) << "a rock stays blocked as a weapon cell";

  ASSERT_TRUE(Lift(vertical));  // the walk no longer reaches the top pipe either
  for (int side : {3, 5, 6, 8}) EXPECT_EQ(Cell(side).cellType, BoardCellType::Normal) << side;
  EXPECT_FALSE(Cell(6).IsAvailable());
}

TEST_F(LiquidFlowTest, ACellBesideTwoWeaponPipesStaysAWeaponCellUntilBothAreEmpty) {
  // Source at 0 exit Right; weapon pipes at 1 (L-R) and, through a bend, feeding 4 too.
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN", "NNN"}, Location::Right));
  Place("Pipe_Straight_Left-Right_Weapon", 1);
  Place("Pipe_Round_Left-Top_Normal", 2);
  Pipe& upper = Place<Pipe>("Pipe_Straight_Bottom-Top_Weapon", 5);
  RunSeconds(3.2f);
  ASSERT_EQ(upper.GetLiquidState(), State::Filled);
  EXPECT_EQ(Cell(4).GetWeaponCells().size(), 2u);  // above the first, left of the upper one
  ASSERT_TRUE(Lift(upper));
  EXPECT_EQ(Cell(4).cellType, BoardCellType::Weapon);
  EXPECT_EQ(Cell(4).GetWeaponCells().size(), 1u);
}

TEST_F(LiquidFlowTest, AFedWeaponLearnsItsPipesAndLiftingThePipeTellsItAtOnce) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  Weapon& weapon = Place<Weapon>("Pebble Popper", 4);
  Pipe& pipe = Place<Pipe>("Pipe_Straight_Left-Right_Weapon", 1);
  RunSeconds(0.5f);
  EXPECT_EQ(weapon.shooter->numberOfAttachedPipes, 0) << "a filling pipe feeds nobody yet";
  EXPECT_FALSE(board->HasBoardActiveWeapons());
  RunSeconds(0.6f);
  EXPECT_EQ(weapon.shooter->numberOfAttachedPipes, 1);
  EXPECT_EQ(weapon.shooter->currentState, Shooter::State::Charging);
  EXPECT_TRUE(board->HasBoardActiveWeapons());
  RunSeconds(1.0f);
  EXPECT_NEAR(pipe.currentSpeed, pipe.propellerSpeed, 1.0f) << "spun up over 1 s";

  ASSERT_TRUE(Lift(pipe));
  EXPECT_EQ(weapon.shooter->numberOfAttachedPipes, 0);
  EXPECT_EQ(weapon.shooter->currentState, Shooter::State::Idle);
  RunSeconds(1.0f);
  EXPECT_GT(pipe.currentSpeed, 0) << "spins down over 2 s";
  RunSeconds(1.1f);
  EXPECT_NEAR(pipe.currentSpeed, 0, 1.0f);
}

}  // namespace
}  // namespace pg
