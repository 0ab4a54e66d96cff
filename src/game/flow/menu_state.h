#pragma once
// IMenu: the main-menu state, entered after start-up and after every game-over screen; left when a battle
// starts. Its entry opens the menu's screens, shows a card the reached level unlocks and sets the wall up.
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/core/task_queue.h"
#include "game/flow/game_flow_state.h"

namespace pg {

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

  void RevealNewCard(const std::string& cardId);
  void QueueTutorial(std::string_view id);
};

}  // namespace pg
