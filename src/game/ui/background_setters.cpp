// The Background's style setters: each stores its value, clamped, and pushes every
// uniform again. The shape, bands, colours, gradient, pattern tiling and corner
// offsets go to the rendering material; the inner shadow, pattern rotation and
// scrolling and the distortion to the component's own material.
#include <algorithm>

#include "game/ui/background.h"

namespace pg {
namespace {
Vec4 Uniform4(float v) { return {v, v, v, v}; }
}  // namespace

// Turning this off overwrites radius4_ with the uniform value, so separate corner values are lost.
// With a uniform radius of 20, corners of {40, 0, 0, 40} become {20, 20, 20, 20} and stay so when
// it is turned on again.
void Background::SetUse4WayCornerRadius(bool on) {
  use4WayCornerRadius_ = on;
  if (!on) radius4_ = Uniform4(radiusUniform_);
  Changed(Push::Rendering);
}
// The clamped value is stored in either mode: 150 becomes 120. With separate corners on, radius4_
// is left alone and the new value waits until SetUse4WayCornerRadius(false) spreads it.
void Background::SetRadiusUniform(float pixels) {
  radiusUniform_ = std::clamp(pixels, 0.0f, kMaxRadius);
  if (!use4WayCornerRadius_) radius4_ = Uniform4(radiusUniform_);
  Changed(Push::Rendering);
}
void Background::SetRadius4(Vec4 pixels) {
  radius4_ = Clamp4(pixels, 0, kMaxRadius);
  Changed(Push::Rendering);
}

void Background::SetEnableOutline(bool on) {
  enableOutline_ = on;
  Changed(Push::Rendering);
}
// Works as the corner switch does: off replaces the four widths with the uniform one, on keeps
// what is there as the starting point.
void Background::SetUse4WayOutline(bool on) {
  use4WayOutline_ = on;
  if (!on) outline4_ = Uniform4(outlineUniform_);
  Changed(Push::Rendering);
}
void Background::SetOutlineUniform(float pixels) {
  outlineUniform_ = std::clamp(pixels, 0.0f, kMaxOutline);
  if (!use4WayOutline_) outline4_ = Uniform4(outlineUniform_);
  Changed(Push::Rendering);
}
void Background::SetOutline4(Vec4 pixels) {
  outline4_ = Clamp4(pixels, 0, kMaxOutline);
  Changed(Push::Rendering);
}

void Background::SetEnableHighlight(bool on) {
  enableHighlight_ = on;
  // The shader has no switch for this lip, only a height, and draws none at 0. The old size is not
  // kept, so turning the highlight on again needs a SetHighlightSize call after it.
  if (!on) highlightH_ = 0;
  Changed(Push::Rendering);
}
void Background::SetHighlightSize(int pixels) {
  highlightH_ = std::max(pixels, 0);
  Changed(Push::Rendering);
}
void Background::SetEnableShadow(bool on) {
  enableShadow_ = on;
  if (!on) shadowH_ = 0;
  Changed(Push::Rendering);
}
void Background::SetShadowSize(int pixels) {
  shadowH_ = std::max(pixels, 0);
  Changed(Push::Rendering);
}

void Background::SetFillColor(Color c) {
  fillColor_ = c;
  Changed(Push::Rendering);
}
void Background::SetHighlightColor(Color c) {
  highlightColor_ = c;
  Changed(Push::Rendering);
}
void Background::SetShadowColor(Color c) {
  shadowColor_ = c;
  Changed(Push::Rendering);
}
void Background::SetOutlineColor(Color c) {
  outlineColor_ = c;
  Changed(Push::Rendering);
}

// Only the flag changes here; size, choke and colour survive being switched off and on, unlike the
// highlight and shadow sizes.
void Background::SetEnableInnerShadow(bool on) {
  enableInnerShadow_ = on;
  Changed(Push::Own);
}
void Background::SetInnerShadowSize(float pixels) {
  innerShadowH_ = std::max(pixels, 0.0f);
  Changed(Push::Own);
}
void Background::SetInnerShadowChoke(float share) {
  innerShadowChoke_ = std::clamp(share, 0.0f, 1.0f);
  Changed(Push::Own);
}
void Background::SetInnerShadowColor(Color c) {
  innerShadowColor_ = c;
  Changed(Push::Own);
}

void Background::SetEnableGradient(bool on) {
  enableGradient_ = on;
  Changed(Push::Rendering);
}
void Background::SetDirection(GradientDir dir) {
  gradientDir_ = dir;
  Changed(Push::Rendering);
}
// The shader moves the middle of the blend by half of this value: 0 keeps it at the centre of the
// rect, 1 puts it at the top or right edge and -1 at the bottom or left.
void Background::SetGradientPosition(float position) {
  gradientPos_ = std::clamp(position, -1.0f, 1.0f);
  Changed(Push::Rendering);
}
// The shader divides by the scale, so the floor keeps it above zero. A scale of 0.5 squeezes the
// whole blend into the middle half, from 0.25 to 0.75 of the rect.
void Background::SetGradientScale(float scale) {
  gradientScale_ = std::max(scale, 0.02f);
  Changed(Push::Rendering);
}
void Background::SetGradientFrom(Color c) {
  gradientFrom_ = c;
  Changed(Push::Rendering);
}
void Background::SetGradientTo(Color c) {
  gradientTo_ = c;
  Changed(Push::Rendering);
}

void Background::SetEnablePattern(bool on) {
  enablePattern_ = on;
  Changed(Push::Rendering);
}
void Background::SetPatternTiling(Vec2 tiling) {
  patternTiling_ = tiling;
  Changed(Push::Rendering);
}
void Background::SetPatternOffset(Vec2 offset) {
  patternOffset_ = offset;
  Changed(Push::Rendering);
}
void Background::SetPatternOnFillOnly(bool on) {
  patternOnFillOnly_ = on;
  Changed(Push::Rendering);
}
// Degrees here, while the shader's "_PatternRot" is in radians, so the value has to be converted
// on its way to the material.
void Background::SetPatternRotation(float degrees) {
  patternRotation_ = std::clamp(degrees, -90.0f, 90.0f);
  Changed(Push::Own);
}
void Background::SetEnableScrollX(bool on) {
  enableScrollX_ = on;
  Changed(Push::Own);
}
void Background::SetEnableScrollY(bool on) {
  enableScrollY_ = on;
  Changed(Push::Own);
}
// Both speeds are kept whichever is in use, so switching back and forth loses neither.
void Background::SetSplitScrollSpeed(bool on) {
  splitScrollSpeed_ = on;
  Changed(Push::Own);
}
void Background::SetScrollSpeed(float speed) {
  scrollSpeed_ = speed;
  Changed(Push::Own);
}
void Background::SetScrollSpeedXY(Vec2 speed) {
  scrollSpeedXY_ = speed;
  Changed(Push::Own);
}
void Background::SetPerAxisTiling(bool on) {
  perAxisTiling_ = on;
  Changed(Push::Own);
}

void Background::SetEnableDistort(bool on) {
  enableDistort_ = on;
  Changed(Push::Own);
}
// The shader reads the pattern and the distortion through one sampler, which is why both sprites
// have to lie on one atlas page.
void Background::SetDistortTexture(std::string sprite) {
  distortTex_ = std::move(sprite);
  Changed(Push::Own);
}
void Background::SetDistortTiling(Vec2 tiling) {
  distortTiling_ = tiling;
  Changed(Push::Own);
}
void Background::SetDistortOffset(Vec2 offset) {
  distortOffset_ = offset;
  Changed(Push::Own);
}
// Measured in pattern tiles: the noise runs from -1 to 1, so a strength of 0.1 shifts the pattern
// by up to a tenth of a tile each way.
void Background::SetDistortStrength(float strength) {
  distortStrength_ = std::clamp(strength, 0.0f, 1.0f);
  Changed(Push::Own);
}
void Background::SetDistortScrollX(bool on) {
  distortScrollX_ = on;
  Changed(Push::Own);
}
void Background::SetDistortScrollY(bool on) {
  distortScrollY_ = on;
  Changed(Push::Own);
}
void Background::SetSplitDistortSpeed(bool on) {
  splitDistortSpeed_ = on;
  Changed(Push::Own);
}
void Background::SetDistortScrollSpeed(float speed) {
  distortScrollSpeed_ = speed;
  Changed(Push::Own);
}
void Background::SetDistortScrollXY(Vec2 speed) {
  distortScrollXY_ = speed;
  Changed(Push::Own);
}

void Background::SetEnableCornerOffset(bool on) {
  enableCornerOffset_ = on;
  Changed(Push::Rendering);
}
// Stored without a clamp, unlike the radii. {10, 0, 0, 0} makes the left edge lean, from 0 at the
// bottom to 10 at the top; {10, 0, 0, 10} moves the whole left edge in by 10.
void Background::SetCornerOffset(Vec4 pixels) {
  cornerOffset_ = pixels;
  Changed(Push::Rendering);
}

}  // namespace pg
