#pragma once
// BuildingSetupPanel: the screen of the building-setup phase: the coin balance
// (counting up over 0.25 s when it changes), the price under each shop slot (red
// when unaffordable), the reroll button with its price, the trash's icon and
// refund, the stack warning, and the battle button that starts the wave, or
// refuses with the no-weapons popup, or first shows the unspent-coins warning.
// The shop writes prices, reroll state and trash state into it; the board
// tutorials lock its reroll and battle buttons. Missing widgets are skipped.
#include <array>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/core/currency_type.h"
#include "game/screens/setup_screen_links.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;
class SimplePopup;
class UiImage;
class UiText;

class BuildingSetupPanel final : public ComponentOf<BuildingSetupPanel, Panel> {
 public:
  static constexpr int kWarnCoins = 30;  // unspent coins that earn the warning on levels 1 to 4
  static constexpr int kFirstWarnedLevel = 1;
  static constexpr int kLastWarnedLevel = 4;
  static constexpr float kCountSeconds = 0.25f;
  static constexpr float kPopupSeconds = 1;
  static constexpr float kTrashRaise = 60;  // canvas units the trash icon rises while hovered
  static constexpr float kTrashSeconds = 0.2f;

  std::array<Ref<UiText>, 3> priceText;  // by the shop's slot index
  Ref<FeedbackButton> reRollButton;      // its first child label shows the price
  Ref<FeedbackButton> battleButton;
  Ref<UiImage> trashIcon;
  Ref<UiText> refundPriceText;
  Ref<UiText> currencyText;
  Ref<SimplePopup> noWeaponsPopup;
  Ref<SimplePopup> stackPopup;
  bool ignoreRerollToggling = false;
  bool ignoreBattleBtnToggling = false;
  bool oncePerSession = false;  // the unspent-coins warning was shown; lasts as long as the app
  SetupScreenLinks links;

  void Init() override;
  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  // The shop.
  void SetReRollButton(int price);
  void ToggleReRollButton(bool interactable);
  void SetCost(int index, int price);
  void OnBuildingPurchased(int index);
  void OpenTrash(int refund);
  void CloseTrash();
  // A weapon dropped on one it cannot stack with, at that weapon's world position.
  void ShowStackWarning(Vec3 position);

  // The board tutorials: false locks the button, true hands it back.
  void SetRerollTogglingPermission(bool status);
  void SetBattleBtnTogglingPermission(bool status);

  // The battle button.
  void StartBattle();
  // Asks for the board reset's confirmation.
  // Loops a squash of the reroll button, after 2 s; only the next call stops it.
  void PlayAttentionAnimation();

  void UpdateButtons();
  void UpdateCurrency(CurrencyType type);

  bool CountRunning() const { return static_cast<bool>(countRoutine_); }

 private:
  // What a press of the battle button does, for the facts of the moment.
  enum class BattlePress { Refused, NoWeapons, Warning, StartWave };
  static BattlePress JudgeBattlePress(bool battleLocked, bool hasActiveWeapon, int coins, int levelIndex,
                                      bool warnedBefore);
  // The banner the setup of the coming wave shows: none unless that wave is the
  // level's last and the level is not the first.
  enum class LastWaveBanner { None, Boss, Horde };
  static LastWaveBanner BannerFor(int waveIndex, int waveCount, int levelIndex, bool includesBoss);

  Routine CountCoins(int from, int to);
  void StopCount();
  void ColorRerollLabel(Color color) const;

  Transient<RoutineHandle> countRoutine_;
  Transient<Sequence> attentionSequence_;
};

}  // namespace pg
