/*
 * Keeps a process-wide table of GLSL sources by name, seeded with the default sprite shader. That
 * shader carries the local coordinates and the atlas frame separately to the fragment stage, which
 * joins them into page coordinates.
 */
#include "engine/render/shader_library.h"

namespace pg {
namespace {

// Vertex layout: position (world or canvas units), local coordinates inside the
// sprite (0..1, scaled by tiling), the sprite's frame in the atlas, colour, and the
// texture to sample (0 sprite page, 1 glyph coverage).
const char* kDefaultVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aFrame;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aTexture;
uniform mat4 uProjection;
uniform vec4 _MainTex_ST;
out vec2 vLocal;
out vec4 vFrame;
out vec4 vColor;
out float vTexture;
void main() {
  vLocal = aLocal * _MainTex_ST.xy + _MainTex_ST.zw;
  vFrame = aFrame;
  vColor = aColor;
  vTexture = aTexture;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// With TILING, fract folds a local 2.25 back to 0.25 before the frame is applied, so repeats stay
// inside the sprite. Both branches output premultiplied colour, and the sprite branch expects
// premultiplied texels.
const char* kDefaultFragment = R"(
in vec2 vLocal;
in vec4 vFrame;
in vec4 vColor;
in float vTexture;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
#ifdef TILING
  vec2 local = fract(vLocal);
#else
  vec2 local = vLocal;
#endif
  vec2 uv = vFrame.xy + local * vFrame.zw;
  vec4 tint = vColor * _Color;
  if (vTexture > 0.5) {
    float coverage = texture(uGlyphs, uv).r;
    fragColor = vec4(tint.rgb, 1.0) * tint.a * coverage;
  } else {
    fragColor = texture(uSprites, uv) * vec4(tint.rgb * tint.a, tint.a);
  }
}
)";

// Built on first use, so Register also works during static initialisation.
std::map<std::string, ShaderSource>& library() {
  static std::map<std::string, ShaderSource> lib{{"Sprites/Default", {kDefaultVertex, kDefaultFragment}}};
  return lib;
}

}  // namespace

void ShaderLibrary::Register(const std::string& name, ShaderSource source) {
  if (source.vertex.empty()) source.vertex = kDefaultVertex;
  library()[name] = std::move(source);
}

const ShaderSource* ShaderLibrary::Find(const std::string& name) {
  // Map entries do not move, so a returned pointer outlives later registrations, though
  // registering the same name again changes what it points to.
  auto it = library().find(name);
  return it == library().end() ? nullptr : &it->second;
}

}  // namespace pg
