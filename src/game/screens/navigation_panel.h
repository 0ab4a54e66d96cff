#pragma once
// NavigationPanel: the bar at the bottom of the menu with the deck strip, the home
// and deck buttons and the battle button. It slides in on each menu entry and out
// at a battle start (it never fades). The deck button shows the deck screen and
// collapses the bar (the strip fades, the battle button shrinks and then takes
// the player home); the home button shows the home screen and expands it again.
// The battle button always holds exactly one of its two actions.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "game/core/currency_type.h"
#include "game/ui/panel.h"

namespace pg {

class CanvasGroup;
class FeedbackButton;
class GameObject;
class MainMenuWeaponsHandler;
class RectTransform;

class NavigationPanel final : public ComponentOf<NavigationPanel, Panel> {
 public:
  static constexpr float kOpenPosY = -200;
  static constexpr float kClosedPosY = -1000;

  Ref<FeedbackButton> battleButton;
  Ref<MainMenuWeaponsHandler> weaponsHandler;
  Ref<GameObject> deckBtnTransform;  // where the card reward icons fly to
  Ref<GameObject> upgradePanelOpenHighlight;
  Ref<GameObject> greenUpgradeNotificationDot;
  Ref<RectTransform> upperPartRect;
  float upperPartExpandedPosY = 0, upperPartCollapsedPosY = 0;
  Ref<CanvasGroup> weaponHolderCanvasGroup;
  Ref<RectTransform> battleButtonRect;
  float battleButtonExpandedPosY = 0, battleButtonCollapsedPosY = 0;
  float battleButtonExpandedScale = 1, battleButtonCollapsedScale = 1;
  float animationDuration = 0.25f;
  // The game controller's battle start; the scene fills it (the flow sits above
  // the screens).
  std::function<void()> startBattle;

  void Init() override;
  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  void OpenHomePanel();
  void OpenUpgradePanel();
  void StartBattle();
  void UpdateWeapons() { UpdateData(); }
  GameObject* GetDeckBtnTransform() const { return deckBtnTransform.get(); }
  void Expand();
  void Collapse();
  void UpdateData();
  void UpdateData(CurrencyType currencyTypeChanged);

 protected:
  void OnDestroy() override;

 private:
  void SlideTo(float posY, Ease ease, bool deactivateAtEnd);
  void Animate(bool expanded);
  void BindBattleButton(void (NavigationPanel::*action)());

  Transient<Sequence> navBarAnimationSequence_;
  ScopedSubscription currencyChanged_;
  ScopedSubscription cardsChanged_;
};

}  // namespace pg
