/*
 * Picks at most one purchase from the equipped cards' next levels and the wall's price, and none
 * when the gold covers neither.
 */
#include "sim/menu_planner.h"

#include "game/progression/card_controller.h"

namespace pg {

std::optional<MenuPurchase> PlanNextPurchase(const CardController& cards, int wallUpgradePrice, int gold) {
  std::optional<MenuPurchase> best;
  for (const CardData* card : cards.GetEquippedCards()) {
    if (card->level <= 0 || card->unusedPieces < cards.GetRequiredPiecesForUpgrade(card->level + 1)) continue;
    const int price = cards.GetRequiredGoldForUpgrade(card->level + 1);
    // The strict comparison keeps the earlier card on a tie: with 100 gold and prices 80, 60, 60,
    // the second card wins.
    if (price <= gold && (!best || price < best->price))
      best = MenuPurchase{MenuPurchase::Kind::CardLevelUp, card, price};
  }
  if (!best && wallUpgradePrice <= gold) best = MenuPurchase{MenuPurchase::Kind::WallUpgrade, nullptr, wallUpgradePrice};
  return best;
}

}  // namespace pg
