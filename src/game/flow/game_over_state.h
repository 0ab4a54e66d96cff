#pragma once
// IGameOver: the end of a battle; entered from the battle when it is won or lost.
// Its entry pays the battle's chest (gold and card pieces, both saved at once so
// a crash right after keeps them with the advanced progress), clears the board
// away and opens the rewards screen; the column slides home 2 s later.
#include <vector>

#include "engine/object/component.h"
#include "engine/tween/tween.h"
#include "game/flow/game_flow_state.h"
#include "game/progression/reward_data.h"

namespace pg {

class IGameOver final : public ComponentOf<IGameOver>, public IGameFlowState {
 public:
  static constexpr float kRewardsScreenHold = 2;  // then the column slides home
  static constexpr float kHomeSlideSeconds = 1;

  // Set by the battle -> game-over transition: true unless the battle was lost.
  bool hasWon = false;

  void Init(GameflowStatePropertiesManager* gameflowStatePropertiesManager) override;
  void Tick() override;
  void OnEnter() override;
  void OnExit() override;

  // What the last entry paid, in the order the rewards screen lists it.
  const std::vector<RewardData>& rewards() const { return rewards_; }

 private:
  void PayChest();

  std::vector<RewardData> rewards_;
  Transient<Sequence> rewardsSequence_;
};

}  // namespace pg
