#pragma once
// HomePanel: the menu's home screen: the level about to be played with its
// progress, a preview of the enemy leading its last wave standing in the scene,
// the wall upgrade card and the battle button. Opening slides the level block and
// the wall card in and shows the preview; closing takes the screen's touches away
// at once (so a second tap cannot start a second battle) and slides them out.
//
// The screen sits below the flow, the wall and the levels, so it reaches them
// through HomeScreenSources, which the scene fills; an empty source shows nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/core/currency_type.h"
#include "game/ui/panel.h"

namespace pg {

class CanvasGroup;
class FeedbackButton;
class RectTransform;
class UiSlider;
class UiText;
struct LevelDataSO;

struct HomeScreenSources {
  std::function<void()> startBattle;                  // the game controller's battle start
  std::function<float()> levelProgress;               // share of the level reached, 0..1
  std::function<const LevelDataSO*()> currentLevel;   // the level to play next
  std::function<int()> wallLevel;                     // 0-based
  std::function<int(int wallLevel)> wallUpgradeCost;  // gold
  std::function<std::string(int wallLevel)> wallHPString;
  std::function<Event<>*()> wallUpgraded;  // raised after each wall upgrade
};

class HomePanel final : public ComponentOf<HomePanel, Panel> {
 public:
  // Animation values, canvas units of the holders' anchored Y and seconds.
  static constexpr float kWallCardShownY = 680, kWallCardHiddenY = -500;
  static constexpr float kLevelShownY = 100, kLevelHiddenY = -400;
  static constexpr float kInTime = 0.5f, kOutTime = 0.3f;
  static constexpr float kLevelInAt = 0.2f, kLevelInAtDelayed = 1.0f;
  static constexpr float kPreviewAt = 0.4f, kPreviewAtDelayed = 1.2f;

  // Scene values.
  Ref<UiText> wallUpgradePriceText;
  Ref<UiText> wallLevelText;
  Ref<UiText> levelText;
  Ref<FeedbackButton> wallUpgradeButton;  // its click is bound in the scene to the wall's upgrade
  Ref<UiText> wallCurrentHPText, wallNextHPText;
  Ref<GameObject> bossImageParent;  // world object holding the preview copies
  Ref<GameObject> positionsParent;  // world anchor of the first copy; its children those of the others
  Ref<RectTransform> levelHolder;   // with a canvas group
  Ref<RectTransform> upgradeWallHolder;
  Ref<UiSlider> progressSlider;
  Ref<UiText> progressText;
  HomeScreenSources sources;

  std::vector<Ref<GameObject>> positions;  // the children of positionsParent, rebuilt by Init
  int levelShown = -1;                     // the level index of the last Init

  using Panel::Init;
  // Shows the level (0-based index) and rebuilds the enemy preview; every menu entry.
  void Init(int level);
  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  // With `delay` (reward icons are flying home) the level block and the preview
  // come later. Starting either animation kills the running one.
  void PlayInAnimation(bool delay);
  void PlayOutAnimation();
  bool animating() const { return anim_.IsActive(); }

  void UpdateWallUI();
  void UpdateWallUI(CurrencyType currencyTypeChanged);  // refreshes on gold only
  void UpdateWallUI(int level, int price);              // button, level and price only

  // The battle button.
  void StartBattle();

 protected:
  void OnDestroy() override;

 private:
  void RebuildPreview();
  void ShowPreview();
  void Subscribe();

  Transient<Sequence> anim_;
  Transient<ScopedSubscription> goldListener_, wallListener_;
  Transient<bool> listensToGold_, listensToWall_;
};

}  // namespace pg
