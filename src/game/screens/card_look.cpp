/*
 * Paints card backgrounds and pieces bars by copying the two ends of a gradient into a Background.
 */
#include "game/screens/card_look.h"

#include "engine/math/approx.h"
#include "game/content/building_data.h"
#include "game/progression/rarity_controller.h"
#include "game/ui/background.h"
#include "game/ui/panel_controller.h"

namespace pg {

void PaintCardBackground(Background& background, const WeaponDataSO& weapon, int level) {
  background.SetEnableGradient(true);
  background.SetGradientFrom(weapon.backgroundColor.Evaluate(0));
  background.SetGradientTo(weapon.backgroundColor.Evaluate(1));
  // At level 0 or below, or without the rarity controller, the outline keeps the colour it had.
  if (level > 0 && RarityController::IsInitialized())
    background.SetOutlineColor(RarityController::Instance()->GetWeaponColor(level).base);
}

void PaintPiecesFill(Background& fill, bool full) {
  const PanelController* panels = PanelController::Instance();
  // Without a panel controller the fill is left untouched.
  if (!panels) return;
  const Gradient& gradient = full ? panels->sliderGreen : panels->sliderOrange;
  fill.SetEnableGradient(true);
  fill.SetGradientFrom(gradient.Evaluate(0));
  fill.SetGradientTo(gradient.Evaluate(1));
}

// The tolerance lets a share that float rounding left just below 1 count as full.
bool IsBarFull(float value) { return math::Approximately(value, 1); }

}  // namespace pg
