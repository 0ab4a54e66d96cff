/*
 * Converts margins into anchor terms, and takes screen points through the canvas's root space and
 * the inverse root matrix into local space. A failed step yields nullopt, which
 * ContainsScreenPoint counts as outside.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace pg {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  SetAnchors({0, 0}, {1, 1});
  // Margins 10, 20, 30, 40 give a size delta of (-40, -60) and, with a centred pivot, position
  // (-10, -10). Set the pivot first: changing it afterwards shifts the rect.
  SetSizeDelta({-(left + right), -(bottom + top)});
  // The pivot sits at its fraction of the inset rect.
  SetAnchoredPosition({left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y});
}

std::optional<Vec2> RectTransform::RootToLocal(Vec2 rootPoint) const {
  std::optional<Affine2D> inverse = rootMatrix_.Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(rootPoint);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
  const Canvas* c = canvas();
  if (!c) return std::nullopt;
  std::optional<Vec2> root = c->ScreenToRoot(screen);
  if (!root) return std::nullopt;
  return RootToLocal(*root);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  std::optional<Vec2> local = ScreenToLocal(screen);
  return local && rect_.Contains(*local);
}

}  // namespace pg
