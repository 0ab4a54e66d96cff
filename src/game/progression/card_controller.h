#pragma once
// CardController: owns every weapon card (one per weapon data, in the weapon data
// order) and the "Cards" save section. Cards are created once at start-up and
// never removed, so pointers to them stay valid for the scene's life. Every
// change saves (debounced) and then raises onAnyCardDataChange. At most four
// cards are equipped, in slots 0 to 3, never two in one slot.
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "game/core/mono_singleton.h"
#include "game/progression/card_data.h"

namespace pg {

// Pieces one card received from a handout.
struct HandedPieces {
  std::string id;
  int amount = 0;
  bool operator==(const HandedPieces&) const = default;
};
// In the order in which the cards first received a piece.
using PieceHandout = std::vector<HandedPieces>;

class CardController final : public MonoSingleton<CardController> {
 public:
  static constexpr int kDeckSlots = 4;


  Event<> onAnyCardDataChange;

  // Scene values.
  std::string debugWeaponID;  // when it names a card, that card is the whole deck
  int basePiecesCost = 5;
  int perLevelPiecesCostIncrease = 5;
  int baseGoldCost = 5;
  int perLevelGoldCostIncrease = 5;

  const CardData* GetWeaponCardData(const std::string& id) const;
  const std::vector<CardData>& GetWeaponCardsData() const { return weaponCards_; }
  // Equipped cards in card order (not slot order), or only the debug card.
  std::vector<const CardData*> GetEquippedCards() const;
  int GetNumberOfUnlockedWeapons() const;
  // The card equipped in deck slot `slot` (0 to 3), or null.
  const CardData* GetCardInSlot(int slot) const;
  // Every deck slot holds a card.
  bool IsDeckFull() const;

  // Requirements to reach `level`.
  int GetRequiredPiecesForUpgrade(int level) const;
  int GetRequiredGoldForUpgrade(int level) const;
  // Whether any unlocked card has the pieces for its next level; the smallest
  // gold such an upgrade needs (0 when none). The player's gold is not compared.
  bool CanUpgradeAny(int& requiredGold) const;
  // Median level of the unlocked cards, 0 when none is unlocked.
  float GetUnlockedCardsAverageLevel() const;

  // One level up, spending that level's pieces; the caller has paid the gold.
  void UpgradeWeapon(const CardData& weaponCardData);
  void UpdateWeaponCardData(const std::string& id, int level, int totalPieces, int unusedPieces);
  // Takes `equippedPosition` when it is a free slot, else the first free slot;
  // with no slot free the card stays unequipped (logged).
  void EquipWeapon(const std::string& id, int equippedPosition);
  void UnequipWeapon(const std::string& id);
  // Unlocks the card of the weapon that unlocks at `level`, at the median level of
  // the unlocked cards (at least 1), and equips it while a slot is free. Null when
  // no locked card belongs to that level.
  const CardData* UnlockCardFromLevel(int level);

  // Uniform doubles in [0, 1) for one weighted handout.
  using UnitDraw = std::function<double()>;
  // Hands out pieces one by one, favouring the cards with the fewest pieces; once
  // maxDifferentCards cards got pieces, only those get more. The two-argument form
  // draws from a generator of its own, seeded from the engine's generator.
  PieceHandout DistributeWeaponCardsBasedOnWeight(int cardAmount, int maxDifferentCards);
  PieceHandout DistributeWeaponCardsBasedOnWeight(int cardAmount, int maxDifferentCards,
                                                  const UnitDraw& draw);
  // Each piece to the unlocked card with the fewest pieces, the earliest on ties.
  PieceHandout DistributeWeaponCardsEqually(int cardAmount, int maxDifferentCards);

 protected:
  void OnInitialized() override;
  void OnDestroy() override;

 private:

  CardData* Find(const std::string& id);
  // A saved slot outside the deck, or a second card in one slot, takes the later
  // card out of the deck; the card keeps its level and pieces.
  void ValidateEquipSlots();
  int FirstFreeSlot(const CardData* except) const;
  int GetTotalPiecesCollectedForLevel(int targetLevel) const;
  // The cards that may take the next piece of a handout.
  std::vector<CardData*> HandoutCandidates(const PieceHandout& given, int maxDifferentCards);
  static void Count(PieceHandout& given, const std::string& id);
  void SaveCardData();

  std::vector<CardData> weaponCards_;
  ScopedSubscription forceSave_;
};

}  // namespace pg
