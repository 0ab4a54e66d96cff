/*
 * Shows one card in full and carries out its level-up and equip buttons. SetData fills the labels
 * and hooks the buttons afresh; LevelUp and Equip act through the card controller, fetch the card
 * again by id, run SetData on it and then refresh the deck screen, so both screens agree. With a
 * full deck Equip passes the card to the deck screen and closes instead. Opening and closing slide
 * the body through SlideHolder.
 */
#include "game/screens/upgrade_popup_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/core/number_text.h"
#include "game/effects/sound_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/card_look.h"
#include "game/screens/deck_strip.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/weapon_milestone_item.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

void SetText(const Ref<UiText>& label, std::string text) {
  if (UiText* t = label.get()) t->SetText(std::move(text));
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* g = object.get()) g->SetActive(shown);
}

// Does nothing when there is no deck screen. SetData there also ends replace mode, so the
// full-deck branch of Equip must not call this.
void RefreshDeckScreen() {
  if (UpgradePanel* deck = PanelController::GetPanel<UpgradePanel>()) deck->SetData();
}

}  // namespace

// Every rule without a case of its own reads as CLOSEST.
std::string UpgradePopUpPanel::TargetLabel(TargetSelectionType type) {
  switch (type) {
    case TargetSelectionType::RANDOM:
      return "RANDOM";
    case TargetSelectionType::CLOSEST_MAXHEALTH:
      return "MAX HEALTH";
    case TargetSelectionType::NONE:
      return "NONE";
    default:
      return "CLOSEST";
  }
}

// Keeps a pointer to data for the button listeners, so the card must outlive this filling. If the
// weapon or the card controller is missing it returns before touching a label or listener.
void UpgradePopUpPanel::SetData(const CardData& data) {
  cardData = &data;
  const SOHolder* so = SOHolder::Instance();
  weaponData = so ? so->GetWeaponDataSO(data.id) : nullptr;
  const CardController* cards = CardController::Instance();
  if (!weaponData || !cards) return;
  const WeaponDataSO& weapon = *weaponData;
  const int level = data.level;
  const bool unlocked = level > 0;

  if (Background* background = backgroundImage.get()) PaintCardBackground(*background, weapon, level);
  if (UiImage* image = weaponImage.get()) image->sprite = weapon.icon;
  SetText(weaponNameText, weapon.id);
  SetText(weaponDescriptionText, weapon.description);
  // A locked card has level 0 or less and is shown as level 1.
  SetText(levelText, fmt::format("<sup>LvL </sup>{0}", std::max(1, level)));

  const int requiredPieces = cards->GetRequiredPiecesForUpgrade(level + 1);
  // Stays 0 for a locked card, whatever pieces it has collected.
  float bar = 0;
  if (unlocked) {
    SetText(cardPiecesText, fmt::format("{0}/{1}", data.unusedPieces, requiredPieces));
    bar = static_cast<float>(data.unusedPieces) / static_cast<float>(requiredPieces);
  } else {
    SetText(cardPiecesText, "Locked");
  }
  // Takes back the value the slider holds. Without a slider the raw share remains, which can pass
  // 1 (15 of 10 pieces is 1.5), hence the cap in the full test.
  if (UiSlider* slider = cardPiecesSlider.get()) {
    slider->SetValueWithoutNotify(bar);
    bar = slider->value();
  }
  if (Background* fill = sliderFillImage.get())
    PaintPiecesFill(*fill, unlocked && IsBarFull(std::min(bar, 1.0f)));

  SetText(currentDamageText, std::to_string(weapon.GetDamage(level)));
  SetText(nextDamageText, std::to_string(weapon.GetDamage(level + 1)));
  // Charge time is the inverse of attack speed: 0.8 gives 1 / 0.8 = 1.25 seconds.
  SetText(chargeText, fmt::format("{0}<size=40>s", FormatRounded(1.0f / weapon.attackSpeed, 2)));
  SetText(costText, std::to_string(weapon.cost));
  SetText(targetText, TargetLabel(weapon.targetType));

  // Rows skip rarity index 0, the starting rarity: row 0 asks for step 1, row 1 for step 2.
  for (size_t k = 0; k < milestones.size(); ++k)
    if (WeaponMilestoneUIItem* row = milestones[k].get()) row->SetData(static_cast<int>(k) + 1, level);

  Show(contentGO, unlocked);
  Show(lockedContentGO, !unlocked);
  if (!unlocked) SetText(unlockConditionText, fmt::format("REACH LEVEL {0}", weapon.unlockAtLevel + 1));

  // The listener is added only when the card can level up now, and the old one is cleared either
  // way, so refilling never makes one press buy twice.
  if (FeedbackButton* levelUp = levelUpButton.get()) {
    levelUp->onClick.Clear();
    levelUp->gameObject().SetActive(unlocked);
    SetText(levelUpCostText,
            fmt::format("<sprite name=gold> {0}", cards->GetRequiredGoldForUpgrade(level + 1)));
    const bool affordable = CanLevelUpNow(data);
    levelUp->SetInteractable(affordable);
    if (affordable) levelUp->onClick.Subscribe([this] { LevelUp(); });
  }

  if (FeedbackButton* equip = equipButton.get()) {
    equip->onClick.Clear();
    equip->gameObject().SetActive(unlocked);
    UiImage* look = equipButtonImage.get();
    // An equipped card hides the button again, undoing the SetActive above, and gets no listener.
    if (data.isEquipped) {
      equip->SetInteractable(false);
      if (look) look->sprite = equippedSprite;
      SetText(equipStatusText, "Equipped");
      equip->gameObject().SetActive(false);
    } else {
      equip->SetInteractable(true);
      if (look) look->sprite = equipSprite;
      SetText(equipStatusText, "Equip");
      equip->onClick.Subscribe([this] { Equip(); });
    }
  }

  for (const Ref<FeedbackButton>& close : closeButton)
    if (FeedbackButton* button = close.get()) {
      button->onClick.Clear();
      button->onClick.Subscribe([this] { ClosePanel(); });
    }
}

