#pragma once
// BattleOverRewardsPanel: the game-over screen. It presents what the game-over
// state already paid: the result ribbon, a bar filling to the share of the battle
// completed whose five checkpoints each upgrade the chest above it, then the
// chest opening into the loot list and a burst of reward icons, and last the
// continue button. The chest's animator calls back through its relay: the
// upgrade moment swaps the chest's art, the open moment fills the loot.
// The screen sits below the flow and the pooled icons; what it needs of them
// (the level index, the return to the menu, spawning an icon) the scene fills in.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/progression/reward_data.h"
#include "game/ui/panel.h"

namespace pg {

class AnimationTrigger;
class Animator;
class BattleOverRewardUIItem;
class CanvasGroup;
class FeedbackButton;
class GameObject;
class RectTransform;
class ScreenEffect;
class UiImage;
class UiSlider;
class UiText;

class BattleOverRewardsPanel final : public ComponentOf<BattleOverRewardsPanel, Panel> {
 public:
  static constexpr int kCheckpointCount = 5;
  static constexpr int kMaxRewardIcons = 100;
  static constexpr const char* kGoldId = "Gold";
  // Time the chest may take from the open trigger to its open event before the
  // screen opens it itself, so the player is never left without a button.
  static constexpr float kOpenFailSafe = 2.5f;

  // Scene values.
  Ref<GameObject> rewardsGO;                             // parent of the loot rows
  Ref<GameObject> rewardUIItemPrefab;                    // copied under rewardsGO when the rows run out
  std::vector<Ref<BattleOverRewardUIItem>> rewardItems;  // row 0: gold; the rest: cards
  Ref<FeedbackButton> continueBtn;
  std::string goldSprite;
  Ref<RectTransform> titleEndTargetPosition;
  Ref<CanvasGroup> preScreenBackground;
  Ref<GameObject> ribbonMain, ribbonLeftEdge, ribbonRightEdge;
  Ref<UiText> battleText, winConditionText, levelText;
  Ref<CanvasGroup> winBackgroundGroup, loseBackgroundGroup;
  Ref<CanvasGroup> titlePanel;
  Ref<CanvasGroup> progressPanel;
  Ref<GameObject> chestPanel;
  Ref<CanvasGroup> lootPanel;
  Ref<CanvasGroup> nextButton;
  Ref<ScreenEffect> sparkParticle, rainParticle, coffetiParicle;
  Ref<UiSlider> chestSlider;
  Ref<UiText> chestSliderProgress;
  std::array<Ref<RectTransform>, kCheckpointCount> checkPoints;  // first child: the unreached marker
  Ref<UiImage> chestImage, chestImageOpened;
  Ref<Animator> chestAnimator;             // triggers "Upgrade" and "Open"
  Ref<AnimationTrigger> animationTrigger;  // the chest animator's two events
  Ref<GameObject> rewardsSpawnLocation;    // world point the icons burst from
  float fadeDuration = 0.05f;
  float defaultAnimationTime = 0.5f;
  float titleMoveDuration = 0.5f;

  // Filled by the scene: the game controller's level index and its return to the
  // menu, and one pooled reward icon started at a world point (null when none).
  std::function<int()> currentLevelIndex;
  std::function<void()> returnToMainMenu;
  std::function<Ref<GameObject>(RewardType type, const std::string& icon, Vec2 worldPos)> spawnRewardIcon;

  // Run-time state.
  int currentChestIndex = 0;
  std::vector<RewardData> currentRewards;
  std::vector<Ref<GameObject>>
      cachedRewardParticles;  // the icons of the last opening; the menu collects them

  void Init() override;
  void Close(float animTime, bool animateFade) override;

  void SetData(float completionPercentage, std::vector<RewardData> rewards);
  void PlaySequence(bool isWin, float progression);
  void ChestAnimationSequence(float progression);
  void TriggerReturnToMainMenu();
  std::vector<Ref<GameObject>>& GetRewardParticles() { return cachedRewardParticles; }

  // The chest's animation events, relayed.
  void OnChestUpgradeTrigger();
  void OnChestOpeneTrigger();

  // The share the last SetData showed, clamped to 0..1.
  float progression() const { return progression_; }
  // Whether the continue button can be pressed: the loot has faded in.
  bool continueEnabled() const;

 protected:
  void OnDestroy() override;

 private:
  void ResetScreen();
  Sequence CheckpointSequence(int index);
  void SetChestTrigger(const char* trigger);
  void FillLoot();
  void AddLootUnit(const RewardData& reward);
  void ShowButtonAndLoot();
  void KillSequences();

  float progression_ = 0;
  bool chestOpened_ = false;
  Transient<Sequence> mainSequence;
  Transient<Sequence> chestSequence_;
  Transient<Sequence> lootSequence_;
  Transient<Tween> openFailSafe_;
  Transient<std::vector<Sequence>> checkpointSequences_;
  Transient<ScopedSubscription> upgradeHeard_, openHeard_;
};

}  // namespace pg
