#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/scene/screens_scene.h"
#include "game/screens/currency_panel.h"
#include "game/screens/screen_widgets.h"
#include "game/ui/background.h"

namespace pg {
namespace {

namespace style = screen_style;

// Canvas units. The gold bar hangs from the top edge (its pivot at its top); the
// coin counter's left edge slides in from the right edge, level with the setup
// screen's wave pill, and fits inside the 240 units it slides by.
constexpr Vec2 kGoldBarSize{560, 230};
constexpr Vec2 kGoldPillSize{480, 130};
constexpr float kGoldPillTop = 70;  // clear of the screen's top edge
constexpr Vec2 kCoinCounterSize{228, 120};
constexpr float kCoinCounterY = -330;  // from the top edge, the centre
constexpr float kIconSize = 84;
constexpr float kAmountSize = 56;  // four digits fit beside the coin icon

// The icons' world points before the canvas's first layout (headless runs have no
// UI module): the top of the battle view.
constexpr Vec3 kCoinIconFallback{-2.2f, 9.6f, 0};
constexpr Vec3 kGoldIconFallback{0.8f, 9.6f, 0};

// A rounded pill with the currency's icon at its left and its number beside it;
// nothing in it takes presses, the board below stays draggable.
CurrencyItem AddItem(Scene& scene, GameObject& pill, Vec2 size, CurrencyType type, const char* sprite,
                     Vec3 fallback) {
  UiImage& icon = UiSprite(scene, pill, std::string(CurrencyTypeName(type)) + "Icon", sprite,
                           Anchor::Point({0, 0.5f}), {kIconSize, kIconSize}, {kIconSize / 2 + 8, 0});
  icon.transform().SetPosition(fallback);
  const float textLeft = kIconSize + 12;
  UiText& text = UiLabel(scene, pill, "Amount", "0", kAmountSize, Anchor::Point({0, 0.5f}),
                         {size.x - textLeft - 8, size.y}, {textLeft + (size.x - textLeft - 8) / 2, 0});
  text.align = TextAlign::Center;
  return {type, &icon.gameObject(), &text, &pill};
}

}  // namespace

void AddCurrencyDisplay(ScreenParts& parts) {
  Scene& scene = parts.scene;
  CurrencyPanel& panel = AddPanelObject<CurrencyPanel>(parts, "CurrencyPanel");
  GameObject& panelObject = panel.gameObject();

  RectTransform& goldBar = UiBox(scene, panelObject, "GoldBar", Anchor::Top(), kGoldBarSize);
  goldBar.SetPivot({0.5f, 1});
  Background& goldPill = UiBackingPanel(scene, goldBar.gameObject(), "GoldPill", Anchor::Top(), kGoldPillSize,
                                        {0, -kGoldPillTop - kGoldPillSize.y / 2});
  panel.items.push_back(AddItem(scene, goldPill.gameObject(), kGoldPillSize, CurrencyType::Gold, "icon_gold",
                                kGoldIconFallback));
  panel.mainMenuPanel = &goldBar;

  // The counter slides along its holder's centre line, the holder sits at the right edge.
  RectTransform& holder =
      UiBox(scene, panelObject, "CoinCounterHolder", Anchor::Point({1, 1}), {0, 0}, {0, kCoinCounterY});
  RectTransform& coinCounter =
      UiBox(scene, holder.gameObject(), "CoinCounter", Anchor::Centre(), kCoinCounterSize);
  coinCounter.SetPivot({0, 0.5f});
  Background& coinPill = UiBackingPanel(scene, coinCounter.gameObject(), "CoinPill", Anchor::Fill(), {});
  coinPill.gameObject().GetComponent<RectTransform>()->Stretch();
  panel.items.push_back(AddItem(scene, coinPill.gameObject(), kCoinCounterSize, CurrencyType::Coin,
                                "coin", kCoinIconFallback));
  panel.coinPanel = &coinCounter;
}

}  // namespace pg
