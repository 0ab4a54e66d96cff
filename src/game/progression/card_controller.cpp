/*
 * Keeps the player's weapon cards with their levels, pieces and deck slots. Start-up builds the
 * list from the weapon data and the save; later changes are made in place and end in one save of
 * the whole list followed by a change event. No method here adds or removes cards after start-up,
 * so card pointers stay valid across updates. The deck keeps two rules: an equipped card holds a
 * slot from 0 to kDeckSlots - 1, and no two cards share a slot. Handouts give one piece at a time,
 * and each choice sees the pieces given before it.
 */
#include "game/progression/card_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/random/random.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/core/rounding.h"
#include "game/save/saved_data_controller.h"

namespace pg {
namespace {

// The save controller starts first; when it has not, it is missing (the start-up
// has said so), and asking again would only report it again.
SavedDataController* SaveController() {
  return SavedDataController::IsInitialized() ? SavedDataController::Instance() : nullptr;
}

// The first run's deck: these two weapons, in weapon data order.
constexpr const char* kStarterWeapons[] = {"Pebble Popper", "Boomber"};

bool IsStarter(const std::string& id) {
  return std::any_of(std::begin(kStarterWeapons), std::end(kStarterWeapons),
                     [&](const char* s) { return id == s; });
}

// What the cards need to know of the weapon data.
struct CardWeapon {
  std::string id;
  int startingLevel = 0;
  int unlockAtLevel = 0;
};

// Copies the needed fields and passes over null entries. A missing holder gives an empty list,
// which start-up takes as "nothing known", not as "no such weapons".
std::vector<CardWeapon> Weapons(const Object* context) {
  std::vector<CardWeapon> out;
  SOHolder* holder = SOHolder::IsInitialized() ? SOHolder::Instance() : nullptr;
  if (!holder) {
    TovLog::LogWarning("SOHolder is missing; no weapon data for the cards", context);
    return out;
  }
  for (const WeaponDataSO* data : holder->GetWeaponDataObjects())
    if (data) out.push_back({data->id, data->startingLevel, data->unlockAtLevel});
  return out;
}

// A generator of the handout's own, seeded from the engine's so that a seeded
// game hands out the same pieces.
CardController::UnitDraw OwnGenerator() {
  uint64_t seed = 0x9e3779b97f4a7c15ULL;
  if (Engine::HasCurrent()) {
    Random& shared = Engine::Current().random();
    // Seeding takes two draws from the engine's generator per handout, however many pieces are
    // given.
    seed = (static_cast<uint64_t>(shared.NextU32()) << 32) | shared.NextU32();
  }
  // The returned function shares ownership of the generator, so it outlives this call, and copies
  // of the function go on drawing from the same sequence.
  auto generator = std::make_shared<Random>(seed);
  return [generator] {
    // 53 random bits: every double in [0, 1) on the 2^-53 grid, never 1.
    const uint64_t high = generator->NextU32() >> 5;
    // 27 high bits and 26 low bits: 67108864 is 2^26, so the sum is a whole number of 53 bits,
    // divided by 2^53.
    const uint64_t low = generator->NextU32() >> 6;
    return static_cast<double>(high * 67108864ULL + low) / 9007199254740992.0;
  };
}

}  // namespace

void CardController::OnInitialized() {
  const std::vector<CardWeapon> weapons = Weapons(this);
  SavedDataController* saves = SaveController();
  if (!saves) TovLog::LogWarning("SavedDataController is missing; cards start fresh and are not saved", this);
  // Filled in by LoadCards. It stays null without a save controller, and then nothing is
  // subscribed below.
  Event<>* forceSave = nullptr;
  const SavedDataController::Cards saved = saves ? saves->LoadCards(forceSave) : SavedDataController::Cards{};

  weaponCards_.clear();
  // An empty saved list counts as a first run, and so does a missing save controller.
  if (saved.weaponCards.empty()) {
    // First run: every weapon's card at its starting level, the starters in the deck.
    int nextSlot = 0;
    for (const CardWeapon& weapon : weapons) {
      CardData& card = weaponCards_.emplace_back(weapon.id, weapon.startingLevel);
      // nextSlot rises only for starters, so they fill the slots from 0 up whatever weapons stand
      // between them in the data.
      if (IsStarter(weapon.id) && nextSlot < kDeckSlots) card.UpdateEquipped(true, nextSlot++);
    }
  } else {
    std::set<std::string> known;
    for (const CardWeapon& weapon : weapons) known.insert(weapon.id);
    std::set<std::string> restored;
    for (const SavedDataController::Card& card : saved.weaponCards) {
      // Without weapon data nothing can be judged: keep every card rather than lose them.
      if (!weapons.empty() && !known.count(card.id)) {
        TovLog::LogWarning("Dropped the saved card \"" + card.id + "\": no weapon has that id", this);
        continue;
      }
      // insert fails on an id already kept, so the first saved card of an id wins.
      if (!restored.insert(card.id).second) {
        TovLog::LogWarning("Dropped a second saved card \"" + card.id + "\"", this);
        continue;
      }
      weaponCards_.emplace_back(card);
    }
    // A weapon the save does not mention joins locked at level 0, not at its startingLevel as on a
    // first run.
    for (const CardWeapon& weapon : weapons)
      if (restored.insert(weapon.id).second) weaponCards_.emplace_back(weapon.id, 0);
    ValidateEquipSlots();
  }
  // Nothing is written now: the first change or flush writes the list.
  if (forceSave) forceSave_ = ScopedSubscription(*forceSave, [this] { SaveCardData(); });
}

void CardController::OnDestroy() {
  // Ends the subscription, whose callback captures this controller and must not run after it is
  // gone.
  forceSave_.Reset();
}

// The pointer leads into weaponCards_ itself: changes through it are changes to the list, and it
// holds only while the list is not resized.
CardData* CardController::Find(const std::string& id) {
  for (CardData& card : weaponCards_)
    if (card.id == id) return &card;
  return nullptr;
}

// Restores the deck rules after loading. Cards are judged in list order, so the first to name a
// slot keeps it: if two equipped cards name slot 1, the second leaves the deck. A card that is not
// equipped gets position -1 whatever the save said.
void CardController::ValidateEquipSlots() {
  std::set<int> taken;
  for (CardData& card : weaponCards_) {
    if (!card.isEquipped) {
      card.equippedPosition = -1;
      continue;
    }
    const int slot = card.equippedPosition;
    // The range is tested before the insert, so a slot outside the deck is not recorded as taken.
    if (slot >= 0 && slot < kDeckSlots && taken.insert(slot).second) continue;
    TovLog::LogWarning("The saved card \"" + card.id + "\" named deck slot " + std::to_string(slot) +
                           (slot >= 0 && slot < kDeckSlots ? ", which another card holds" : ", outside the deck") +
                           "; it leaves the deck",
                       this);
    card.UpdateEquipped(false, -1);
  }
}

const CardData* CardController::GetCardInSlot(int slot) const {
  for (const CardData& card : weaponCards_)
    if (card.isEquipped && card.equippedPosition == slot) return &card;
  return nullptr;
}

bool CardController::IsDeckFull() const {
  for (int slot = 0; slot < kDeckSlots; ++slot)
    if (!GetCardInSlot(slot)) return false;
  return true;
}

const CardData* CardController::GetWeaponCardData(const std::string& id) const {
  // Find only reads the list, so the const version can share it; the result goes out as const
  // again.
  return const_cast<CardController*>(this)->Find(id);
}

std::vector<const CardData*> CardController::GetEquippedCards() const {
  std::vector<const CardData*> out;
  // A card whose id equals debugWeaponID stands in for the whole deck, equipped or not. With no
  // match the real deck is returned.
  for (const CardData& card : weaponCards_)
    if (card.id == debugWeaponID) return {&card};
  // The result follows the order of the card list, not that of the slots.
  for (const CardData& card : weaponCards_)
    if (card.isEquipped) out.push_back(&card);
  return out;
}

int CardController::GetNumberOfUnlockedWeapons() const {
  return static_cast<int>(
      std::count_if(weaponCards_.begin(), weaponCards_.end(), [](const CardData& c) { return c.level > 0; }));
}

// The level passed in is the one to be reached, not the current one. With base 10 and step 5,
// level 2 costs 10 and level 4 costs 10 + 5 * 2 = 20; for level 1 the formula gives 5 and the max
// lifts it to the base.
int CardController::GetRequiredPiecesForUpgrade(int level) const {
  return std::max(basePiecesCost, basePiecesCost + perLevelPiecesCostIncrease * (level - 2));
}

int CardController::GetRequiredGoldForUpgrade(int level) const {
  return std::max(baseGoldCost, baseGoldCost + perLevelGoldCostIncrease * (level - 2));
}

// Sets requiredGold to the lowest gold price among unlocked cards with enough unused pieces, or 0
// when there is none. The result says nothing about the player's gold; the caller compares that.
bool CardController::CanUpgradeAny(int& requiredGold) const {
  bool any = false;
  requiredGold = 0;
  for (const CardData& card : weaponCards_) {
    if (card.level <= 0 || card.unusedPieces < GetRequiredPiecesForUpgrade(card.level + 1)) continue;
    const int gold = GetRequiredGoldForUpgrade(card.level + 1);
    if (!any || gold < requiredGold) requiredGold = gold;
    any = true;
  }
  return any;
}

// The value is the median, so one far-advanced card does not pull it up: levels 1, 2, 9 give 2,
// and levels 1, 2, 3, 9 give 2.5. Locked cards are left out, and with none unlocked the result is
// 0.
float CardController::GetUnlockedCardsAverageLevel() const {
  std::vector<int> levels;
  for (const CardData& card : weaponCards_)
    if (card.level > 0) levels.push_back(card.level);
  if (levels.empty()) return 0;
  std::sort(levels.begin(), levels.end());
  const size_t mid = levels.size() / 2;
  if (levels.size() % 2 == 1) return static_cast<float>(levels[mid]);
  return static_cast<float>(levels[mid - 1] + levels[mid]) * 0.5f;
}

// The sum starts at level 1, so even a level 1 card counts one base cost. With base 10 and step 5,
// level 3 gives 10 + 10 + 15 = 35.
int CardController::GetTotalPiecesCollectedForLevel(int targetLevel) const {
  int total = 0;
  for (int level = 1; level <= targetLevel; ++level) total += GetRequiredPiecesForUpgrade(level);
  return total;
}

// Spent pieces come off the unused ones only; totalPieces stays, so an upgrade does not change the
// card's standing in the handouts. Gold is not charged here, nor is the piece count checked.
void CardController::UpgradeWeapon(const CardData& weaponCardData) {
  const std::string id = weaponCardData.id;  // the card itself changes below
  const int level = weaponCardData.level;
  const int pieces = GetRequiredPiecesForUpgrade(level + 1);
  UpdateWeaponCardData(id, level + 1, weaponCardData.totalPieces, weaponCardData.unusedPieces - pieces);
}

void CardController::UpdateWeaponCardData(const std::string& id, int level, int totalPieces,
                                          int unusedPieces) {
  CardData* card = Find(id);
  if (!card) {
    TovLog::LogWarning("No card \"" + id + "\" to update", this);
    return;
  }
  card->UpdateCardData(level, totalPieces, unusedPieces);
  SaveCardData();
}

// The card given as except does not block its own slot, so it can be offered the slot it already
// holds. The result is -1 when other cards hold every slot.
int CardController::FirstFreeSlot(const CardData* except) const {
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    const bool taken = std::any_of(weaponCards_.begin(), weaponCards_.end(), [&](const CardData& c) {
      return &c != except && c.isEquipped && c.equippedPosition == slot;
    });
    if (!taken) return slot;
  }
  return -1;
}

