/*
 * Runs the shop's money and its offers. A roll clears the old offers, copies the picked templates
 * into the slots and registers them with the board; currentBuildings then holds the ones not yet
 * bought. A purchase takes its offer off that list and charges for it, while a sale pays a refund
 * and destroys the building. Coin changes and new rolls both end in OnCoinsChanged, which brings
 * the panel's prices and reroll button up to date.
 */
#include "game/board/building_shop_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/object/scene.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/core/rounding.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {

BuildingShopController::BuildingShopData::BuildingShopData(int slotIndex_, Building* building_)
    : slotIndex(slotIndex_), building(building_) {}

void BuildingShopController::OnInitialized() {
  if (!buildingSetupPanel) buildingSetupPanel = Engine::Current().FindObjectOfType<BuildingSetupPanel>(true);
  if (CurrencyController* bank = CurrencyController::Instance()) {
    // The callback holds a Ref, so a coin change that arrives after this controller is gone does
    // nothing.
    Ref<BuildingShopController> self(this);
    coinsToken_ = bank->onActualChanged.Subscribe([self](CurrencyType type) {
      if (self) self->OnCoinsChanged(type);
    });
    subscribedBank_ = bank;
  }
  ShowRerollPrice();
  // Board tutorials that start over start from their first offers.
  if (TutorialController* tutorials = TutorialController::Instance())
    tutorialsDropped_ = ScopedSubscription(tutorials->onBoardTutorialsDropped, [this] {
      learnBasicIndex = 0;
      firstmergeIndex = 0;
    });
  // Sets the button's first state without waiting for a coin change.
  OnCoinsChanged(CurrencyType::Coin);
}

void BuildingShopController::OnDestroy() {
  MonoSingleton::OnDestroy();
  // The token belongs to the bank subscribed to at start, so that one is used and not the current
  // Instance; if it is already gone, there is nothing to unsubscribe from.
  if (auto* bank = dynamic_cast<CurrencyController*>(subscribedBank_.TryGet()))
    bank->onActualChanged.Unsubscribe(coinsToken_);
  subscribedBank_.reset();
}

int BuildingShopController::Refund(const Building& building) {
  // Rounding is done per piece, before the count: a building costing 4 gives 1.6, rounded to 2, so
  // a stack of three pays 6, where rounding the total of 4.8 would pay 5.
  int refund = RoundHalfToEven(static_cast<float>(building.Cost()) * kRefundShare);
  refund *= building.StackedCount();
  return refund;
}

void BuildingShopController::OfferThreeBuildings() {
  // Unsold offers are destroyed before the new ones take their slots.
  ClearStoreSpots();
  const int count = static_cast<int>(pipeShopSlots.size());
  std::vector<const Building*> picks = RollTemplates(count);
  TutorialController* tutorials = TutorialController::Instance();
  // Until the tutorial level is completed the picks stay in the order rolled, which keeps fixed
  // offers in their slots.
  if (tutorials && tutorials->HasCompletedTutorialLevel()) Shuffle(picks);

  Scene& scene = *gameObject().scene();
  BoardController* board = BoardController::Instance();
  BuildingSetupPanel* panel = buildingSetupPanel.get();
  for (int i = 0; i < count; ++i) {
    const Building* pick = picks[static_cast<size_t>(i)];
    GameObject* slot = pipeShopSlots[static_cast<size_t>(i)].get();
    // A null pick leaves its slot empty, and the later offers keep their own slot numbers.
    if (!pick) continue;
    Building* copy = scene.Instantiate(*pick, buildingSpawnParent.get());
    copy->transform().SetPosition(slot ? slot->transform().position() : Vec3{});
    copy->transform().SetRotation(Quat::Identity());
    // Init takes the resting position from the transform, so it has to follow SetPosition;
    // otherwise a refused drop would send the offer to the wrong place.
    copy->Init();
    currentBuildings.emplace_back(i, copy);
    if (panel) panel->SetCost(i, copy->Cost());
    if (board && i < static_cast<int>(shopIndexes.size()))
      board->ForceBuildingPlacement(shopIndexes[static_cast<size_t>(i)], copy);
  }
  OnCoinsChanged(CurrencyType::Coin);
}

