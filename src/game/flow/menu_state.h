#pragma once
// IMenu: the main-menu state, entered after start-up and after every game-over screen; left when a battle
// starts. Its entry opens the menu's screens, shows a card the reached level unlocks and sets the wall up.
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/core/task_queue.h"
#include "game/flow/game_flow_state.h"
#include "game/progression/card_data.h"

namespace pg {

class BattleOverRewardsPanel;

class IMenu final : public ComponentOf<IMenu>, public IGameFlowState {
 public:
  void Init(GameflowStatePropertiesManager* gameflowStatePropertiesManager) override;
  void Tick() override;
  void OnEnter() override;
  void OnExit() override;

  // The task queue on this state's object: menu work that must run one after another.
  Ref<TaskQueue> taskQueue;

 private:
  static constexpr int kWeaponsForEquipTutorial = 5;

  void RevealNewCard(const CardData& card);
  // Opens the new-content panel alone and runs its reveal to the end.
  Routine NewContentRoutine(CardData card);
  // The icons the rewards screen scattered fly home with input held off. A member
  // routine: clang 14 cannot emit this one as a free function in the fuzz build.
  Routine CollectRewards(Ref<BattleOverRewardsPanel> screen);
  void QueueTutorial(std::string_view id);
};

}  // namespace pg
