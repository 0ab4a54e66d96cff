/*
 * Fills a deck row and a collection grid from the card controller's list, and runs a replace mode
 * in which one incoming card waits for a deck slot. EquipProcess enters that mode: it hides the
 * collection, shakes the deck and makes the deck cards listen. EquipAndReplace then swaps the
 * cards, or the cancel button drops the attempt. Both ways out end in SetData, which also restores
 * the normal view.
 */
#include "game/screens/upgrade_panel.h"

#include <fmt/format.h>

#include "engine/math/quat.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_text.h"
#include "game/progression/card_controller.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/ui/feedback_button.h"

namespace pg {

void UpgradePanel::Init() {
  Panel::Init();
  const CardController* cards = CardController::Instance();
  GameObject* grid = collectionGridTransform.get();
  // Makes one grid item per weapon card, equipped ones included, so there are enough even with an
  // empty deck. SetData hides those left over.
  if (cards && grid && cardItemPrefab)
    for (size_t i = 0; i < cards->GetWeaponCardsData().size(); ++i)
      cardsInCollection.push_back(&cardItemPrefab(*grid, static_cast<int>(i)));
  shakeTweens_.assign(equippedCards.size(), Tween());
}

// The shakes loop without end, so they are stopped here and not left to run out.
void UpgradePanel::OnDestroy() { OnEquippingAnimate(false); }

void UpgradePanel::Open(float /*animTime*/, bool /*animateFade*/) {
  Panel::Open(0, true);
  SetData();
}

void UpgradePanel::Close(float /*animTime*/, bool /*animateFade*/) { Panel::Close(0, true); }

void UpgradePanel::ShowCollection(bool shown) {
  if (GameObject* g = collectionTitleGO.get()) g->SetActive(shown);
  if (GameObject* g = collectionGridTransform.get()) g->SetActive(shown);
  if (GameObject* g = cardReplacementGO.get()) g->SetActive(!shown);
}

bool UpgradePanel::InReplaceMode() const {
  // The mode has no flag of its own: the visibility of this block is the state, and ShowCollection
  // changes it. With no block wired the answer is always false.
  const GameObject* block = cardReplacementGO.get();
  return block && block->activeSelf();
}

void UpgradePanel::SetData() {
  ShowCollection(true);
  OnEquippingAnimate(false);
  const CardController* cards = CardController::Instance();
  // By now the normal view is back and the shaking has stopped; without a controller only the
  // cards and counts stay as they were.
  if (!cards) return;

  // A deck slot shows the card that holds it; slots are checked on load, so no
  // two cards share one and none lies outside the deck.
  std::vector<bool> slotShown(equippedCards.size(), false);
  int equipped = 0, collection = 0, unlocked = 0;
  for (const CardData& card : cards->GetWeaponCardsData()) {
    const int slot = card.equippedPosition;
    // A card that fails this test is listed in the collection: with 4 slots, an equipped card at
    // position 4 would end up there.
    if (card.isEquipped && slot >= 0 && slot < static_cast<int>(equippedCards.size())) {
      if (UpgradePanelCardUIItem* item = equippedCards[slot].get()) item->SetData(card);
      slotShown[slot] = true;
      ++equipped;
      continue;
    }
    if (collection < static_cast<int>(cardsInCollection.size()))
      if (UpgradePanelCardUIItem* item = cardsInCollection[collection].get()) item->SetData(card);
    // Counted even when the grid has no item left for the card, so the label's total covers every
    // card outside the deck.
    ++collection;
    // Level 0 cards are listed but not counted as unlocked: six cards with four above level 0 read
    // "4/6".
    if (card.level > 0) ++unlocked;
  }
  // Each slot shows either its card or its placeholder. The emptySlots list may be shorter than
  // the deck.
  for (size_t i = 0; i < equippedCards.size(); ++i) {
    if (UpgradePanelCardUIItem* item = equippedCards[i].get()) item->gameObject().SetActive(slotShown[i]);
    if (i < emptySlots.size())
      if (GameObject* placeholder = emptySlots[i].get()) placeholder->SetActive(!slotShown[i]);
  }
  if (UiText* text = deckCardCountText.get())
    text->SetText(fmt::format("{0}/{1}", equipped, equippedCards.size()));
  for (size_t i = 0; i < cardsInCollection.size(); ++i)
    if (UpgradePanelCardUIItem* item = cardsInCollection[i].get())
      item->gameObject().SetActive(static_cast<int>(i) < collection);
  if (UiText* text = collectionCardCountText.get())
    text->SetText(fmt::format("{0}/{1}", unlocked, collection));
}

void UpgradePanel::OnEquippingAnimate(bool shouldAnimate) {
  // Makes the indexing below valid even if Init has not run or the deck list has changed size
  // since.
  shakeTweens_.resize(equippedCards.size());
  for (size_t i = 0; i < equippedCards.size(); ++i) {
    UpgradePanelCardUIItem* item = equippedCards[i].TryGet();
    Tween& shake = shakeTweens_[i];
    if (shouldAnimate) {
      // A card already shaking is left alone, so asking again does not make it jump back to the
      // start angle.
      if (!item || shake.IsActive()) continue;
      Transform& t = item->transform();
      // Starts at one extreme so that the yoyo swings evenly: a maximum of 5 runs from -5 to 5 and
      // back, not from 0 to 5.
      t.SetLocalRotation(Quat::FromZ(-maxShakeAngle));
      shake = tween::LocalRotate(t, {0, 0, maxShakeAngle}, shakeDuration)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(-1, LoopType::Yoyo)
                  .SetLink(item->gameObject());
    } else {
      shake.Kill();
      shake = Tween();
      // A shake stopped in mid-swing can leave the card tilted, so it is set upright by hand.
      if (item) item->transform().SetLocalRotation(Quat::Identity());
    }
  }
}

void UpgradePanel::EquipProcess(const CardData& equippingCardData) {
  ShowCollection(false);
  if (UpgradePanelCardUIItem* item = equippingCardItem.get()) {
    item->SetData(equippingCardData);
    // The incoming card is only on display here; the choice is made on the deck cards.
    item->RemoveButtonListeners();
  }
  if (FeedbackButton* cancel = cancelButton.get()) {
    // Runs at each attempt, so without the clearing the handlers would pile up and one press would
    // call SetData several times.
    cancel->onClick.Clear();
    cancel->onClick.Subscribe([this] { SetData(); });
  }
  OnEquippingAnimate(true);
  for (const Ref<UpgradePanelCardUIItem>& item : equippedCards)
    if (UpgradePanelCardUIItem* deckItem = item.get()) deckItem->ListenForReplacement();
}

void UpgradePanel::EquipAndReplace(const CardData& replacingCard) {
  CardController* cards = CardController::Instance();
  const UpgradePanelCardUIItem* incoming = equippingCardItem.get();
  if (!cards || !incoming || !incoming->cardData) return;
  for (size_t i = 0; i < equippedCards.size(); ++i) {
    const UpgradePanelCardUIItem* item = equippedCards[i].get();
    // Compares addresses, not ids: replacingCard must be the very object the slot's item points
    // to, and an equal copy matches nothing.
    if (!item || item->cardData != &replacingCard || !replacingCard.isEquipped) continue;
    // Copied first, so the id no longer depends on card data that the unequip may change.
    const std::string incomingId = incoming->cardData->id;
    // Unequipping comes first to free the slot, and the incoming card then takes the same index:
    // replacing the card in slot 2 puts the new one in slot 2.
    cards->UnequipWeapon(replacingCard.id);
    cards->EquipWeapon(incomingId, static_cast<int>(i));
    OnEquippingAnimate(false);
    SetData();
    return;
  }
}

}  // namespace pg
