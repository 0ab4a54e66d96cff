#pragma once
// MenuPlanner: the autoplay player's spending of gold on the home screen before a
// battle, as a sensible player does it: the cheapest level-up an equipped card has
// the pieces for, else the wall's next level, while the gold lasts. Cards come
// first: they strengthen the weapons the shop offers and ease the difficulty,
// while the wall's lead is lost again at the next win. Pure reading: it buys
// nothing itself.
#include <optional>

namespace pg {

class CardController;
struct CardData;

struct MenuPurchase {
  enum class Kind { CardLevelUp, WallUpgrade };
  Kind kind = Kind::WallUpgrade;
  const CardData* card = nullptr;  // CardLevelUp: the card
  int price = 0;                   // in gold
};

std::optional<MenuPurchase> PlanNextPurchase(const CardController& cards, int wallUpgradePrice, int gold);

}  // namespace pg
