#pragma once
// How every weapon card is painted, on the deck strip, the deck screen and the
// card popup: the weapon's own background gradient with an outline in the colour
// of the card's rarity, and the pieces bar in the panel controller's green (full)
// or orange gradient.
namespace pg {

class Background;
struct WeaponDataSO;

// The weapon's `backgroundColor` at 0 and 1; the outline takes the rarity colour
// of `level` when the rarity controller is there.
void PaintCardBackground(Background& background, const WeaponDataSO& weapon, int level);
void PaintPiecesFill(Background& fill, bool full);

// The pieces bar's value is 1 or more (a bar holds at most 1).
bool IsBarFull(float value);

}  // namespace pg
