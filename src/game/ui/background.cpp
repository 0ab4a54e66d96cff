/*
 * Copies a panel's look settings into one material and draws the panel as a single quad. Sync
 * first brings the four-way values in line with the uniform ones, then PushRectSize and PushAll
 * write the size and the settings to the material. After that LateUpdate advances only the scroll
 * clock, and DrawGraphic pushes the size again when the layout has changed it. The members
 * runtimeMat_ and material are kept pointing at the same object whenever this code sets them.
 */
#include "game/ui/background.h"

#include <algorithm>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite_atlas.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/background_shader.h"

namespace pg {
namespace {


Vec4 Uniform4(float v) { return {v, v, v, v}; }

// A scroll speed per axis: split speeds or one for both, zero on an axis that does not scroll.
Vec4 ScrollVector(bool split, Vec2 perAxis, float both, bool onX, bool onY) {
  // With split off, a common speed of 2 and scrolling on X alone, the result is {2, 0, 0, 0}.
  const Vec2 speed = split ? perAxis : Vec2{both, both};
  return {onX ? speed.x : 0, onY ? speed.y : 0, 0, 0};
}

}  // namespace

Vec4 Background::Clamp4(Vec4 v, float lo, float hi) {
  return {std::clamp(v.x, lo, hi), std::clamp(v.y, lo, hi), std::clamp(v.z, lo, hi), std::clamp(v.w, lo, hi)};
}

void Background::Awake() {
  RegisterBackgroundShader();
  // Each background creates its own material, so its settings do not show on others; a material
  // assigned earlier is replaced.
  SetMaterial(std::make_shared<Material>(kBackgroundShader));
  Sync();
  PushRectSize(runtimeMat_.get());
  PushAll(runtimeMat_.get());
}

Material& Background::GetMaterial() {
  // With no runtime material yet, an assigned one is copied rather than written to, so others
  // sharing it keep their look. Both members then refer to the copy.
  if (!runtimeMat_) {
    runtimeMat_ = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    PushAll(runtimeMat_.get());
    PushRectSize(runtimeMat_.get());
    material = runtimeMat_;
  }
  return *runtimeMat_;
}

// Takes the material as it is, without copying it, so later pushes write into the caller's object.
// Nothing is pushed here; the settings reach it with the next Refresh or Changed.
void Background::SetMaterial(std::shared_ptr<Material> value) {
  runtimeMat_ = value;
  material = std::move(value);
}

void Background::Refresh() {
  Sync();
  PushRectSize(runtimeMat_.get());
  PushAll(runtimeMat_.get());
}

void Background::Sync() {
  // While the split is off the four values mirror the uniform one, so a split turned on after a
  // Sync starts from the corners already shown.
  if (!use4WayCornerRadius_) radius4_ = Uniform4(radiusUniform_);
  if (!use4WayOutline_) outline4_ = Uniform4(outlineUniform_);
}

void Background::Changed(Push target) {
  // Push::Own creates the material if there is none; otherwise the current one is used, and
  // PushAll ignores a null.
  PushAll(target == Push::Own ? &GetMaterial() : runtimeMat_.get());
}

void Background::PushRectSize(Material* m) const {
  if (!m) return;
  const Vec2 size = gameObject().GetComponent<RectTransform>() ? rectTransform()->size() : Vec2{};
  // Remembered so that DrawGraphic can tell when the rect no longer matches what the material was
  // given.
  pushedRectSize_ = size;
  m->SetVector("_RectSize", {size.x, size.y, 0, 0});
}

void Background::PushAll(Material* m) const {
  if (!m) return;
  const Vec4 radius = use4WayCornerRadius_ ? radius4_ : Uniform4(radiusUniform_);
  m->SetVector("_Radius", Clamp4(radius, 0, kMaxRadius));
  const Vec4 outline = use4WayOutline_ ? outline4_ : Uniform4(outlineUniform_);
  // A feature that is off is pushed as zero while its stored setting stays untouched, so turning
  // it on again brings the old look back. The highlight, the shadows and the corner offset work
  // the same way.
  m->SetVector("_Outline", enableOutline_ ? Clamp4(outline, 0, kMaxOutline) : Vec4{});
  m->SetFloat("_HighlightH", enableHighlight_ ? static_cast<float>(highlightH_) : 0);
  m->SetFloat("_ShadowH", enableShadow_ ? static_cast<float>(shadowH_) : 0);
  m->SetColor("_FillColor", fillColor_);
  m->SetColor("_HighlightColor", highlightColor_);
  m->SetColor("_ShadowColor", shadowColor_);
  m->SetColor("_OutlineColor", outlineColor_);
  m->SetFloat("_InnerShadowH", enableInnerShadow_ ? innerShadowH_ : 0);
  m->SetFloat("_InnerShadowChoke", enableInnerShadow_ ? innerShadowChoke_ : 0);
  m->SetColor("_InnerShadowColor", innerShadowColor_);
  m->SetFloat("_UseGradient", enableGradient_ ? 1 : 0);
  // The first two components give the gradient's axis, the last two its position and scale.
  m->SetVector("_GradientParams", gradientDir_ == GradientDir::Vertical ? Vec4{0, 1, gradientPos_, gradientScale_}
                                                                       : Vec4{1, 0, gradientPos_, gradientScale_});
  m->SetColor("_GradientFrom", gradientFrom_);
  m->SetColor("_GradientTo", gradientTo_);
  m->SetFloat("_UsePattern", enablePattern_ ? 1 : 0);
  m->SetFloat("_PatternFillOnly", patternOnFillOnly_ ? 1 : 0);
  // The setting is in degrees and the material gets radians: 90 becomes about 1.571.
  m->SetFloat("_PatternRot", patternRotation_ * std::numbers::pi_v<float> / 180);
  // Without per-axis tiling the X value serves both axes: {3, 5} is pushed as 3 and 3.
  m->SetVector("_PatternST", {patternTiling_.x, perAxisTiling_ ? patternTiling_.y : patternTiling_.x,
                              patternOffset_.x, patternOffset_.y});
  m->SetVector("_PatternScrollSpeed",
               ScrollVector(splitScrollSpeed_, scrollSpeedXY_, scrollSpeed_, enableScrollX_, enableScrollY_));
  // The keyword stays on the material between pushes, so turning distortion off has to disable it
  // explicitly.
  if (enableDistort_) m->EnableKeyword("USE_DISTORT");
  else m->DisableKeyword("USE_DISTORT");
  m->SetVector("_DistortST", {distortTiling_.x, distortTiling_.y, distortOffset_.x, distortOffset_.y});
  m->SetVector("_DistortScrollSpeed", ScrollVector(splitDistortSpeed_, distortScrollXY_, distortScrollSpeed_,
                                                   distortScrollX_, distortScrollY_));
  m->SetFloat("_DistortStrength", distortStrength_);
  m->SetVector("_CornerOffset", enableCornerOffset_ ? cornerOffset_ : Vec4{});
}

// A scroll flag counts only while its own layer, pattern or distortion, is enabled.
bool Background::Scrolls() const {
  return (enablePattern_ && (enableScrollX_ || enableScrollY_)) ||
         (enableDistort_ && (distortScrollX_ || distortScrollY_));
}

void Background::LateUpdate() {
  if (!Scrolls() || !runtimeMat_ || !Engine::HasCurrent()) return;
  // The clock stands still while nothing scrolls and is not reset, so scrolling resumes where it
  // stopped. Pattern and distortion share it.
  scrollTime_ = scrollTime_ + Engine::Current().time().deltaTime();
  runtimeMat_->SetFloat("_ScrollTime", scrollTime_);
}

void Background::DrawGraphic(UiDrawContext& context) const {
  const Rect r = rectTransform()->rect();
  if (Material* m = runtimeMat_.get()) {
    // A layout can resize the rect without calling Refresh, so the size is compared at each draw,
    // before the quad is emitted.
    if (r.size != pushedRectSize_) PushRectSize(m);
    if (enableDistort_) {
      const int id = distortRef_.Resolve(distortTex_, *context.render->atlas);
      const SpriteFrame& f = context.render->FrameOrWhite(id);
      // Packed as origin and extent: u from 0.5 to 0.75 with v0 0.75 and v1 0.25 gives {0.5, 0.25,
      // 0.25, 0.5}.
      const Vec4 frame{f.u0, f.v1, f.u1 - f.u0, f.v0 - f.v1};
      if (m->GetVector("_DistortFrame") != frame) m->SetVector("_DistortFrame", frame);
    }
  }
  // The sprite is the pattern's texture; without one the white block keeps the page.
  const int id = spriteRef_.Resolve(sprite, *context.render->atlas);
  context.EmitQuad(r, context.render->FrameOrWhite(id), color);
}

}  // namespace pg
