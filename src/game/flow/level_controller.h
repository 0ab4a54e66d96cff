#pragma once
// LevelController: maps the player's level index, which grows without end, onto
// the authored level list. The first levels are played once in order; after the
// last one the game keeps cycling through the levels from the sixth on.
#include <vector>

#include "game/content/level_data.h"
#include "game/core/mono_singleton.h"

namespace pg {

class LevelController final : public MonoSingleton<LevelController> {
 public:
  // Levels 0 to kRepeatFrom - 1 are never repeated.
  static constexpr int kRepeatFrom = 5;

  // Scene value: the level list in play order (owned by the content).
  std::vector<const LevelDataSO*> levels;

  // The level to play at the game controller's current level index. A level
  // without a board layout is replaced by the first level, with an error; null,
  // with an error, only when no level can be played at all.
  const LevelDataSO* GetCurrentLevel() const;
  const LevelDataSO* GetLevel(int levelIndex) const;

  // Entry of a list of `levelCount` levels for `levelIndex`: the index itself
  // while it is in the list; past the end the last entry when there are no more
  // than kRepeatFrom, else kRepeatFrom + (i - kRepeatFrom) mod (n - kRepeatFrom).
  // A negative index gives the first entry. -1 for an empty list.
  static int ListIndexFor(int levelIndex, int levelCount);

 protected:
  void OnInitialized() override {}
};

}  // namespace pg
