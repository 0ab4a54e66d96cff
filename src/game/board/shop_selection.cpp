// BuildingShopController: what a roll offers (weighted picks and guarantees).
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/pipe.h"
#include "game/content/board_data.h"
#include "game/content/prefab_holder.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {
namespace {

enum class PickKind { Weapon, WeaponPipe, NormalPipe };

// A null pick matches no kind, and a pipe that is neither Weapon nor Normal, such as the source,
// matches neither pipe kind.
bool IsKind(const Building* b, PickKind kind) {
  if (!b) return false;
  if (kind == PickKind::Weapon) return b->IsStackable();  // the stacking pieces are the weapons
  const auto* pipe = dynamic_cast<const Pipe*>(b);
  if (!pipe) return false;
  return pipe->pipeType == (kind == PickKind::WeaponPipe ? Pipe::PipeType::Weapon : Pipe::PipeType::Normal);
}

// The ids of the equipped cards; none without a card controller.
std::vector<std::string> EquippedCardIds() {
  std::vector<std::string> ids;
  if (const CardController* cards = CardController::Instance())
    for (const CardData* card : cards->GetEquippedCards()) ids.push_back(card->id);
  return ids;
}

// The building component of a registry template, or null.
template <class Info>
const Building* Of(const LoadedTemplate<Info>* t) {
  // A missing template, object or component each ends as null, which Put and the draw loop both
  // treat as no offer. The pointer refers to the template itself and passes no ownership.
  const GameObject* object = t ? t->object.get() : nullptr;
  return object ? object->GetComponent<Building>() : nullptr;
}

// Successive draws may return the same template; the caller has to sort out repeats.
const Building* Draw(PrefabHolder& prefabs, PickKind kind) {
  switch (kind) {
    case PickKind::Weapon:
      return Of(prefabs.GetRandomWeapon(EquippedCardIds()));
    case PickKind::WeaponPipe:
      return Of(prefabs.GetRandomPipe(Pipe::PipeType::Weapon));
    case PickKind::NormalPipe:
      return Of(prefabs.GetRandomPipe(Pipe::PipeType::Normal));
  }
  return nullptr;
}

// Puts a fixed offer into a slot; a template the registry lacks leaves the slot's
// pick in place, so the slot still gets a building.
void Put(std::vector<const Building*>& picks, size_t slot, const Building* offer) {
  // A slot beyond the end is ignored, so a two-slot roll simply drops the third offer of a
  // tutorial.
  if (slot < picks.size() && offer) picks[slot] = offer;
}

// The first slot holding a pick of that kind that no guarantee has filled yet.
std::optional<size_t> FirstFree(const std::vector<const Building*>& picks, PickKind kind,
                                const std::set<size_t>& guaranteed) {
  for (size_t i = 0; i < picks.size(); ++i)
    if (!guaranteed.contains(i) && IsKind(picks[i], kind)) return i;
  return std::nullopt;
}

// Collecting the free slots first gives each the same chance. With three slots and slot 1
// guaranteed, the list is 0 and 2, and the random index picks one of them. Nothing is returned
// when every slot is taken.
std::optional<size_t> RandomFree(size_t count, const std::set<size_t>& guaranteed) {
  std::vector<size_t> free;
  for (size_t i = 0; i < count; ++i)
    if (!guaranteed.contains(i)) free.push_back(i);
  if (free.empty()) return std::nullopt;
  return free[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(free.size())))];
}

// These names are lookup keys and must match the registry's ids exactly; a miss leaves the rolled
// pick in the slot.
constexpr const char* kPebblePopper = "Pebble Popper";
constexpr const char* kBoomber = "Boomber";
constexpr const char* kSizzleBeam = "Sizzle Beam";
constexpr const char* kRoundLeftTop = "Pipe_Round_Left-Top_Normal";
constexpr const char* kRoundBottomLeft = "Pipe_Round_Bottom-Left_Normal";
constexpr const char* kRoundTopRight = "Pipe_Round_Top-Right_Normal";
// The level on which the first offer of a battle brings the laser.
constexpr int kSizzleBeamLevelIndex = 2;

}  // namespace

