// The whole game scene in a window during a wave: the board at the bottom, the wall
// above it, and the level's first wave walking down the field toward the wall.
// With PG_SCREENSHOT_DIR set it writes battle-wave.png there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/wall_controller.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

class BattleViewGl : public test::BattleGlFixture {
 protected:
  // Whether the screen column at world x shows the field (the background or the
  // backdrop column's grass) somewhere strictly between world heights `low` and `high`.
  bool GapBetween(float x, float low, float high) {
    const Camera* cam = Camera::main();
    const Vec2 top = cam->WorldToScreenPoint({x, high}), bottom = cam->WorldToScreenPoint({x, low});
    for (int y = static_cast<int>(std::min(top.y, bottom.y)) + 1;
         y < static_cast<int>(std::max(top.y, bottom.y)); ++y)
      if (Field(PixelAt(static_cast<int>(top.x), y))) return true;
    return false;
  }
  static bool Background(test::Rgb p) { return test::Near(p, {43, 112, 199}, 6); }
  static bool Field(test::Rgb p) { return Background(p) || test::Near(p, {95, 174, 62}, 6); }
};

// The meadow (level 1) armed with two weapons on a weapon pipe, during its first
// wave: the humans walk down from the top toward the wall above the board.
TEST_F(BattleViewGl, AWaveWalksDownTheFieldTowardTheWallAboveTheBoard) {
  battle->Equip({"Pebble Popper", "Boomber"});
  battle->ChooseLevel(1);
  battle->Place("Pipe_Straight_Bottom-Top_Weapon", 7);
  battle->PlaceWeapon("Pebble Popper", 6);
  battle->PlaceWeapon("Boomber", 8);
  battle->RunGameSeconds(1.5f);
  battle->StartWave();
  battle->RunGameSeconds(9);
  RenderFrame();
  SaveScreenshot("battle-wave.png");

  const float wallLine = battle->wall().wallTargetTransform->transform().position().y;
  const float spawnLine = battle->waves().YSpawnTransform->transform().position().y;
  int walking = 0;
  for (Enemy* e : battle->LivingEnemies()) {
    const Vec2 at = e->transform().position().xy();
    if (at.y > wallLine + 1 && at.y < spawnLine - 0.5f) ++walking;
    EXPECT_FALSE(Background(PixelAtWorld(at + Vec2{0, 0.3f}))) << e->gameObject().name() << " is drawn";
  }
  EXPECT_GE(walking, 3) << "the wave is on its way down the field";
  // The stones along the foot of the fence.
  const float wallFoot = battle->wall().transform().position().y - 0.35f;
  for (float x : {-5.0f, 0.0f, 5.0f})
    EXPECT_FALSE(Background(PixelAtWorld({x, wallFoot}))) << x << ": the wall stands";
}

// On the tallest authored board (the fortress, six rows) the shop row stays below
// the lowest row and the wall above the highest, with the field showing between.
TEST_F(BattleViewGl, TheTallestBoardLeavesRoomForTheShopBelowAndTheWallAbove) {
  battle->ChooseLevel(5);
  battle->PlaceWeapon("Pebble Popper", 32);  // the top row
  battle->RunGameSeconds(1);
  RenderFrame();
  const BoardController& board = battle->board();
  const float bottomRow = board.GetCellData(1)->Position().y;
  const float topRow = board.GetCellData(32)->Position().y;
  const float shopRow = battle->board().GetCellData(36)->Position().y;  // the first shop slot
  const float wall = battle->wall().transform().position().y;
  for (float x : {-1.7f, 0.0f, 1.7f}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(GapBetween(x, shopRow, bottomRow)) << "the shop plates touch the board";
  }
  EXPECT_TRUE(GapBetween(board.GetCellData(32)->Position().x, topRow, wall))
      << "the weapon on the top row touches the wall";
}

}  // namespace
}  // namespace pg
