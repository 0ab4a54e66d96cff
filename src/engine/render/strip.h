#pragma once
// Builds a ribbon through a polyline for line and trail renderers: each point has
// its width, colour and position along the ribbon (local u). Internal to render.
#include <vector>

#include "engine/render/render_context.h"

namespace pg {

struct StripPoint {
  Vec2 position;
  float width;
  Color color;
  float u;
};

void EmitStrip(RenderContext& context, const std::vector<StripPoint>& points, const SpriteFrame& frame);

// Colour at t (0..1) of a gradient given by keys at ascending times.
struct GradientKey {
  float time;
  Color color;
};
Color EvaluateGradient(const std::vector<GradientKey>& keys, float t);

}  // namespace pg
