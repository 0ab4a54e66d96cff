/*
 * Draws one sprite over the object's rect as a single quad, a cut quad or nine patches. FilledRect
 * gives the shown part to both drawing and hit testing, so the two always agree.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/render/sprite_atlas.h"
#include "engine/ui/rect_transform.h"

namespace pg {

void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect UiImage::FilledRect(const Rect& full) const {
  if (type != Type::Filled) return full;
  Rect r = full;
  const bool fromEnd = fillOrigin == FillOrigin::End;
  if (fillMethod == FillMethod::Horizontal) {
    r.size.x = full.size.x * fillAmount_;
    // Filling from the end moves the near edge: a rect from 0 to 200 filled to 0.25 shows 150 to
    // 200.
    if (fromEnd) r.min.x = full.max().x - r.size.x;
  } else {
    r.size.y = full.size.y * fillAmount_;
    if (fromEnd) r.min.y = full.max().y - r.size.y;
  }
  return r;
}

// Anything but a filled image takes every point it is asked about, as does one without a
// RectTransform.
bool UiImage::HitTest(Vec2 local) const {
  const RectTransform* rt = rectTransform();
  return !rt || type != Type::Filled || FilledRect(rt->rect()).Contains(local);
}

void UiImage::DrawGraphic(UiDrawContext& context) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect full = rt->rect();
  const SpriteAtlas& atlas = *context.render->atlas;
  const int id = sprite.empty() ? atlas.whiteFrame() : ref_.Resolve(sprite, atlas);
  const SpriteFrame& frame = context.render->FrameOrWhite(id);
  if (type == Type::Filled) {
    const Rect part = FilledRect(full);
    // The part never exceeds the full rect, so this also keeps the divisions below away from a
    // zero size.
    if (part.size.x <= 0 || part.size.y <= 0) return;
    // The sprite is cut, not squeezed: the shown part keeps its texture coordinates.
    const float u0 = (part.min.x - full.min.x) / full.size.x, u1 = (part.max().x - full.min.x) / full.size.x;
    // With the part 150 to 200 of a width of 200, u runs from 0.75 to 1; v works alike on the
    // height.
    const float v0 = (part.min.y - full.min.y) / full.size.y, v1 = (part.max().y - full.min.y) / full.size.y;
    context.EmitQuad(part, frame, color, u0, v0, u1, v1);
    return;
  }
  // Without borders the nine patches would reduce to the middle one, so one quad does.
  if (type == Type::Simple || sliceBorder == Vec4{}) {
    context.EmitQuad(full, frame, color);
    return;
  }
  // Nine patches; borders are squeezed when the rect is smaller than both together.
  float l = sliceBorder.x, b = sliceBorder.y, r = sliceBorder.z, t = sliceBorder.w;
  // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, which keeps the patches
  // from overlapping. The 1e-6 avoids dividing by zero when both borders are 0.
  const float squeezeX = std::min(1.0f, full.size.x / std::max(l + r, 1e-6f));
  const float squeezeY = std::min(1.0f, full.size.y / std::max(b + t, 1e-6f));
  l *= squeezeX, r *= squeezeX, b *= squeezeY, t *= squeezeY;
  const Vec2 lo = full.min, hi = full.max();
  const float xs[4] = {lo.x, lo.x + l, hi.x - r, hi.x};
  const float ys[4] = {lo.y, lo.y + b, hi.y - t, hi.y};
  // Taken from the unsqueezed borders, so a squeezed corner still shows its whole piece of the
  // sprite: a border of 16 on a 64 pixel sprite ends at 0.25.
  const float us[4] = {0, sliceBorder.x / frame.pixelSize.x, 1 - sliceBorder.z / frame.pixelSize.x, 1};
  const float vs[4] = {0, sliceBorder.y / frame.pixelSize.y, 1 - sliceBorder.w / frame.pixelSize.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Skips patches with no area, such as a missing border or a middle squeezed away.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      context.EmitQuad({{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}}, frame, color, us[i], vs[j],
                       us[i + 1], vs[j + 1]);
    }
}

}  // namespace pg