void CardController::EquipWeapon(const std::string& id, int equippedPosition) {
  CardData* card = Find(id);
  if (!card) {
    TovLog::LogWarning("No card \"" + id + "\" to equip", this);
    return;
  }
  // Callers pass "the number of equipped cards" or a deck position, which can name
  // a slot another card holds; two cards in one slot would break the deck.
  int slot = equippedPosition;
  const bool valid = slot >= 0 && slot < kDeckSlots;
  const bool taken = valid && std::any_of(weaponCards_.begin(), weaponCards_.end(), [&](const CardData& c) {
                       return &c != card && c.isEquipped && c.equippedPosition == slot;
                     });
  // A slot out of range or held by another card is replaced by the lowest free one: asking for a
  // taken slot 1 while slot 0 is free gives 0.
  if (!valid || taken) slot = FirstFreeSlot(card);
  // Other cards fill the deck; the card is left as it was and nothing is saved.
  if (slot < 0) {
    TovLog::LogError("No free deck slot for the card \"" + id + "\"", this);
    return;
  }
  card->UpdateEquipped(true, slot);
  SaveCardData();
}

void CardController::UnequipWeapon(const std::string& id) {
  CardData* card = Find(id);
  if (!card) {
    TovLog::LogWarning("No card \"" + id + "\" to unequip", this);
    return;
  }
  // Flag and position change together: a card out of the deck has position -1.
  card->UpdateEquipped(false, -1);
  SaveCardData();
}

