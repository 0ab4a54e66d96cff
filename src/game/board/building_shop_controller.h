#pragma once
// BuildingShopController: the three-slot shop of the building-setup phase. Each
// roll offers three buildings by weighted chance (never one template twice),
// replaced by fixed offers while the board tutorials run and by guarantees on the
// first roll of a battle and the third reroll of a phase. Offers stand in the
// shop-slot cells of the board; the first accepted drop of one buys it. Also
// prices the reroll and buys buildings back in the trash.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "game/core/enums.h"
#include "game/core/mono_singleton.h"
#include "game/core/currency_type.h"

namespace pg {

class Building;
class BuildingSetupPanel;

class BuildingShopController final : public MonoSingleton<BuildingShopController> {
 public:
  struct BuildingShopData {
    int slotIndex = 0;
    Ref<Building> building;
    BuildingShopData(int slotIndex_, Building* building_);
  };

  static constexpr int kUniqueDrawTries = 25;
  static constexpr float kRefundShare = 0.4f;

  float baseWeaponChance = 0.6f;
  float weaponChanceDecrement = 0.2f;
  float baseWeaponPipeChance = 0.4f;
  float weaponPipeChanceDecrement = 0.3f;
  // Side on which the liquid chain's free end is open.
  Enums::Location currentLocation = Enums::Location::Bottom;
  Transient<std::vector<BuildingShopData>> currentBuildings;
  Ref<GameObject> buildingSpawnParent;
  std::vector<Ref<GameObject>> pipeShopSlots;
  Ref<GameObject> trashSlot;
  Transient<std::vector<int>> shopIndexes;
  Ref<BuildingSetupPanel> buildingSetupPanel;
  int reRollCost = 5;
  int reRollCostCurrent = 5;
  int reRollCostIncreasePerBuy = 2;
  int rerollCnt = 0;
  bool dontIncreaseRerollCost = false;
  bool isTrashOpened = false;
  bool firstOfferDone = false;
  int learnBasicIndex = 0;
  int firstmergeIndex = 0;

  // The reroll button shows it; it rises with each reroll of a phase.
  int PriceInForce() const { return dontIncreaseRerollCost ? reRollCost : reRollCostCurrent; }
  // What selling this building in the trash pays back.
  static int Refund(const Building& building);

  void SetShopIndexes(std::vector<int> indexes) { shopIndexes = std::move(indexes); }
  void OfferThreeBuildings();
  void ReRoll();
  void ResetReRollCost();
  void OnBuildingPurchased(Building* building);
  void OpenTrash(Building* building);
  void CloseTrash(Building* building);
  void SellBuilding(Building* building);
  void ClearStoreSpots();
  void ForceClearSpotOnly() { currentBuildings.clear(); }
  void OnGameOver() { firstOfferDone = false; }
  void OnCoinsChanged(CurrencyType type);

  // The templates of one roll, before its guarantees; may be shorter than `count`
  // when the registry runs out of distinct templates.
  std::vector<const Building*> GenerateWeightedSelection(int count);
  // A whole roll's templates: the weighted picks, sized to `count`, then the
  // guarantee that applies.
  std::vector<const Building*> RollTemplates(int count);
  // The guarantees; each writes fixed offers into some slots of a sized roll. A
  // slot one guarantee filled is never taken over by a later one.
  void EnsureTutorialOffers(std::vector<const Building*>& picks);
  void EnsureFirstOfferGuarantee(std::vector<const Building*>& picks);
  void EnsureAtLeastOneCurrentlyNeededPipe(std::vector<const Building*>& picks);

 protected:
  void OnInitialized() override;
  void OnDestroy() override;

 private:
  Enums::Location LevelExit() const;
  void Shuffle(std::vector<const Building*>& picks);
  void ShowRerollPrice() const;

  Transient<EventToken> coinsToken_;
  Transient<ScopedSubscription> tutorialsDropped_;
  Transient<Ref<Component>> subscribedBank_;
};

}  // namespace pg
