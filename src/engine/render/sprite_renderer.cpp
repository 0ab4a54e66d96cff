/*
 * Turns a sprite into tinted quads in the context's draw list, centred on the object. Draw
 * resolves the name to an atlas frame, picks the size by the same rule as DrawSize, then emits one
 * quad or up to nine patches. Both paths place their points through one corner mapping, so flips
 * and the transform act alike on them.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace pg {

Vec2 SpriteRenderer::DrawSize(const SpriteAtlas& atlas) const {
  // An override counts only when both sides are positive: {2, 0} falls back to the frame's size.
  if (size.x > 0 && size.y > 0) return size;
  int id = ref_.Resolve(sprite, atlas);
  return id >= 0 ? atlas.frame(id).size : Vec2{};
}

void SpriteRenderer::Draw(RenderContext& context) const {
  int id = ref_.Resolve(sprite, *context.atlas);
  if (id < 0) {
    if (!warned_ && !sprite.empty()) log::Warning("no sprite named \"" + sprite + "\"", &gameObject());
    warned_ = true;
    return;
  }
  const SpriteFrame& frame = context.atlas->frame(id);
  Vec2 drawSize = size.x > 0 && size.y > 0 ? size : frame.size;
  Color tint = color.WithAlpha(color.a * context.alpha);
  if (tint.a <= 0) return;
  Begin(context);
  const Transform& t = transform();
  float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  auto corner = [&](float x, float y) {
    Vec3 p = t.TransformPoint({x * sx, y * sy, 0});
    return Vec2{p.x, p.y};
  };
  float hw = drawSize.x * 0.5f, hh = drawSize.y * 0.5f;
  if (drawMode == DrawMode::Simple || (sliceBorder == Vec4{})) {
    Vec2 c[4] = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
    context.list->AddQuad(c, frame, tint);
    return;
  }
  // Nine patches: border widths in world units, squeezed when the size is smaller.
  float ppu = frame.pixelSize.x / std::max(frame.size.x, 1e-6f);
  float l = sliceBorder.x / ppu, b = sliceBorder.y / ppu, r = sliceBorder.z / ppu, tp = sliceBorder.w / ppu;
  // With 25 pixel borders at 100 pixels per unit, l and r are 0.25; a sprite 0.25 wide gives
  // squeezeX 0.5, so both become 0.125 and meet in the middle.
  float squeezeX = std::min(1.0f, drawSize.x / std::max(l + r, 1e-6f));
  float squeezeY = std::min(1.0f, drawSize.y / std::max(b + tp, 1e-6f));
  l *= squeezeX, r *= squeezeX, b *= squeezeY, tp *= squeezeY;
  const float xs[4] = {-hw, -hw + l, hw - r, hw};
  const float ys[4] = {-hh, -hh + b, hh - tp, hh};
  // Texture cuts ignore the squeeze, so a narrowed border is scaled, not cropped.
  const float us[4] = {0, sliceBorder.x / frame.pixelSize.x, 1 - sliceBorder.z / frame.pixelSize.x, 1};
  const float vs[4] = {0, sliceBorder.y / frame.pixelSize.y, 1 - sliceBorder.w / frame.pixelSize.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops patches without area, from a zero border or a squeezed-out middle.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      Vec2 c[4] = {corner(xs[i], ys[j]), corner(xs[i + 1], ys[j]), corner(xs[i + 1], ys[j + 1]),
                   corner(xs[i], ys[j + 1])};
      context.list->AddQuad(c, frame, tint, us[i], vs[j], us[i + 1], vs[j + 1]);
    }
}

}  // namespace pg