// Unlocks at most one card, and only while it is still locked. Asking again for the same level
// therefore gives null, which lets the menu ask at every entry.
const CardData* CardController::UnlockCardFromLevel(int level) {
  const std::vector<CardWeapon> weapons = Weapons(this);
  const CardWeapon* candidate = nullptr;
  for (const CardWeapon& weapon : weapons)
    if (weapon.unlockAtLevel == level) candidate = &weapon;  // the last one counts
  if (!candidate) return nullptr;

  CardData* card = nullptr;
  for (CardData& c : weaponCards_)
    if (c.id == candidate->id && c.level <= 0) {
      card = &c;
      break;
    }
  if (!card) return nullptr;

  // At least level 1: a card left at 0 would stay locked and unlock again at
  // every menu entry.
  const int newLevel = std::max(1, RoundHalfToEven(GetUnlockedCardsAverageLevel()));
  // The new card starts near the median level and is credited with the pieces that level costs, so
  // the handouts do not treat it as far behind. None of them are unused.
  UpdateWeaponCardData(card->id, newLevel, GetTotalPiecesCollectedForLevel(newLevel), 0);
  const auto equipped =
      std::count_if(weaponCards_.begin(), weaponCards_.end(), [](const CardData& c) { return c.isEquipped; });
  // With fewer than kDeckSlots cards equipped a free slot exists. EquipWeapon saves again, so the
  // change event is raised a second time.
  if (!card->isEquipped && equipped < kDeckSlots) EquipWeapon(card->id, FirstFreeSlot(card));
  return card;
}

