/*
 * Maps a point of the rect to one texel of the named sprite's atlas page and compares its alpha
 * with the cutoff.
 */
#include "engine/ui/sprite_mask.h"

#include <algorithm>

#include "engine/render/sprite_atlas.h"

namespace pg {

bool SpriteMask::Passes(Vec2 local, const Rect& rect, const SpriteAtlas* atlas) const {
  // Whatever prevents a lookup lets the point through, so the mask then blocks nothing.
  if (!atlas || sprite.empty() || rect.size.x <= 0 || rect.size.y <= 0) return true;
  const int id = atlas->Find(sprite);
  if (id < 0) return true;
  const SpriteFrame& f = atlas->frame(id);
  if (f.page < 0 || f.page >= static_cast<int>(atlas->pages().size())) return true;
  const Image& page = atlas->pages()[static_cast<size_t>(f.page)];
  if (page.channels != 4 || page.width <= 0 || page.height <= 0) return true;
  const float u = std::clamp((local.x - rect.min.x) / rect.size.x, 0.0f, 1.0f);
  const float v = std::clamp((local.y - rect.min.y) / rect.size.y, 0.0f, 1.0f);  // up
  // v is flipped: the bottom of the rect (v = 0) reads f.v1, the top f.v0.
  const float tu = f.u0 + (f.u1 - f.u0) * u, tv = f.v1 + (f.v0 - f.v1) * v;      // atlas rows run down
  const int x = std::clamp(static_cast<int>(tu * static_cast<float>(page.width)), 0, page.width - 1);
  const int y = std::clamp(static_cast<int>(tv * static_cast<float>(page.height)), 0, page.height - 1);
  const uint8_t alpha = page.row(y)[x * 4 + 3];
  // Strictly above: a cutoff of 0.5 gives 127.5, so alpha 128 passes and 127 does not.
  return static_cast<float>(alpha) > alphaCutoff * 255.0f;
}

}  // namespace pg