// Picks slot by slot, with odds that depend on the earlier picks. Each weapon lowers the chance of
// another, and any pipe restores the base chance: with a base of 0.6 and a decrement of 0.2,
// weapons in a row are tried at 0.6, 0.4 and 0.2, and after a pipe at 0.6 again. The result may
// hold fewer than `count` entries, and it is empty without a registry.
std::vector<const Building*> BuildingShopController::GenerateWeightedSelection(int count) {
  std::vector<const Building*> picks;
  PrefabHolder* prefabs = PrefabHolder::Instance();
  if (!prefabs) return picks;
  Random& random = GameRandom();
  float chance = baseWeaponChance;
  bool weaponPipeSeen = false;
  std::set<const Building*> used;
  for (int slot = 0; slot < count; ++slot) {
    PickKind kind;
    float nextChance;
    if (random.Value() <= chance) {
      kind = PickKind::Weapon;
      nextChance = std::max(chance - weaponChanceDecrement, 0.0f);
    } else {
      // The decrement applies once, however many weapon pipes came before. A base of 0.5 and a
      // decrement of 0.3 give 0.2 for all later slots of this roll.
      float pipeChance = weaponPipeSeen ? std::max(baseWeaponPipeChance - weaponPipeChanceDecrement, 0.0f)
                                        : baseWeaponPipeChance;
      kind = random.Value() <= pipeChance ? PickKind::WeaponPipe : PickKind::NormalPipe;
      nextChance = baseWeaponChance;
    }
    const Building* taken = nullptr;
    // Repeats are rejected by drawing again. The limit on tries ends the loop when a kind has no
    // unused template left, and since draws are random it can also give up while one remains.
    for (int attempt = 0; attempt < kUniqueDrawTries && !taken; ++attempt) {
      const Building* t = Draw(*prefabs, kind);
      if (t && !used.contains(t)) taken = t;
    }
    if (!taken) {
      log::Warning(std::string("GenerateWeightedSelection: ran out of unique prefabs ") +
                       fmt::format("after filling {0} slots (requested {1}).", picks.size(), count),
                   this);
      // One kind running out ends the whole selection, even if another kind could still fill
      // slots. RollTemplates fills up the rest.
      break;
    }
    // The odds move on only after a successful draw, from the kind that was really placed.
    used.insert(taken);
    picks.push_back(taken);
    weaponPipeSeen = weaponPipeSeen || kind == PickKind::WeaponPipe;
    chance = nextChance;
  }
  return picks;
}

// Builds a weighted roll, brings it up to `count` entries and then applies at most one set of
// guarantees. Entries can be null when the registry is absent or yields no pipe, so callers must
// allow for that.
std::vector<const Building*> BuildingShopController::RollTemplates(int count) {
  std::vector<const Building*> picks = GenerateWeightedSelection(count);
  // Sized before any guarantee writes a slot: a roll that ran out of distinct
  // templates is topped up with random normal pipes (repeats allowed).
  PrefabHolder* prefabs = PrefabHolder::Instance();
  while (static_cast<int>(picks.size()) < count)
    picks.push_back(prefabs ? Of(prefabs->GetRandomPipe(Pipe::PipeType::Normal)) : nullptr);

  TutorialController* tutorials = TutorialController::Instance();
  // The tutorial comes first and leaves firstOfferDone untouched, so the first roll after the
  // tutorial level still gets the first-offer guarantee.
  if (tutorials && !tutorials->HasCompletedTutorialLevel()) {
    EnsureTutorialOffers(picks);
  } else if (!firstOfferDone) {
    EnsureFirstOfferGuarantee(picks);
    firstOfferDone = true;
  } else if (rerollCnt == 2) {
    // Only the roll made while rerollCnt is exactly 2 gets this help; other later rolls stay
    // purely weighted.
    EnsureAtLeastOneCurrentlyNeededPipe(picks);
  }
  return picks;
}

Enums::Location BuildingShopController::LevelExit() const {
  BoardController* board = BoardController::Instance();
  const BoardDataSO* layout = board ? board->currentBoardData : nullptr;
  // Right stands in when there is no board or it has no layout yet.
  return layout ? layout->waterExitLocation : Enums::Location::Right;
}

// Overwrites the first three slots with the script of the earliest tutorial not yet completed.
// Once all three are completed the weighted picks stay as they are.
void BuildingShopController::EnsureTutorialOffers(std::vector<const Building*>& picks) {
  PrefabHolder* prefabs = PrefabHolder::Instance();
  TutorialController* tutorials = TutorialController::Instance();
  if (!prefabs || !tutorials) return;
  if (!tutorials->IsTutorialCompleted(TutorialController::kLearnBasics)) {
    // The index goes from 0 to 1 and no further here, so the opening set is offered once and each
    // later roll of this tutorial repeats the second set.
    if (learnBasicIndex == 0) {
      Put(picks, 0, Of(prefabs->GetSpecificWeaponPipe(LevelExit())));
      Put(picks, 1, Of(prefabs->GetWeaponById(kPebblePopper)));
      Put(picks, 2, Of(prefabs->GetSpecificPipe(kRoundLeftTop)));
      ++learnBasicIndex;
    } else {
      Put(picks, 0, Of(prefabs->GetSpecificPipe(kRoundBottomLeft)));
      Put(picks, 1, Of(prefabs->GetWeaponById(kBoomber)));
      Put(picks, 2, Of(prefabs->GetSpecificPipe(kRoundTopRight)));
    }
  } else if (!tutorials->IsTutorialCompleted(TutorialController::kFirstMerge)) {
    // Works like the index above: the two equal weapons come in the first set, and the pipes of
    // the second set follow on each later roll.
    if (firstmergeIndex == 0) {
      Put(picks, 0, Of(prefabs->GetWeaponById(kPebblePopper)));
      Put(picks, 1, Of(prefabs->GetSpecificWeaponPipe(Enums::Location::Top)));
      Put(picks, 2, Of(prefabs->GetWeaponById(kPebblePopper)));
      ++firstmergeIndex;
    } else {
      Put(picks, 0, Of(prefabs->GetSpecificPipe(kRoundLeftTop)));
      Put(picks, 1, Of(prefabs->GetSpecificPipe(kRoundTopRight)));
      Put(picks, 2, Of(prefabs->GetSpecificWeaponPipe(Enums::Location::Left)));
    }
  } else if (!tutorials->IsTutorialCompleted(TutorialController::kSecondMerge)) {
    // This step has no index, so its two weapons return on every roll and only the pipe in the
    // last slot varies.
    Put(picks, 0, Of(prefabs->GetWeaponById(kPebblePopper)));
    Put(picks, 1, Of(prefabs->GetWeaponById(kBoomber)));
    Put(picks, 2, Of(prefabs->GetRandomPipe(Pipe::PipeType::Normal)));
  }
}