// Pieces are merged by id in the order the cards first received one. The length of the list is
// thus the number of different cards, which HandoutCandidates compares with the cap.
void CardController::Count(PieceHandout& given, const std::string& id) {
  for (HandedPieces& entry : given)
    if (entry.id == id) {
      ++entry.amount;
      return;
    }
  given.push_back({id, 1});
}

// Until maxDifferentCards cards have received a piece, any unlocked card can be chosen; after that
// only those already in the list. With a cap of 3, the fourth piece may still go to a new card if
// the first three fell on two cards.
std::vector<CardData*> CardController::HandoutCandidates(const PieceHandout& given, int maxDifferentCards) {
  const bool capped = static_cast<int>(given.size()) >= maxDifferentCards;
  std::vector<CardData*> out;
  for (CardData& card : weaponCards_) {
    if (card.level <= 0) continue;
    if (capped &&
        std::none_of(given.begin(), given.end(), [&](const HandedPieces& e) { return e.id == card.id; }))
      continue;
    out.push_back(&card);
  }
  return out;
}

PieceHandout CardController::DistributeWeaponCardsBasedOnWeight(int cardAmount, int maxDifferentCards) {
  // An empty handout returns before a generator is made, so it does not advance the engine's.
  if (weaponCards_.empty() || cardAmount <= 0) return {};
  return DistributeWeaponCardsBasedOnWeight(cardAmount, maxDifferentCards, OwnGenerator());
}

PieceHandout CardController::DistributeWeaponCardsBasedOnWeight(int cardAmount, int maxDifferentCards,
                                                                const UnitDraw& draw) {
  PieceHandout given;
  if (weaponCards_.empty() || cardAmount <= 0) return given;
  for (int piece = 0; piece < cardAmount; ++piece) {
    // Rebuilt for each piece, because the one before may have reached the cap.
    const std::vector<CardData*> candidates = HandoutCandidates(given, maxDifferentCards);
    // No card is unlocked, or the cap is 0 or less.
    if (candidates.empty()) break;
    int most = candidates.front()->totalPieces;
    for (const CardData* c : candidates) most = std::max(most, c->totalPieces);
    // The card with the fewest pieces weighs most; the one with the most weighs 1.
    std::vector<float> weights;
    float sum = 0;
    for (const CardData* c : candidates) {
      // With totals 10 and 4 the weights are 1 and 7^1.2, about 10.3, so the card with 4 takes
      // about 91% of the draws.
      weights.push_back(std::pow(static_cast<float>(most - c->totalPieces + 1), 1.2f));
      sum += weights.back();
    }
    const float r = static_cast<float>(draw());
    CardData* chosen = candidates.back();  // when rounding leaves the sum below r
    float running = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
      // The shares are laid end to end from 0 to 1 and r picks the one it falls in: with shares
      // 0.09 and 0.91, r = 0.05 takes the first card and r = 0.5 the second.
      running += weights[i] / sum;
      if (running >= r) {
        chosen = candidates[i];
        break;
      }
    }
    chosen->AddNewPieces(1);
    Count(given, chosen->id);
  }
  // Saved once after the last piece, so listeners hear of the handout as one change.
  SaveCardData();
  return given;
}

PieceHandout CardController::DistributeWeaponCardsEqually(int cardAmount, int maxDifferentCards) {
  PieceHandout given;
  if (weaponCards_.empty() || cardAmount <= 0) return given;
  for (int piece = 0; piece < cardAmount; ++piece) {
    const std::vector<CardData*> candidates = HandoutCandidates(given, maxDifferentCards);
    if (candidates.empty()) break;
    // Only a strictly smaller total replaces the choice, so the earlier card wins a tie. Three
    // pieces on totals 3, 3, 5 go to the first, the second and the first again, leaving 5, 4, 5.
    CardData* fewest = candidates.front();
    for (CardData* c : candidates)
      if (c->totalPieces < fewest->totalPieces) fewest = c;
    fewest->AddNewPieces(1);
    Count(given, fewest->id);
  }
  SaveCardData();
  return given;
}

// The event is raised even when there is no save controller, so listeners still follow the cards
// in a game that cannot save.
void CardController::SaveCardData() {
  if (SavedDataController* saves = SaveController()) saves->SaveCards(weaponCards_);
  onAnyCardDataChange.Raise();
}

}  // namespace pg
