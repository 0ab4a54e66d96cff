#pragma once
// RaritySO: the colours of one rarity.
#include <string>

#include "engine/math/vec.h"
#include "game/content/data_asset.h"
#include "game/content/rarity.h"

namespace pg {

struct RaritySO final : DataAsset {
  Rarity rarity = Rarity::Common;  // the lookup key
  Color baseColor;
  Color inlineColor;
  Color backColor;
  Color laserColorMuzzle;
  Color laserColorEnd;
  std::string weaponBgSprite;  // not read
};

}  // namespace pg
