#pragma once
// UpgradePanelCardUIItem: one weapon card on the deck screen: the weapon's art on
// its gradient, its level (or the level that unlocks it), the pieces bar toward
// the next level and a green dot when it can level up now. A tap opens the card
// popup, or in replace mode puts the incoming card in this card's place.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class Background;
class FeedbackButton;
class GameObject;
class Transform;
class UiImage;
class UiSlider;
class UiText;
struct CardData;
struct WeaponDataSO;

class UpgradePanelCardUIItem final : public ComponentOf<UpgradePanelCardUIItem> {
 public:
  const WeaponDataSO* weaponData = nullptr;
  const CardData* cardData = nullptr;  // the card controller's
  Ref<Background> backgroundImage;
  Ref<UiImage> weaponImage;
  Ref<FeedbackButton> button;
  Ref<UiText> levelText;
  Ref<Background> sliderBackgroundImage;  // the pieces bar's fill
  Ref<GameObject> sliderShine;
  Ref<UiSlider> cardPiecesSlider;  // range 0 to 1; its object is the bar's parent
  Ref<UiText> cardPiecesText;
  Ref<UiText> weaponNameText;
  Ref<GameObject> greenUpgradeNotificationDot;
  Ref<GameObject> lockedContent;
  Ref<UiText> unlockConditionText;
  bool isChangingCard = false;  // while true the green dot stays off

  void SetData(const CardData& data);
  void ListenForReplacement();
  void RemoveButtonListeners();
  const CardData* GetCardData() const { return cardData; }
  Transform* GetWeaponIconTransform() const;
  void OpenUpgradePopUp();
  void Replace();
};

}  // namespace pg
