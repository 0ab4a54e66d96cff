#pragma once
// BattleContentPanel: the battle HUD's enemy counter and the banner that
// announces each wave's start and end. The kill count covers the running wave:
// setting a new count resets it (the loss handling reads it). The banner stays
// 1.5 s of real time whatever the game speed; a new banner replaces the one
// showing and gets its full time.
#include <functional>
#include <optional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/ui/panel.h"

namespace pg {

class GameObject;
class UiText;

class BattleContentPanel final : public ComponentOf<BattleContentPanel, Panel> {
 public:
  static constexpr float kWaveInfoSeconds = 1.5f;

  // Scene values.
  Ref<UiText> enemyNumberText;
  Ref<GameObject> waveInfoGO;
  Ref<UiText> waveInfoText;
  // Filled by the scene: the game controller's share of the battle completed, and
  // the enemy count of the current level's first wave (none without a level).
  std::function<void()> resetShareCompleted;
  std::function<std::optional<int>()> firstWaveEnemies;

  int currentEnemies = 0;
  int currentEnemiesKilled = 0;  // read by the loss handling for the share completed

  void Open(float animTime, bool /*animateFade*/) override { Panel::Open(animTime, true); }
  void Close(float animTime, bool /*animateFade*/) override { Panel::Close(animTime, true); }

  // On every menu entry: a fresh battle's share and kills, and its first wave's count.
  void SetData();
  // -1: an enemy died; any other value: the coming wave's enemy count.
  void UpdateEnemyNum(int enemyNumber);
  void ShowWaveInfo(const std::string& waveInfoDesc);
  void ToggleWaveInfoGO(bool toggle);

  // The banner text last asked for and how many banners were asked for.
  const std::string& waveInfoDesc() const { return waveInfoDesc_; }
  int waveInfoShows() const { return waveInfoShows_; }

 protected:
  void OnDestroy() override { hideWaveInfo_.Kill(); }

 private:
  void ShowEnemyNum() const;

  Transient<std::string> waveInfoDesc_;
  Transient<int> waveInfoShows_;
  Transient<Tween> hideWaveInfo_;
};

}  // namespace pg
