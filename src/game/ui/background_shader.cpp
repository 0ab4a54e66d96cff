/*
 * Holds the fragment program for the rounded panel and registers it by name. For each pixel the
 * program measures the distance to three nested boxes: the outer shape, the area inside the
 * outline, and the face between the two lips. The outer one gives the coverage, and the others
 * mask the layers, painted in a fixed order: fill or gradient, lips, pattern, inner shadow,
 * outline. The outline comes last so that it covers whatever the earlier layers left beneath it.
 * Colours are blended premultiplied by alpha throughout, and the result is written that way too.
 */
#include "game/ui/background_shader.h"

#include "engine/render/shader_library.h"

namespace pg {
namespace {

// Uniform names are matched as text, so a rename here must also be made where they are pushed.
// With a rect 100 high, outline 6, shadow 16 and highlight 8, the inside runs from y 6 to 94 and
// the face from 22 to 86; outside the face, pixels above y 54 take the highlight colour and the
// others the shadow's. A radius is capped at half the shorter side of its box. The pattern passes
// gradients taken before fract(), because the jump at a tile's edge would otherwise pick a far too
// small mip level and show as a seam.
const char* kFragment = R"(
in vec2 vLocal;
in vec4 vFrame;
in vec4 vColor;
uniform sampler2D uSprites;
uniform vec4 _Color;
uniform vec4 _RectSize;
uniform vec4 _Radius;
uniform vec4 _CornerOffset;
uniform vec4 _Outline;
uniform float _HighlightH;
uniform float _ShadowH;
uniform vec4 _FillColor;
uniform vec4 _HighlightColor;
uniform vec4 _ShadowColor;
uniform vec4 _OutlineColor;
uniform float _InnerShadowH;
uniform float _InnerShadowChoke;
uniform vec4 _InnerShadowColor;
uniform float _UseGradient;
uniform vec4 _GradientParams;
uniform vec4 _GradientFrom;
uniform vec4 _GradientTo;
uniform float _UsePattern;
uniform float _PatternFillOnly;
uniform float _PatternRot;
uniform vec4 _PatternST;
uniform vec4 _PatternScrollSpeed;
uniform vec4 _DistortFrame;
uniform vec4 _DistortST;
uniform vec4 _DistortScrollSpeed;
uniform float _DistortStrength;
uniform float _ScrollTime;
out vec4 fragColor;

vec4 Premultiply(vec4 c) { return vec4(c.rgb * c.a, c.a); }

// Signed distance to a box from lo to hi with corner radii (top-left, top-right,
// bottom-right, bottom-left); negative inside.
float RoundBox(vec2 p, vec2 lo, vec2 hi, vec4 radius) {
  vec2 halfSize = max((hi - lo) * 0.5, vec2(0.0));
  vec2 q = p - (lo + hi) * 0.5;
  float r = q.x > 0.0 ? (q.y > 0.0 ? radius.y : radius.z) : (q.y > 0.0 ? radius.x : radius.w);
  r = min(r, min(halfSize.x, halfSize.y));
  vec2 d = abs(q) - halfSize + vec2(r);
  return min(max(d.x, d.y), 0.0) + length(max(d, vec2(0.0))) - r;
}

// 1 inside, 0 outside, smoothed over one screen pixel.
float Inside(float distance, float aa) { return 1.0 - smoothstep(-aa, aa, distance); }

void main() {
  vec2 size = max(_RectSize.xy, vec2(1.0));
  vec2 p = vLocal * size;
  float v = clamp(vLocal.y, 0.0, 1.0);
  // The corner offsets slide the left and right edges in, per height.
  float left = mix(_CornerOffset.w, _CornerOffset.x, v);
  float right = size.x - mix(_CornerOffset.z, _CornerOffset.y, v);
  vec2 lo = vec2(left, 0.0), hi = vec2(right, size.y);

  float outer = RoundBox(p, lo, hi, _Radius);
  float aa = max(fwidth(outer) * 0.5, 1e-3);
  float coverage = Inside(outer, aa);
  if (coverage <= 0.0) discard;

  vec4 outline = _Outline;
  vec2 innerLo = lo + vec2(outline.x, outline.w), innerHi = hi - vec2(outline.z, outline.y);
  vec4 innerRadius = max(_Radius - vec4(dot(outline, vec4(0.25))), vec4(0.0));
  float inner = RoundBox(p, innerLo, innerHi, innerRadius);
  // The face sits between the highlight lip at the top and the shadow lip below.
  vec2 faceLo = innerLo + vec2(0.0, _ShadowH), faceHi = innerHi - vec2(0.0, _HighlightH);
  float face = RoundBox(p, faceLo, faceHi, innerRadius);

  vec4 fill = _FillColor;
  if (_UseGradient > 0.5) {
    float t = dot(vLocal, _GradientParams.xy);
    t = clamp((t - 0.5 - _GradientParams.z * 0.5) / max(_GradientParams.w, 0.02) + 0.5, 0.0, 1.0);
    fill = mix(_GradientFrom, _GradientTo, t);
  }
  vec4 color = Premultiply(fill);
  if (_HighlightH > 0.0 || _ShadowH > 0.0) {
    vec4 lip = p.y > (faceLo.y + faceHi.y) * 0.5 ? _HighlightColor : _ShadowColor;
    color = mix(color, Premultiply(lip), 1.0 - Inside(face, aa));
  }

  if (_UsePattern > 0.5) {
    vec2 q = (p - size * 0.5) / size.y;
    float c = cos(_PatternRot), s = sin(_PatternRot);
    q = vec2(c * q.x - s * q.y, s * q.x + c * q.y);
    vec2 uv = q * _PatternST.xy + _PatternST.zw + _ScrollTime * _PatternScrollSpeed.xy;
#ifdef USE_DISTORT
    vec2 duv = p / size.y * _DistortST.xy + _DistortST.zw + _ScrollTime * _DistortScrollSpeed.xy;
    // Mirrored rather than wrapped, so the noise has no seam where a tile ends.
    vec2 mirrored = clamp(abs(fract(duv * 0.5) * 2.0 - 1.0), 0.02, 0.98);
    vec2 wobble = textureLod(uSprites, _DistortFrame.xy + mirrored * _DistortFrame.zw, 0.0).rg * 2.0 - 1.0;
    uv += wobble * _DistortStrength;
#endif
    vec4 texel = textureGrad(uSprites, vFrame.xy + fract(uv) * vFrame.zw, dFdx(uv) * vFrame.zw,
                             dFdy(uv) * vFrame.zw);
    float mask = _PatternFillOnly > 0.5 ? Inside(face, aa) : Inside(inner, aa);
    color = texel * mask + color * (1.0 - texel.a * mask);
  }

  if (_InnerShadowH > 0.0) {
    float depth = -inner;
    float shade = 1.0 - smoothstep(_InnerShadowChoke * _InnerShadowH, _InnerShadowH, depth);
    vec4 s = Premultiply(_InnerShadowColor) * shade * Inside(inner, aa);
    color = s + color * (1.0 - s.a);
  }

  if (max(max(outline.x, outline.y), max(outline.z, outline.w)) > 0.0)
    color = mix(color, Premultiply(_OutlineColor), 1.0 - Inside(inner, aa));

  vec4 tint = vColor * _Color;
  fragColor = color * coverage * vec4(tint.rgb * tint.a, tint.a);
}
)";

}  // namespace

void RegisterBackgroundShader() {
  // The lookup comes first so that a repeated call leaves the registered program in place instead
  // of registering the name twice.
  if (!ShaderLibrary::Find(kBackgroundShader)) ShaderLibrary::Register(kBackgroundShader, {{}, kFragment});
}

}  // namespace pg
