/*
 * Checks the board's rules on small grids three cells wide and two high: numbering, nearest-cell
 * choice, merging, locks, the trash and the cell views' reveal. MakeLayout takes rows bottom
 * first, so "SNN", "NNN" gives ids 0 to 2 below and 3 to 5 above, followed by shop slots 6 to 8
 * and the trash at 9. Buildings are landed directly, without a pointer script. Whether an occupied
 * cell is available depends on board->activeDraggableBuilding, so a test sets that before it asks.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/board/board_cell.h"
#include "game/board/board_fixture.h"

namespace pg {
namespace {

using Enums::Location;

class BoardModelTest : public test::BoardFixture {};

TEST_F(BoardModelTest, IdsPositionsAndNeighbourOrderOfASmallBoard) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));

  // Fatal, because Cell() dereferences its lookup and a smaller board would give it null for the
  // ids read below.
  ASSERT_EQ(board->boardCells.size(), 10u);  // 6 grid cells, 3 shop slots, the trash
  for (int id : {6, 7, 8}) EXPECT_EQ(Cell(id).cellType, BoardCellType::Shop) << id;
  EXPECT_EQ(Cell(9).cellType, BoardCellType::Trash);
  EXPECT_EQ(shop->shopIndexes, (std::vector<int>{6, 7, 8}));

  struct Case {
    int id;
    Vec2 position;
    std::vector<std::pair<int, Location>> neighbours;
  };
  // Cells stand 1 apart across and 1.12 apart upwards, centred on the origin: cell 4 is the middle
  // of the top row, so x = 0 and y = 0.56. Neighbours are compared by index, so their order counts
  // too: vertical before horizontal, Left before Right.
  const Case cases[] = {
      {0, {-1, -0.56f}, {{3, Location::Top}, {1, Location::Right}}},
      {4, {0, 0.56f}, {{1, Location::Bottom}, {3, Location::Left}, {5, Location::Right}}},
      {5, {1, 0.56f}, {{2, Location::Bottom}, {4, Location::Left}}},
  };
  for (const Case& c : cases) {
    const BoardCellData& cell = Cell(c.id);
    EXPECT_NEAR(cell.position.x, c.position.x, 1e-5f) << c.id;
    EXPECT_NEAR(cell.position.y, c.position.y, 1e-5f) << c.id;
    ASSERT_EQ(cell.neighbors.size(), c.neighbours.size()) << c.id;
    for (size_t i = 0; i < c.neighbours.size(); ++i) {
      EXPECT_EQ(cell.neighbors[i].id, c.neighbours[i].first) << c.id;
      EXPECT_EQ(cell.neighbors[i].location, c.neighbours[i].second) << c.id;
    }
  }
  EXPECT_FALSE(board->GetCellData(4)->GetNeighborIndex(Location::Top).has_value());
  EXPECT_EQ(board->GetNeighbourCellData(4, Location::Top), nullptr);
  EXPECT_EQ(board->GetNeighbourCellData(7, Location::Top), nullptr);  // shop cells have no neighbours
  EXPECT_EQ(board->GetCellData(std::nullopt), nullptr);
  EXPECT_EQ(board->GetCellData(10), nullptr);
  EXPECT_EQ(board->GetWaterCellNeighbour(), &Cell(1));
}

TEST_F(BoardModelTest, NearestCellTiesGoToTheLowerIdAndSkipTheOtherSidesCells) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));

  // The source's own cell can win: the choice goes by distance, 0.5 to either cell here, not by
  // occupancy.
  EXPECT_EQ(board->GetClosestAvailableCellIndex({-0.5f, -0.56f}, true), 0);  // halfway between 0 and 1
  EXPECT_EQ(board->GetClosestAvailableCellIndex({0.5f, 0}, true), 1);        // between 1, 2, 4 and 5
  // The flag is true for a bought building and false for a shop offer. An excluded cell is left
  // out of the search altogether, so even a point exactly on it yields another id.
  const Vec2 trash = Cell(9).position;
  const Vec2 slot = Cell(7).position;
  EXPECT_EQ(board->GetClosestAvailableCellIndex(trash, true), 9);
  EXPECT_NE(board->GetClosestAvailableCellIndex(trash, false), 9);  // offers never consider the trash
  EXPECT_EQ(board->GetClosestAvailableCellIndex(slot, false), 7);
  EXPECT_NE(board->GetClosestAvailableCellIndex(slot, true), 7);  // bought buildings never consider slots
}

TEST_F(BoardModelTest, AnOccupiedCellTakesOnlyAnEqualWeaponOfTheSameKindBelowStackFour) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  // stacked counts merges and total counts weapons. Merging equals doubles the total, so 3 merges
  // go with 8 weapons and 4 with 16.
  struct Case {
    const char* occupant;
    int stacked, total;
    const char* held;
    int heldTotal;
    bool accepted;
  };
  const Case cases[] = {
      {"Pebble Popper", 0, 1, "Pebble Popper", 1, true},
      {"Pebble Popper", 3, 8, "Pebble Popper", 8, true},
      {"Pebble Popper", 4, 16, "Pebble Popper", 16, false},  // stack 4 takes no further merge
      {"Pebble Popper", 1, 2, "Pebble Popper", 1, false},    // unequal totals
      {"Pebble Popper", 0, 1, "Boomber", 1, false},          // another kind
      {"Pebble Popper", 0, 1, "Pipe_Straight_Left-Right_Normal", 1, false},
      {"Pipe_Straight_Left-Right_Normal", 0, 1, "Pebble Popper", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.occupant) + " <- " + c.held);
    Building& occupant = Place(c.occupant, 4);
    // Pipes have no stack, so the numbers in their rows are ignored.
    if (auto* w = dynamic_cast<Weapon*>(&occupant)) {
      w->stackedWeapons = c.stacked;
      w->totalStackedWeapons = c.total;
    }
    Building& held = Spawn(c.held);
    if (auto* w = dynamic_cast<Weapon*>(&held)) w->totalStackedWeapons = c.heldTotal;
    board->activeDraggableBuilding = &held;
    EXPECT_EQ(Cell(4).IsAvailable(), c.accepted);
    board->activeDraggableBuilding.reset();
    // The cell is emptied before its occupant is destroyed, and both buildings go before the next
    // row lands its own occupant in the same cell.
    Cell(4).RemoveBuilding();
    scene.DestroyImmediate(occupant.gameObject());
    scene.DestroyImmediate(held.gameObject());
  }
}

TEST_F(BoardModelTest, AMergeKeepsTheOccupantAndRaisesItsStack) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  Weapon& bottom = Place<Weapon>("Pebble Popper", 4);
  bottom.stackedWeapons = 3;
  bottom.totalStackedWeapons = 8;
  auto& top = dynamic_cast<Weapon&>(Spawn("Pebble Popper"));
  top.totalStackedWeapons = 8;
  Ref<Weapon> dropped(&top);
  Land(top, 4);
  RunFrames();

  EXPECT_EQ(Cell(4).Building(), &bottom);
  // A merge adds one to the stack, 3 + 1 = 4, but sums the totals, 8 + 8 = 16.
  EXPECT_EQ(bottom.stackedWeapons, 4);
  EXPECT_EQ(bottom.totalStackedWeapons, 16);
  EXPECT_FALSE(dropped) << "the dropped weapon removes itself";
  auto& next = dynamic_cast<Weapon&>(Spawn("Pebble Popper"));
  next.totalStackedWeapons = 16;
  board->activeDraggableBuilding = &next;
  EXPECT_FALSE(Cell(4).IsAvailable());
  // A building resting on the stack stands on top of it.
  EXPECT_NEAR(Cell(4).Position().y, Cell(4).position.y + 5 * 0.15f, 1e-5f);
}

TEST_F(BoardModelTest, TutorialLocksAndRockCells) {
  board->InstantiateBoard(&MakeLayout({"SN#", "NNN"}, Location::Right));
  EXPECT_FALSE(Cell(2).IsAvailable());
  Cell(2).ForceToggleIsAvailable(true);
  EXPECT_TRUE(Cell(2).IsAvailable());
  Cell(4).ForceToggleIsAvailable(false);
  EXPECT_FALSE(Cell(4).IsAvailable());
  Place("Pipe_Straight_Left-Right_Normal", 4);
  Cell(4).RemoveBuilding();
  EXPECT_FALSE(Cell(4).IsAvailable()) << "the lock outlives an occupant";
}

TEST_F(BoardModelTest, ALayoutWithoutASourceBuildsOnlyTheGrid) {
  board->InstantiateBoard(&MakeLayout({"NNN", "NNN"}, Location::Right));
  EXPECT_TRUE(log.sink().Contains("[BoardController] Error: No water cell found in board!"));
  // Shop slots and the trash are added only when the layout has a source, so id 6 finds nothing
  // here.
  EXPECT_EQ(board->boardCells.size(), 6u);
  EXPECT_EQ(board->GetCellData(6), nullptr);

  board->InstantiateBoard(nullptr);
  EXPECT_TRUE(log.sink().Contains("BoardData is null. Cannot instantiate board."));
}

TEST_F(BoardModelTest, TheTrashRefusesEveryBuildingOnTheFirstLevel) {
  struct Case {
    int level;
    bool accepted;
  };
  for (Case c : {Case{0, false}, Case{1, true}}) {
    // The pipe placed in one pass must not survive into the next board, so the old views and
    // buildings go first.
    ClearBoard();
    game->currentLevelIndex = c.level;
    board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
    Building& pipe = Place("Pipe_Straight_Left-Right_Normal", 1);
    ASSERT_TRUE(Lift(pipe));
    // commit and switching start at values other than those expected, so the checks also prove
    // that the call writes them, even when it refuses.
    int index = 0, commit = 0;
    bool switching = true;
    EXPECT_EQ(board->UpdateCellAvailable(&pipe, Cell(9).position, index, commit, switching), c.accepted)
        << "level " << c.level;
    EXPECT_EQ(commit, 9);
    EXPECT_FALSE(switching);
    shop->CloseTrash(&pipe);
  }
}

TEST_F(BoardModelTest, CellViewsTakeTheEnvironmentColoursAndRevealOverHalfASecond) {
  // The template must be in place before the board is built. Environment 2 picks the third entry
  // of the colour lists in UseCellViews: blue for the tile, magenta for originalColor.
  UseCellViews();
  game->currentEnvironmentIndex = 2;
  board->InstantiateBoard(&MakeLayout({"SN#", "NNN"}, Location::Right));
  BoardCell* view = Cell(2).Cell();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject().name(), "Board Cell [2] (None)");
  EXPECT_EQ(view->cell->GetComponent<SpriteRenderer>()->color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(view->originalColor, (Color{1, 0, 1, 1}));
  EXPECT_TRUE(view->rock->activeSelf());
  EXPECT_FALSE(Cell(1).Cell()->rock->activeSelf());
  EXPECT_EQ(view->transform().localScale().x, 0);
  EXPECT_NEAR(board->cellBetweenDelay, 0.5f / 6, 1e-6f);

  game->currentEnvironmentIndex = 0;  // later changes do not recolour
  // 0.6 s is past the cells' half-second reveal but short of the source's start at 0.65 s; another
  // 0.35 s brings the clock to 0.95 s.
  RunSeconds(0.6f);
  EXPECT_EQ(view->cell->GetComponent<SpriteRenderer>()->color, (Color{0, 0, 1, 1}));
  EXPECT_NEAR(view->transform().localScale().x, 1, 1e-4f);
  Pipe& source = PipeIn(0);
  EXPECT_LT(source.transform().localScale().x, 1.0f) << "the source comes last, from 0.65 s";
  RunSeconds(0.35f);
  EXPECT_NEAR(source.transform().localScale().x, 1, 1e-4f);
}

}  // namespace
}  // namespace pg