// The body slides to its resting height of 0, the counterpart of the -300 that ClosePanel slides
// it to.
void UpgradePopUpPanel::Open(float animTime, bool animateFade) {
  Panel::Open(animTime, animateFade);
  SlideHolder(0, 0.5f, true);
}

void UpgradePopUpPanel::LevelUp() {
  CardController* cards = CardController::Instance();
  CurrencyController* bank = CurrencyController::Instance();
  // Gold or pieces may have gone since the popup was filled: a price no longer
  // affordable spends nothing.
  if (!cards || !bank || !cardData || !CanLevelUpNow(*cardData)) {
    if (cardData) SetData(*cardData);
    return;
  }
  // From here the purchase goes through. The id is copied because the card is looked up by it
  // after the upgrade, without relying on the old pointer.
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound("ui_buy");
  const std::string id = cardData->id;
  // Charged before UpgradeWeapon, while the card still has its old level: a level 3 card pays the
  // price of level 4.
  bank->ChangeAmount(-cards->GetRequiredGoldForUpgrade(cardData->level + 1), CurrencyType::Gold, false);
  if (onUpgradeBought) onUpgradeBought();
  cards->UpgradeWeapon(*cardData);
  if (const CardData* fresh = cards->GetWeaponCardData(id)) SetData(*fresh);
  RefreshDeckScreen();
}

void UpgradePopUpPanel::Equip() {
  CardController* cards = CardController::Instance();
  if (!cards || !cardData) return;
  // A full deck equips nothing yet: the player picks the card to give up on the deck screen, so
  // this popup gets out of the way.
  if (cards->IsDeckFull()) {
    if (UpgradePanel* deck = PanelController::GetPanel<UpgradePanel>()) deck->EquipProcess(*cardData);
    ClosePanel();
    return;
  }
  const std::string id = cardData->id;
  // The next free slot is the number of equipped cards: with two equipped, the card goes into slot
  // 2, counted from 0.
  cards->EquipWeapon(id, static_cast<int>(cards->GetEquippedCards().size()));
  if (const CardData* fresh = cards->GetWeaponCardData(id)) SetData(*fresh);
  RefreshDeckScreen();
}

// The slide lasts as long as the panel's own closing, 0.2 seconds, so both end together.
void UpgradePopUpPanel::ClosePanel() {
  if (PanelController* panels = PanelController::Instance()) panels->CloseSinglePanel(*this, 0.2f);
  SlideHolder(-300, 0.2f, false);
}

void UpgradePopUpPanel::SlideHolder(float localY, float duration, bool in) {
  RectTransform* body = holder.get();
  if (!body) return;
  // Stops a slide still running, so that closing during the opening does not leave two tweens
  // pulling the body to different heights.
  tween::Kill(*body);
  SlideAnchored(*body, SlideAxis::Y, localY, duration, in ? Ease::OutBack : Ease::InOutBack);
}

}  // namespace pg
