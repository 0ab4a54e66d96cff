#pragma once
// LineRenderer: a ribbon through its positions (world space, or the object's local
// space when useWorldSpace is off), width and colour blended from start to end
// along its length. Optionally textured by a sprite, stretched over the whole line
// or tiled once per width of length (with a TILING material).
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/strip.h"

namespace pg {

class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
 public:
  enum class TextureMode { Stretch, Tile };

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
  std::vector<GradientKey> colorGradient;  // when set, replaces start and end colours
  std::string sprite;                      // empty: plain colour
  TextureMode textureMode = TextureMode::Stretch;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
  void SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
  }
  Color ColorAt(float t) const;

  void Draw(RenderContext& context) const override;

 private:
  SpriteRef ref_;
};

}  // namespace pg
