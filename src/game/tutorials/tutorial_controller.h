#pragma once
// TutorialController: which tutorials are done. While skipTutorials is set every
// query answers true.
// Still minimal: the completion queries and a record of the tutorials begun;
// running them, saving, the hand pointer and the dim come with the tutorials.
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "game/core/mono_singleton.h"

namespace pg {

class TutorialController final : public MonoSingleton<TutorialController> {
 public:
  static constexpr std::string_view kLearnBasics = "LEARN_BASICS_TUTORIAL";
  static constexpr std::string_view kFirstMerge = "FIRST_MERGE_TUTORIAL";
  static constexpr std::string_view kSecondMerge = "SECOND_MERGE_TUTORIAL";
  static constexpr std::string_view kEquipWeapon = "EQUIP_WEAPON_TUTORIAL";
  static constexpr std::string_view kUpgradeWeapon = "UPGRADE_WEAPON_TUTORIAL";
  static constexpr std::string_view kEnterBattle = "ENTER_BATTLE_TUTORIAL";

  bool skipTutorials = false;
  std::vector<std::string> completedTutorials;
  bool hasCompletedTutorialLevel = false;

  bool IsTutorialCompleted(std::string_view id) const;
  bool HasCompletedTutorialLevel() const { return skipTutorials || hasCompletedTutorialLevel; }

  void BeginTutorial(std::string_view id) { begun_.emplace_back(id); }
  // Begins the tutorial and ends a frame later, without waiting for it to finish.
  Routine BeginTutorialWithCoroutine(std::string id);
  // The tutorials begun, oldest first.
  const std::vector<std::string>& begun() const { return begun_; }

 protected:
  void OnInitialized() override {}

 private:
  std::vector<std::string> begun_;
};

}  // namespace pg