// Makes sure the battle's first offer has a weapon and a weapon pipe for the level's exit, as far
// as slots and templates allow. Three normal pipes become a weapon in slot 0, the exit's weapon
// pipe in slot 1 and the untouched pipe in slot 2.
void BuildingShopController::EnsureFirstOfferGuarantee(std::vector<const Building*>& picks) {
  PrefabHolder* prefabs = PrefabHolder::Instance();
  if (!prefabs || picks.empty()) return;
  // Both flags describe the roll as it was drawn, so they are taken before any slot is
  // overwritten.
  const bool hadWeapon =
      std::any_of(picks.begin(), picks.end(), [](auto* b) { return IsKind(b, PickKind::Weapon); });
  const bool hadWeaponPipe =
      std::any_of(picks.begin(), picks.end(), [](auto* b) { return IsKind(b, PickKind::WeaponPipe); });
  // Slots a guarantee has filled; a later guarantee never takes them over.
  std::set<size_t> guaranteed;

  if (!hadWeapon) {
    std::optional<size_t> slot = FirstFree(picks, PickKind::NormalPipe, guaranteed);
    // With no weapon and no normal pipe in the roll, any slot may be given up.
    if (!slot) slot = static_cast<size_t>(GameRandom().Range(0, static_cast<int>(picks.size())));
    if (const Building* weapon = Of(prefabs->GetRandomWeapon(EquippedCardIds()))) {
      picks[*slot] = weapon;
      guaranteed.insert(*slot);
    }
  }
  GameController* game = GameController::Instance();
  if (game && game->currentLevelIndex == kSizzleBeamLevelIndex) {
    // Replaces a weapon with a weapon, so the weapon guarantee above still holds.
    if (std::optional<size_t> slot = FirstFree(picks, PickKind::Weapon, {})) {
      // The search above ignores the guaranteed set on purpose of its empty argument, so the
      // weapon just placed may be the one replaced. Marking the slot then keeps the weapon pipe
      // from taking it.
      if (const Building* laser = Of(prefabs->GetWeaponById(kSizzleBeam))) {
        picks[*slot] = laser;
        guaranteed.insert(*slot);
      }
    }
  }
  // The slot is chosen by what costs the offer least. Replacing a weapon pipe that was already
  // rolled avoids ending with one more, then a normal pipe is given up, then a weapon, and last
  // any free slot. Three weapons, for example, leave two weapons and the pipe in slot 0.
  std::optional<size_t> pipeSlot;
  if (hadWeaponPipe) pipeSlot = FirstFree(picks, PickKind::WeaponPipe, guaranteed);
  if (!pipeSlot) pipeSlot = FirstFree(picks, PickKind::NormalPipe, guaranteed);
  if (!pipeSlot) pipeSlot = FirstFree(picks, PickKind::Weapon, guaranteed);
  // In a one-slot roll whose only slot has just become the guaranteed weapon, this finds nothing
  // and the weapon pipe is left out.
  if (!pipeSlot) pipeSlot = RandomFree(picks.size(), guaranteed);
  if (pipeSlot) Put(picks, *pipeSlot, Of(prefabs->GetSpecificWeaponPipe(LevelExit())));
}

void BuildingShopController::EnsureAtLeastOneCurrentlyNeededPipe(std::vector<const Building*>& picks) {
  PrefabHolder* prefabs = PrefabHolder::Instance();
  if (!prefabs) return;
  // currentLocation is the open side of the chain's end, kept up to date by the liquid emitter, so
  // the offered weapon pipe is looked up for the place where the flow now stops.
  Put(picks, 0, Of(prefabs->GetSpecificWeaponPipe(currentLocation)));
  // This weapon is drawn without a check for repeats, so it can equal a pick in a later slot.
  Put(picks, 1, Of(prefabs->GetRandomWeapon(EquippedCardIds())));
}

}  // namespace pg
