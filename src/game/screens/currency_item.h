#pragma once
// CurrencyItem: one currency on the currency display: its icon, where flying coins
// and reward icons land (a UI object, reached where it is drawn), and the number
// beside it. Authored by the scene; the display fills and punches it.
#include "engine/object/ref.h"
#include "game/core/currency_type.h"

namespace pg {

class GameObject;
class UiText;

struct CurrencyItem {
  CurrencyType type = CurrencyType::Coin;
  Ref<GameObject> icon;
  Ref<UiText> text;
  Ref<GameObject> root;

  void ShowAmount(int amount) const;
  // Restarts the icon's landing punch from scale 1.
  void PunchIcon() const;
};

}  // namespace pg
