/*
 * Holds the fragment source that cuts the liquid sprite off at its fill level, and registers it
 * under kLiquidShader unless that name is already taken.
 */
#include "game/board/liquid_shader.h"

#include "engine/render/shader_library.h"

namespace pg {
namespace {

// For ROUND, the point (0, 0) gives progress 0 and (1, 1) gives 1. For SOURCE the left half is 0,
// so it shows as soon as the weight rises above zero; the explicit zero test keeps it hidden in an
// empty pipe.
const char* kFragment = R"(
in vec2 vLocal;
in vec4 vFrame;
in vec4 vColor;
uniform sampler2D uSprites;
uniform vec4 _Color;
uniform float _Weight;
uniform float _Offset;
uniform float _GlobalTime;
out vec4 fragColor;

// How far along the flow a point of the sprite lies, 0 at the first opening.
float Progress(vec2 p) {
#if defined(ROUND)
  vec2 d = p - vec2(0.0, 1.0);
  return clamp(1.0 + atan(d.y, max(d.x, 0.0)) / 1.5707964, 0.0, 1.0);
#elif defined(SOURCE)
  return clamp((p.x - 0.5) * 2.0, 0.0, 1.0);
#else
  return p.x;
#endif
}

void main() {
  float progress = Progress(vLocal);
  if (_Weight <= 0.0 || progress > _Weight) discard;
  vec4 texel = texture(uSprites, vFrame.xy + vLocal * vFrame.zw);
#ifdef PARTICLES
  float wave = fract(progress * 3.0 - _GlobalTime * 1.2 + _Offset * 10.0);
  texel *= smoothstep(0.0, 0.12, wave) * (1.0 - smoothstep(0.22, 0.36, wave));
#endif
  vec4 tint = vColor * _Color;
  fragColor = texel * vec4(tint.rgb * tint.a, tint.a);
}
)";

}  // namespace

void RegisterLiquidShader() {
  if (!ShaderLibrary::Find(kLiquidShader)) ShaderLibrary::Register(kLiquidShader, {{}, kFragment});
}

}  // namespace pg
