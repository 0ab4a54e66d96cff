// The autoplay player's choice of its next building step, on a small board: the
// source in the bottom-left corner, leaving right.
//   row 1:  4  5  6  7
//   row 0:  S  1  2  3
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/board/board_fixture.h"
#include "sim/board_planner.h"

namespace pg {
namespace {

struct Placed {
  const char* id;
  int cell;
};

// An empty `expected` means the planner should make no move at all, which is not the same as a
// reroll.
struct Case {
  const char* name;
  std::vector<Placed> board;
  std::vector<const char*> offers;  // by slot
  int coins;
  std::optional<BoardMove> expected;
};

// Fields a move does not use are -1, and the test compares all four fields, so the planner has to
// leave them at -1 too.
BoardMove Buy(int slot, int cell) { return {BoardMove::Kind::Buy, slot, -1, cell}; }
BoardMove Merge(int from, int to) { return {BoardMove::Kind::Merge, -1, from, to}; }
BoardMove Reroll() { return {BoardMove::Kind::Reroll, -1, -1, -1}; }

constexpr const char* kWeaponPipe = "Pipe_Straight_Left-Right_Weapon";
constexpr const char* kPlainPipe = "Pipe_Straight_Left-Right_Normal";
// Opens up and down, so it cannot join a source that leaves right: an offer that fits nowhere, or
// a plug on cell 2.
constexpr const char* kUprightWeaponPipe = "Pipe_Straight_Bottom-Top_Weapon";

class BoardPlannerTest : public test::BoardFixture {
 protected:
  // The liquid has to run before the planner is asked, because which cells are fed depends on it.
  std::optional<BoardMove> Plan(const Case& c) {
    board->InstantiateBoard(&MakeLayout({"SNNN", "NNNN"}, Enums::Location::Right));
    for (const Placed& p : c.board) Place(p.id, p.cell);
    RunSeconds(2.5f);  // the liquid runs through the placed pipes
    // An offer's position in the list becomes its slot number, the first argument of Buy.
    for (size_t slot = 0; slot < c.offers.size(); ++slot)
      shop->currentBuildings.emplace_back(static_cast<int>(slot), &Spawn(c.offers[slot]));
    return PlanNextMove(*board, *shop, c.coins, 15);
  }
};

TEST_F(BoardPlannerTest, ChoosesTheStepThatArmsTheBoardBest) {
  // A weapon pipe on cell 1 feeds cell 5 above it and leads on into cell 2. So a bought weapon
  // goes on 5, leaving 2 for the next pipe, and of two equal weapons on 5 and 6 the unfed one
  // moves onto the fed one: Merge(6, 5). In the dead-end case a pipe on 2 would lead into 3, shut
  // in by the board's edge and the weapon on 7.
  const Case cases[] = {
      {"a weapon pipe carries the liquid on before a plain one", {}, {kPlainPipe, kWeaponPipe}, 100, Buy(1, 1)},
      {"a weapon goes on a fed cell, not where the chain must grow",
       {{kWeaponPipe, 1}},
       {"Pebble Popper"},
       100,
       Buy(0, 5)},
      {"equal weapons merge, for free, before anything is bought",
       {{kWeaponPipe, 1}, {"Pebble Popper", 5}, {"Pebble Popper", 6}},
       {kPlainPipe},
       100,
       Merge(6, 5)},
      {"a weapon bought onto an equal fed one when no fed cell is free",
       {{kWeaponPipe, 1}, {"Pebble Popper", 5}, {kUprightWeaponPipe, 2}},
       {"Pebble Popper"},
       100,
       Buy(0, 5)},
      {"nothing fits: reroll", {}, {kUprightWeaponPipe, "Pebble Popper"}, 100, Reroll()},
      {"armed, nothing fits and the reroll would eat the reserve: done",
       {{kWeaponPipe, 1}, {"Pebble Popper", 5}, {kUprightWeaponPipe, 2}},
       {kUprightWeaponPipe},
       19,
       std::nullopt},
      // Unarmed the wave cannot start at all.
      {"unarmed, nothing fits: reroll even into the reserve", {}, {kUprightWeaponPipe}, 19, Reroll()},
      {"a useful offer too dear: keep the coins for it", {{kWeaponPipe, 1}}, {"Boomber"}, 11, std::nullopt},
      {"a pipe leading the liquid into a cell with no way on is worth nothing",
       {{kPlainPipe, 1}, {"Pebble Popper", 7}},
       {kPlainPipe},
       100,
       Reroll()},
      {"unarmed, a plain pipe never spends the coins a weapon pipe needs",
       {},
       {kPlainPipe},
       26,
       Reroll()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the previous case's buildings have to go first.
    ClearBoard();
    const std::optional<BoardMove> move = Plan(c);
    ASSERT_EQ(move.has_value(), c.expected.has_value());
    if (!move) continue;
    EXPECT_EQ(move->kind, c.expected->kind);
    EXPECT_EQ(move->shopSlot, c.expected->shopSlot);
    EXPECT_EQ(move->fromCell, c.expected->fromCell);
    EXPECT_EQ(move->toCell, c.expected->toCell);
  }
}

// The source, cell 0, counts as part of the chain.
TEST_F(BoardPlannerTest, TheChainEndFollowsTheConnectedPipesOnly) {
  board->InstantiateBoard(&MakeLayout({"SNNN", "NNNN"}, Enums::Location::Right));
  Place(kWeaponPipe, 1);
  Place(kPlainPipe, 3);  // not joined: cell 2 is empty
  const std::optional<ChainEnd> end = FindChainEnd(*board);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->cells, (std::vector<int>{0, 1}));
  EXPECT_EQ(end->lastCell, 1);
  EXPECT_EQ(end->nextCell, 2);

  // Filling the gap also joins the pipe already on 3, so the chain grows from two cells to four.
  Place(kPlainPipe, 2);
  const std::optional<ChainEnd> longer = FindChainEnd(*board);
  EXPECT_EQ(longer->cells, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(longer->nextCell, -1) << "the chain leaves the board";
}

}  // namespace
}  // namespace pg
