/*
 * Writes a currency's amount and punches its icon, doing nothing where the label or icon is
 * absent.
 */
#include "game/screens/currency_item.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_text.h"

namespace pg {

void CurrencyItem::ShowAmount(int amount) const {
  if (UiText* label = text.TryGet()) label->SetText(std::to_string(amount));
}

void CurrencyItem::PunchIcon() const {
  GameObject* object = icon.TryGet();
  if (!object) return;
  Transform& t = object->transform();
  // Killing the running punch and resetting the scale keeps quick landings from building on a
  // half-scaled icon.
  tween::Kill(t);
  t.SetLocalScale({1, 1, 1});
  tween::PunchScale(t, {0.25f, 0.25f, 0.25f}, 0.25f, 10, 1);
}

}  // namespace pg
