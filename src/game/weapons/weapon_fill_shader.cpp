/*
 * Holds the fragment shader that discards whatever lies beyond the filled share, and registers it
 * under kWeaponFillShader.
 */
#include "game/weapons/weapon_fill_shader.h"

#include "engine/render/shader_library.h"

namespace pg {
namespace {

const char* kFragment = R"(
in vec2 vLocal;
in vec4 vFrame;
in vec4 vColor;
uniform sampler2D uSprites;
uniform vec4 _Color;
uniform float _Fill;
out vec4 fragColor;

void main() {
  // vLocal runs 0..1 over the sprite with y up; the turn starts at the top.
  vec2 p = vLocal - vec2(0.5);
  float turn = fract(atan(p.x, p.y) / 6.2831853 + 1.0);
  if (_Fill <= 0.0 || turn > _Fill) discard;
  vec4 texel = texture(uSprites, vFrame.xy + vLocal * vFrame.zw);
  vec4 tint = vColor * _Color;
  fragColor = texel * vec4(tint.rgb * tint.a, tint.a);
}
)";

}  // namespace

void RegisterWeaponFillShader() {
  if (!ShaderLibrary::Find(kWeaponFillShader)) ShaderLibrary::Register(kWeaponFillShader, {{}, kFragment});
}

}  // namespace pg
