/*
 * Keeps the enemy counter and its label in step and times the wave banner, whose hiding is a
 * delayed call that a newer banner cancels.
 */
#include "game/screens/battle_content_panel.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/ui/ui_text.h"

namespace pg {

// Without a first wave the kills are still cleared, but the count and its label stay as they were.
void BattleContentPanel::SetData() {
  if (resetShareCompleted) resetShareCompleted();
  currentEnemiesKilled = 0;
  if (const std::optional<int> first = firstWaveEnemies ? firstWaveEnemies() : std::nullopt)
    UpdateEnemyNum(*first);
}

// From 5 enemies, three calls with -1 leave 2 and 3 kills; a call with 8 then gives 8 and 0.
void BattleContentPanel::UpdateEnemyNum(int enemyNumber) {
  if (enemyNumber == -1) {
    --currentEnemies;
    ++currentEnemiesKilled;
  } else {
    currentEnemies = enemyNumber;
    currentEnemiesKilled = 0;
  }
  ShowEnemyNum();
}

void BattleContentPanel::ShowEnemyNum() const {
  if (UiText* text = enemyNumberText.TryGet()) text->SetText(std::to_string(currentEnemies));
}

void BattleContentPanel::ShowWaveInfo(const std::string& desc) {
  waveInfoDesc_ = desc;
  ++waveInfoShows_;
  if (UiText* text = waveInfoText.TryGet()) text->SetText(desc);
  ToggleWaveInfoGO(true);
  // A hide still pending from an earlier banner would cut this one short.
  hideWaveInfo_.Kill();
  Ref<BattleContentPanel> self(*this);
  hideWaveInfo_ = tween::DelayedCall(
      kWaveInfoSeconds,
      [self] {
        if (BattleContentPanel* p = self.TryGet()) p->ToggleWaveInfoGO(false);
      },
      /*ignoreTimeScale=*/true);
}

void BattleContentPanel::ToggleWaveInfoGO(bool toggle) {
  if (GameObject* banner = waveInfoGO.TryGet()) banner->SetActive(toggle);
}

}  // namespace pg
