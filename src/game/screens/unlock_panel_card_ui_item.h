#pragma once
// UnlockPanelCardUIItem: the card the new-content panel reveals: the weapon's
// icon on its background gradient, and its name.
#include <optional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/progression/card_data.h"

namespace pg {

class Background;
class UiImage;
class UiText;
struct WeaponDataSO;

class UnlockPanelCardUIItem final : public ComponentOf<UnlockPanelCardUIItem> {
 public:
  // Scene values.
  Ref<Background> backgroundImage;
  Ref<UiImage> weaponImage;
  Ref<UiText> weaponNameText;

  // Shows the card's weapon; a card without weapon data keeps its look and logs.
  void SetData(const CardData& data);
  const std::optional<CardData>& GetCardData() const { return cardData_; }
  const WeaponDataSO* weaponData() const { return weaponData_; }

 private:
  std::optional<CardData> cardData_;
  const WeaponDataSO* weaponData_ = nullptr;
};

}  // namespace pg
