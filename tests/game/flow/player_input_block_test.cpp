// The player-input block is counted, so one modal screen closing never frees
// dragging another still blocks.
#include <gtest/gtest.h>

#include <vector>

#include "flow_fixture.h"

namespace pg {
namespace {

class PlayerInputBlockTest : public testing::FlowFixture {};

struct BlockCase {
  const char* name;
  // Played in order: true adds a block, false lifts one.
  std::vector<bool> toggles;
  bool blocked;
};

TEST_F(PlayerInputBlockTest, InputStaysBlockedUntilEveryBlockIsLifted) {
  // In the last row the count runs 1, 0, 0, 1 and ends blocked; without the floor at zero it would
  // run 1, 0, -1, 0 and leave the input free.
  const BlockCase cases[] = {
      {"none", {}, false},
      {"one block", {true}, true},
      {"one block lifted", {true, false}, false},
      {"two blocks, one lifted", {true, true, false}, true},
      {"two blocks, both lifted", {true, true, false, false}, false},
      {"a lift without a block is nothing", {false, true}, true},
      {"extra lifts do not go below zero", {true, false, false, true}, true},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller for each row, so the count starts at zero and no row inherits blocks.
    GameController& controller = scene.CreateObject("Game").AddComponent<GameController>();
    for (bool toggle : c.toggles) controller.ToggleBlockPlayerInput(toggle);
    EXPECT_EQ(controller.IsPlayerInputBlocked(), c.blocked);
  }
}

}  // namespace
}  // namespace pg