// Swaps each position with itself or a later one: for three picks, j is drawn from 0 to 2, then 1
// to 2, then 2. Range must exclude its upper bound, or j could run past the end.
void BuildingShopController::Shuffle(std::vector<const Building*>& picks) {
  Random& random = GameRandom();
  const int n = static_cast<int>(picks.size());
  for (int i = 0; i < n; ++i) {
    int j = random.Range(i, n);
    std::swap(picks[static_cast<size_t>(i)], picks[static_cast<size_t>(j)]);
  }
}

void BuildingShopController::ReRoll() {
  CurrencyController* bank = CurrencyController::Instance();
  if (!bank) return;
  // The flat price leaves reRollCostCurrent untouched.
  if (dontIncreaseRerollCost) {
    if (!bank->HasEnough(reRollCost, CurrencyType::Coin)) return;
    bank->ChangeAmount(-reRollCost, CurrencyType::Coin, false);
    OfferThreeBuildings();
    ++rerollCnt;
    return;
  }
  if (!bank->HasEnough(reRollCostCurrent, CurrencyType::Coin)) return;
  const int price = reRollCostCurrent;
  EnemyWaveController* waves = EnemyWaveController::Instance();
  // A debug start wave keeps the price flat.
  if (!waves || waves->startWaveIndex < 0) reRollCostCurrent = price + reRollCostIncreasePerBuy;
  bank->ChangeAmount(-price, CurrencyType::Coin, false);
  OfferThreeBuildings();
  ++rerollCnt;
  ShowRerollPrice();
}

void BuildingShopController::ResetReRollCost() {
  rerollCnt = 0;
  reRollCostCurrent = reRollCost;
  ShowRerollPrice();
}

void BuildingShopController::ShowRerollPrice() const {
  if (BuildingSetupPanel* panel = buildingSetupPanel.get()) panel->SetReRollButton(PriceInForce());
}

void BuildingShopController::OnBuildingPurchased(Building* building) {
  // Only a building still on offer is charged for; a null or an already bought one ends here
  // without a payment.
  auto it = std::find_if(currentBuildings.begin(), currentBuildings.end(),
                         [&](const BuildingShopData& d) { return building && d.building.TryGet() == building; });
  if (it == currentBuildings.end()) return;
  if (BuildingSetupPanel* panel = buildingSetupPanel.get()) panel->OnBuildingPurchased(it->slotIndex);
  // Taken off the list before the payment, so that a price refresh set off by the coins no longer
  // writes a cost into the sold slot. It also keeps the next roll from destroying the bought
  // building.
  currentBuildings.erase(it);
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->ChangeAmount(-building->Cost(), CurrencyType::Coin, false);
}

void BuildingShopController::OpenTrash(Building* building) {
  // Hovering calls this repeatedly; the flag lets only the first call open the panel and work out
  // the refund.
  if (isTrashOpened || !building) return;
  building->isHoveringTrash = true;
  isTrashOpened = true;
  if (BuildingSetupPanel* panel = buildingSetupPanel.get()) panel->OpenTrash(Refund(*building));
}

void BuildingShopController::CloseTrash(Building* building) {
  if (!isTrashOpened) return;
  if (building) building->isHoveringTrash = false;
  isTrashOpened = false;
  if (BuildingSetupPanel* panel = buildingSetupPanel.get()) panel->CloseTrash();
}

void BuildingShopController::SellBuilding(Building* building) {
  if (!building) return;
  // The trash closes first, which clears the shared open flag; left set, it would keep the next
  // building from opening the trash.
  CloseTrash(building);
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->ChangeAmount(Refund(*building), CurrencyType::Coin, false);
  building->gameObject().scene()->Destroy(building->gameObject());
}

void BuildingShopController::ClearStoreSpots() {
  // Offers whose building is already gone are skipped, and the list is emptied in either case.
  for (BuildingShopData& offer : currentBuildings)
    if (Building* b = offer.building.TryGet()) b->gameObject().scene()->Destroy(b->gameObject());
  currentBuildings.clear();
}

// The currency type is ignored, so a change in another currency merely repeats the same refresh.
// Without a bank the reroll button is off.
void BuildingShopController::OnCoinsChanged(CurrencyType /*type*/) {
  BuildingSetupPanel* panel = buildingSetupPanel.get();
  if (!panel) return;
  CurrencyController* bank = CurrencyController::Instance();
  panel->ToggleReRollButton(bank && bank->HasEnough(PriceInForce(), CurrencyType::Coin));
  for (const BuildingShopData& offer : currentBuildings)
    if (Building* b = offer.building.TryGet()) panel->SetCost(offer.slotIndex, b->Cost());
}

}  // namespace pg
