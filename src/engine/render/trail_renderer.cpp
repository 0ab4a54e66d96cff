/*
 * Records where the object has been and draws it as a ribbon that ages from head to tail.
 * LateUpdate drops and adds points, oldest first; Draw walks them backwards and hands the strip to
 * EmitStrip.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace pg {

// Starts afresh, so no ribbon joins the places before and after a disabled spell.
void TrailRenderer::OnRendererEnable() { points_.clear(); }

void TrailRenderer::LateUpdate() {
  float now = GameTime().time();
  // Runs before the emitting check, so a trail that stopped emitting still dies away.
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  Vec3 p = transform().position();
  Vec2 here{p.x, p.y};
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

void TrailRenderer::Draw(RenderContext& context) const {
  // A positive time is also needed for the division by it below.
  if (points_.empty() || time <= 0) return;
  float now = GameTime().time();
  static thread_local std::vector<StripPoint> strip;  // kept between draws
  strip.clear();
  Vec3 head = transform().position();
  auto add = [&](Vec2 position, float age) {
    // Age 0.1 of time 0.5 gives t = 0.2, so a width going from 0.2 to 0 is 0.16 there.
    float t = std::clamp(age / time, 0.0f, 1.0f);
    Color c =
        colorGradient.empty() ? Color::Lerp(startColor, endColor, t) : EvaluateGradient(colorGradient, t);
    strip.push_back({position, startWidth + (endWidth - startWidth) * t, c, t});
  };
  // Ties the ribbon to the object, which may have moved less than minVertexDistance since the last
  // point.
  if (emitting) add({head.x, head.y}, 0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (strip.empty() || Vec2::Distance(strip.back().position, it->position) > 1e-5f)
      add(it->position, now - it->born);
  Begin(context);
  EmitStrip(context, strip, context.FrameOrWhite(ref_.Resolve(sprite, *context.atlas)));
}

}  // namespace pg
