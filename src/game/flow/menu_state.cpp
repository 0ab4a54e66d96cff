/*
 * Runs the entry into the main menu: it opens the panels, flies scattered reward icons to their
 * counters, unlocks the card of the current level, offers tutorials and prepares the wall. Work
 * that takes time goes into the task queue in the order flights, reveal, tutorials, so these steps
 * follow one another. Without a queue the flights are skipped, and the reveal and tutorials start
 * straight away. Init fetches the queue and so has to run before the first entry.
 */
#include "game/flow/menu_state.h"

#include "engine/routine/routine.h"
#include "engine/tween/tween_await.h"
#include "game/core/currency_type.h"
#include "game/core/tov_log.h"
#include "game/flow/battle_stage.h"
#include "game/flow/flow_screens.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/battle_over_rewards_panel.h"
#include "game/screens/currency_panel.h"
#include "game/screens/home_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/options_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/vfx/battle_over_reward_particle.h"

namespace pg {
namespace {

constexpr float kCollectDelay = 0.5f;

// The flights of the icons the rewards screen scattered to their counters; at
// their end the list is emptied and input is let through again.
Sequence BuildRewardFlights(const Ref<BattleOverRewardsPanel>& screen) {
  // Each flight is inserted at time 0, so they run side by side and the sequence lasts as long as
  // the longest. Icons that are gone, carry no particle component or give an inactive tween are
  // left out.
  Sequence flights = tween::MakeSequence();
  if (BattleOverRewardsPanel* rewards = screen.TryGet())
    for (const Ref<GameObject>& icon : rewards->GetRewardParticles())
      if (GameObject* object = icon.TryGet())
        if (auto* particle = object->GetComponent<BattleOverRewardParticle>())
          if (Tween flight = particle->BuildCollectTween(); flight.IsActive()) flights.Insert(0, flight);
  // The screen may be gone by the time the flights land, so it is looked up again; the blocker is
  // lifted either way.
  flights.OnComplete([screen] {
    if (BattleOverRewardsPanel* rewards = screen.TryGet()) rewards->GetRewardParticles().clear();
    if (PanelController* p = PanelController::Instance()) p->ToggleBlockerObject(false);
  });
  return flights;
}

}  // namespace

// The icons fly home with input held off, and the gold display then matches the
// balance whatever share of it the icons carried.
Routine IMenu::CollectRewards(Ref<BattleOverRewardsPanel> screen) {
  if (HomePanel* home = PanelController::GetPanel<HomePanel>()) home->PlayInAnimation(true);
  // The completion callback in BuildRewardFlights lifts this blocker again; the two belong
  // together.
  if (PanelController* panels = PanelController::Instance()) panels->ToggleBlockerObject(true);
  co_await WaitSeconds(kCollectDelay);
  co_await WaitForCompletion(BuildRewardFlights(screen));
  if (CurrencyController* bank = CurrencyController::Instance()) bank->ResetShown(CurrencyType::Gold);
}

void IMenu::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {
  taskQueue = GetComponent<TaskQueue>();
}

void IMenu::Tick() {}

void IMenu::OnEnter() {
  WithPanel<CurrencyPanel>(this, [](CurrencyPanel& p) { p.FilterVisibleCurrencies({CurrencyType::Gold}); });
  WithPanel<BattleContentPanel>(this, [](BattleContentPanel& p) { p.SetData(); });
  PlayFlowMusic("music_menu");
  OpenPanelSet({typeid(NavigationPanel), typeid(HomePanel), typeid(OptionsPanel)}, this);
  BattleOverRewardsPanel* rewards = PanelController::GetPanel<BattleOverRewardsPanel>();
  // Icons still in the list have not been collected yet. The flights empty the list when they end,
  // so the next entry does not fly them again.
  if (rewards && !rewards->GetRewardParticles().empty() && taskQueue) {
    taskQueue->EnqueueTask(CollectRewards(*rewards));
  } else {
    // No icons on their way: the display catches up with the chest's gold at once.
    WithPanel<HomePanel>(this, [](HomePanel& p) { p.PlayInAnimation(false); });
    if (CurrencyController* bank = CurrencyController::Instance()) bank->ResetShown(CurrencyType::Gold);
  }

  GameController* game = GameController::Instance();
  const int level = game ? game->currentLevelIndex : 0;
  CardController* cards = CardController::Instance();
  if (cards)
    if (const CardData* unlocked = cards->UnlockCardFromLevel(level)) {
      RevealNewCard(*unlocked);
      // Counted after the unlock, so the new card is included: with four weapons before, this one
      // makes five and the tutorial is offered.
      if (cards->GetNumberOfUnlockedWeapons() == kWeaponsForEquipTutorial) QueueTutorial(TutorialController::kEquipWeapon);
    }
  int requiredGold = 0;
  const CurrencyController* bank = CurrencyController::Instance();
  // requiredGold is the cheapest upgrade among the cards with enough pieces, so the tutorial is
  // offered once at least that one can be paid.
  if (cards && bank && cards->CanUpgradeAny(requiredGold) && bank->GetAmount(CurrencyType::Gold) >= requiredGold)
    QueueTutorial(TutorialController::kUpgradeWeapon);
  // Asked for at every entry; QueueTutorial drops it once it is completed.
  QueueTutorial(TutorialController::kEnterBattle);

  if (BattleStage* stage = game ? game->battleStage() : nullptr) stage->InitWall();
  WithPanel<HomePanel>(this, [level](HomePanel& p) { p.Init(level); });
}

// Queued, so the tutorials queued after it begin only once the card is collected.
void IMenu::RevealNewCard(const CardData& card) {
  // Without a queue the reveal runs as a routine of its own, and the tutorials do not wait for it.
  if (TaskQueue* queue = taskQueue.get())
    queue->EnqueueTask(NewContentRoutine(card));
  else
    StartRoutine(*this, NewContentRoutine(card));
}

// The card is taken by value because a queued routine can start well after the call, when the card
// in the list may have changed.
Routine IMenu::NewContentRoutine(CardData card) {
  PanelController* panels = PanelController::Instance();
  NewContentUnlockedPanel* panel = panels ? panels->GetPanel<NewContentUnlockedPanel>() : nullptr;
  if (!panel) {
    TovLog::Log("No NewContentUnlockedPanel in the scene; the unlocked card " + card.id + " is not shown", this);
    co_return;
  }
  panels->OpenSinglePanel<NewContentUnlockedPanel>();
  // Awaiting the panel keeps this task open, and the queue behind it waiting, until the reveal is
  // over.
  co_await panel->SetData(std::move(card));
}

// Queued tutorials begin one after another, a frame apart, after the reveal.
void IMenu::QueueTutorial(std::string_view id) {
  TutorialController* tutorials = TutorialController::Instance();
  if (!tutorials || tutorials->IsTutorialCompleted(id)) return;
  // The queued routine gets its own copy of the id, as it may start after the view's characters
  // are gone.
  if (TaskQueue* queue = taskQueue.get())
    queue->EnqueueTask(tutorials->BeginTutorialWithCoroutine(std::string(id)));
  else
    tutorials->BeginTutorial(id);
}

void IMenu::OnExit() {}

}  // namespace pg
