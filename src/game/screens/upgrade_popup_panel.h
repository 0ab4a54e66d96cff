#pragma once
// UpgradePopUpPanel: one weapon card in full: art, name, description, level,
// pieces bar, damage now and next, charge time, shop cost, targeting rule and one
// milestone row per rarity step. An unlocked card offers level-up (gold, with
// enough pieces) and equip; a locked card shows the level that unlocks it.
// Equipping into a full deck hands over to the deck screen's replace mode.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/content/target_selection_type.h"
#include "game/ui/panel.h"

namespace pg {

class Background;
class FeedbackButton;
class GameObject;
class RectTransform;
class UiImage;
class UiSlider;
class UiText;
class WeaponMilestoneUIItem;
struct CardData;
struct WeaponDataSO;

class UpgradePopUpPanel final : public ComponentOf<UpgradePopUpPanel, Panel> {
 public:
  const WeaponDataSO* weaponData = nullptr;
  const CardData* cardData = nullptr;  // the card controller's
  Ref<RectTransform> holder;           // the body, slid in and out
  Ref<Background> backgroundImage;
  Ref<UiImage> weaponImage;
  Ref<UiText> weaponNameText, weaponDescriptionText;
  Ref<UiText> levelText;
  Ref<UiSlider> cardPiecesSlider;
  Ref<UiText> cardPiecesText;
  Ref<Background> sliderFillImage;
  Ref<UiText> currentDamageText, nextDamageText;
  Ref<UiText> chargeText;
  Ref<UiText> costText;
  Ref<UiText> targetText;
  std::vector<Ref<WeaponMilestoneUIItem>> milestones;  // row k describes rarity step k + 1
  Ref<GameObject> contentGO, lockedContentGO;
  Ref<UiText> unlockConditionText;
  Ref<FeedbackButton> levelUpButton;
  Ref<UiText> levelUpCostText;
  Ref<FeedbackButton> equipButton;
  Ref<UiText> equipStatusText;
  Ref<UiImage> equipButtonImage;  // takes one of the two sprites
  std::string equipSprite, equippedSprite;
  std::vector<Ref<FeedbackButton>> closeButton;
  // Tells the difficulty that an upgrade was bought; the scene fills it (the
  // difficulty sits above the screens).
  std::function<void()> onUpgradeBought;

  void SetData(const CardData& data);
  void Open(float animTime, bool animateFade) override;
  void LevelUp();
  void Equip();
  void ClosePanel();

  static std::string TargetLabel(TargetSelectionType type);

 private:
  void SlideHolder(float localY, float duration, bool in);
};

}  // namespace pg
