#pragma once
// TutorialController: which tutorials are done. While skipTutorials is set every
// query answers true.
// Still minimal: the completion queries; starting tutorials, saving, the hand
// pointer and the dim come with the tutorials.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/mono_singleton.h"

namespace pg {

class TutorialController final : public MonoSingleton<TutorialController> {
 public:
  static constexpr std::string_view kLearnBasics = "LEARN_BASICS_TUTORIAL";
  static constexpr std::string_view kFirstMerge = "FIRST_MERGE_TUTORIAL";
  static constexpr std::string_view kSecondMerge = "SECOND_MERGE_TUTORIAL";

  bool skipTutorials = false;
  std::vector<std::string> completedTutorials;
  bool hasCompletedTutorialLevel = false;

  bool IsTutorialCompleted(std::string_view id) const;
  bool HasCompletedTutorialLevel() const { return skipTutorials || hasCompletedTutorialLevel; }

 protected:
  void OnInitialized() override {}
};

}  // namespace pg
