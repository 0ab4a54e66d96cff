#include <tuple>

#include "game/scene/screens_scene.h"
#include "game/screens/currency_panel.h"

namespace pg {

// The coin icon sits at the top left of the battle view, where the flying coins land.
void AddCurrencyDisplay(ScreenParts& parts) {
  CurrencyPanel& panel = AddPanelObject<CurrencyPanel>(parts, "CurrencyPanel");
  GameObject& panelObject = panel.gameObject();
  for (auto [type, name, at] : {std::tuple{CurrencyType::Coin, "CoinIcon", Vec3{-2.2f, 9.6f, 0}},
                                std::tuple{CurrencyType::Gold, "GoldIcon", Vec3{0.8f, 9.6f, 0}}}) {
    GameObject& icon = parts.scene.CreateObject(name, &panelObject);
    icon.transform().SetPosition(at);
    panel.items.push_back({type, &icon});
  }
}

}  // namespace pg
