/*
 * Registers the flash shader under the wave controller's kFlashShader name, blending by coverage
 * so that transparent pixels stay transparent during a flash.
 */
#include "game/enemies/hit_flash_shader.h"

#include "engine/render/shader_library.h"
#include "game/enemies/enemy_wave_controller.h"

namespace pg {
namespace {

// With a white vColor and _Fill 0.5, an opaque red texel (1, 0, 0, 1) comes out as (1, 0.5, 0.5,
// 1).
const char* kFragment = R"(
in vec2 vLocal;
in vec4 vFrame;
in vec4 vColor;
uniform sampler2D uSprites;
uniform float _Fill;
out vec4 fragColor;

void main() {
  vec4 texel = texture(uSprites, vFrame.xy + vLocal * vFrame.zw) * vec4(vColor.rgb * vColor.a, vColor.a);
  // Premultiplied: white of this coverage is (a, a, a, a).
  fragColor = vec4(mix(texel.rgb, vec3(texel.a), clamp(_Fill, 0.0, 1.0)), texel.a);
}
)";

}  // namespace

void RegisterHitFlashShader() {
  if (!ShaderLibrary::Find(EnemyWaveController::kFlashShader))
    ShaderLibrary::Register(EnemyWaveController::kFlashShader, {{}, kFragment});
}

}  // namespace pg
