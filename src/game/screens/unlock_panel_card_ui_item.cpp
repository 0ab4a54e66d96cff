/*
 * Looks up a card's weapon by id and fills whichever of the background, icon and name are wired.
 */
#include "game/screens/unlock_panel_card_ui_item.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/core/tov_log.h"
#include "game/ui/background.h"

namespace pg {

void UnlockPanelCardUIItem::SetData(const CardData& data) {
  // Stored before the lookup, so after a failed one GetCardData() gives the new card while
  // weaponData() is null.
  cardData_ = data;
  const SOHolder* holder = SOHolder::Instance();
  weaponData_ = holder ? holder->GetWeaponDataSO(data.id) : nullptr;
  if (!weaponData_) {
    TovLog::LogError("No weapon data for the unlocked card " + data.id, this);
    return;
  }
  if (Background* background = backgroundImage.TryGet()) {
    // Samples only the two ends of the weapon's colour range; colours between them are not carried
    // over.
    background->SetGradientFrom(weaponData_->backgroundColor.Evaluate(0));
    background->SetGradientTo(weaponData_->backgroundColor.Evaluate(1));
  }
  if (UiImage* image = weaponImage.TryGet()) image->sprite = weaponData_->icon;
  if (UiText* name = weaponNameText.TryGet()) name->SetText(weaponData_->id);
}

}  // namespace pg
