#pragma once
// UpgradePanel: the deck screen. The upper part shows the four deck slots (a card
// or an empty placeholder per slot, and the equipped count); the lower part the
// collection: every card not equipped, locked ones included, in card order, with
// the count of unlocked ones. Equipping into a full deck switches to replace
// mode: the collection hides, the incoming card shows alone, the deck cards
// wobble and a tap on one puts the incoming card in its slot. SetData always
// returns to the normal view. Opening and closing are instant.
#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;
class GameObject;
class UiText;
class UpgradePanelCardUIItem;
struct CardData;

class UpgradePanel final : public ComponentOf<UpgradePanel, Panel> {
 public:
  std::vector<Ref<UpgradePanelCardUIItem>> equippedCards;  // index = deck slot
  std::vector<Ref<GameObject>> emptySlots;                 // same indexing
  Ref<UiText> deckCardCountText;
  float shakeDuration = 0.2f;
  float maxShakeAngle = 2.5f;
  // Makes collection item `index` below `collectionGridTransform`; the scene's
  // layout fills it (one item per card, made at Init).
  std::function<UpgradePanelCardUIItem&(GameObject& grid, int index)> cardItemPrefab;
  Ref<GameObject> collectionTitleGO;
  Ref<GameObject> collectionGridTransform;
  std::vector<Ref<UpgradePanelCardUIItem>> cardsInCollection;
  Ref<UiText> collectionCardCountText;
  Ref<GameObject> cardReplacementGO;
  Ref<UpgradePanelCardUIItem> equippingCardItem;
  Ref<FeedbackButton> cancelButton;

  void Init() override;
  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  void SetData();
  void EquipProcess(const CardData& equippingCardData);
  void EquipAndReplace(const CardData& replacingCard);
  void OnEquippingAnimate(bool shouldAnimate);
  bool InReplaceMode() const;

 protected:
  void OnDestroy() override;

 private:
  void ShowCollection(bool shown);

  Transient<std::vector<Tween>> shakeTweens_;
};

}  // namespace pg
