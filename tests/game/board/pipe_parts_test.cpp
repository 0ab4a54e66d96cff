/*
 * Checks the moving parts of pipes and cell views: which piston serves a weapon, when it counts as
 * out, and how the weapon cell icon scales and spins. The icon tests interrupt an animation
 * halfway and check that the new one wins.
 */
#include <gtest/gtest.h>

#include "game/board/board_fixture.h"
#include "game/board/piston_logic.h"

namespace pg {
namespace {

using Enums::Location;

class PipePartsTest : public test::BoardFixture {};

TEST_F(PipePartsTest, PistonsFaceTheWeaponSideAndCountAsOutOnlyAtFullTravel) {
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN", "NNN"}, Location::Right));
  auto& across = Place<Pipe>("Pipe_Straight_Left-Right_Weapon", 4);   // pistons Top and Bottom
  auto& upright = Place<Pipe>("Pipe_Straight_Bottom-Top_Weapon", 2);  // pistons Left and Right
  struct Case {
    Pipe* pipe;
    Vec2 weaponOffset;
    Location expected;
  };
  const Case cases[] = {{&across, {0, 1}, Location::Top},
                        {&across, {0, -1}, Location::Bottom},
                        {&upright, {-1, 0}, Location::Left},
                        {&upright, {1, 0}, Location::Right}};
  for (const Case& c : cases) {
    // The weapon is placed one unit from the pipe's centre, so only its direction selects the
    // piston.
    Vec3 weapon = c.pipe->transform().position() + Vec3(c.weaponOffset, 0);
    PistonLogic::Piston* p = c.pipe->pistonLogic->GetCorrectPiston(weapon);
    ASSERT_NE(p, nullptr) << static_cast<int>(c.expected);
    EXPECT_EQ(p->location, c.expected);
  }
  // A weapon at the pipe's own position has no side, so the lookup logs a message and returns
  // null.
  EXPECT_EQ(across.pistonLogic->GetCorrectPiston(across.transform().position()), nullptr);
  EXPECT_TRUE(log.sink().Contains("Couldn't find piston"));

  PistonLogic& logic = *across.pistonLogic;
  PistonLogic::Piston& bottom = *logic.GetCorrectPiston(across.transform().position() + Vec3{0, -1, 0});
  // No frames run between the call and the check: active is set from the requested travel at once,
  // not when the movement ends.
  for (auto [travel, active] : {std::pair{0.5f, true}, {0.7f, false}, {0.0f, false}}) {
    logic.AnimatePiston(&bottom, travel, 0, 0.15f, Ease::OutQuad);
    EXPECT_EQ(bottom.active, active) << travel;
  }
  logic.AnimatePiston(&bottom, 0.7f, 0, 0.15f, Ease::OutQuad);
  RunSeconds(0.3f);
  EXPECT_NEAR(bottom.parent->transform().localPosition().y, -0.7f, 1e-4f) << "a bottom piston moves down";
}

TEST_F(PipePartsTest, TheWeaponCellIconComesBackWhenTurnedOnDuringItsShrink) {
  // Must precede InstantiateBoard, so that the cells are built with the views used below.
  UseCellViews();
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  BoardCell& view = *Cell(4).Cell();
  view.ToggleWeaponCellIcon(true);
  RunSeconds(0.4f);
  view.ToggleWeaponCellIcon(false);
  // Stops partway through the shrink. If its ending still ran after the icon is turned on again,
  // the icon would end up hidden or small.
  RunSeconds(0.1f);
  view.ToggleWeaponCellIcon(true);
  RunSeconds(0.5f);
  EXPECT_TRUE(view.specialCellIcon->activeSelf());
  EXPECT_NEAR(view.specialCellIcon->transform().localScale().x, 1, 1e-4f);
}

TEST_F(PipePartsTest, LiftingAndDroppingAWeaponReversesTheIconSpinFromWhereItIs) {
  UseCellViews();
  board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  BoardCell& view = *Cell(4).Cell();
  // Raises the drag events directly, so no weapon or pointer is needed.
  drag->OnWeaponDragStart.Raise();
  RunSeconds(0.25f);
  // Sampled while still speeding up. If it were 80, two frames after the stop the speed must lie
  // between 64 and 80.
  const float reached = view.currentSpeed;
  EXPECT_GT(reached, 20.0f);
  EXPECT_LT(reached, 160.0f);
  drag->OnWeaponDragStop.Raise();
  RunFrames(2);
  EXPECT_LT(view.currentSpeed, reached);
  EXPECT_GT(view.currentSpeed, reached * 0.8f) << "no jump back to full speed or to rest";
  RunSeconds(0.6f);
  EXPECT_NEAR(view.currentSpeed, 0, 0.01f);
}

}  // namespace
}  // namespace pg
