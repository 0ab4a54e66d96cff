#pragma once
// The board tutorials of the tutorial level's three setup phases, each a table
// of the board step family (board_tutorial.h):
// - LearnBasicsTutorial: a weapon pipe beside the water, a weapon, a corner pipe,
//   the reroll, a bomb weapon and a second corner pipe, then the wave;
// - FirstMergeTutorial: stack a weapon, a second weapon pipe, swap two placed
//   weapons, a second weapon, the reroll, a last weapon pipe, then the wave;
// - SecondMergeTutorial: stack a weapon, move that stack onto the other, stack
//   the bomb weapon, then the wave.
#include "engine/object/component.h"
#include "game/tutorials/board_tutorial.h"

namespace pg {

class LearnBasicsTutorial final : public ComponentOf<LearnBasicsTutorial, BoardTutorial> {
 public:
  int boardCellIndexForCornerPipe = 7;
  int weaponIndexPurchased = 0;
  int normalPipeIndex = 0;

 protected:
  std::vector<Step> Steps() const override;
  bool StaysMovable(const TutorialPiece& piece) const override;
};

class FirstMergeTutorial final : public ComponentOf<FirstMergeTutorial, BoardTutorial> {
 public:
  int boardCellIndexForSecondWeaponPipe = 12;
  int boardCellIndexForSecondWeapon = 13;
  bool ignor = false;  // the swap is over

 protected:
  std::vector<Step> Steps() const override;
  void OnBegin() override;
  bool StaysMovable(const TutorialPiece& piece) const override;
};

class SecondMergeTutorial final : public ComponentOf<SecondMergeTutorial, BoardTutorial> {
 public:
  int boardCellIndexForFirstMerge = 13;
  int boardCellIndexForSecondMerge = 11;

 protected:
  std::vector<Step> Steps() const override;
  void OnBegin() override;
  bool StaysMovable(const TutorialPiece& piece) const override;
};

}  // namespace pg
