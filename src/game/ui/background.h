#pragma once
// Background: the UI kit's panel and card graphic, a rounded rectangle drawn by the
// "UI/Background" shader (background_shader.h) over the image's rect. Every style
// value sits behind a setter that clamps it and pushes all uniforms again, so the
// material always shows the present values; screens mostly recolour gradients.
// The image's sprite is the pattern's texture; the distortion texture is a second
// sprite by name, which must share the atlas page with it.
// Each component owns its material, made when it wakes (or copied from the image's
// material on first use) and never shared with a copy of the component.
#include <memory>
#include <string>

#include "engine/math/vec4.h"
#include "engine/ui/ui_image.h"

namespace pg {

class Material;

class Background : public ComponentOf<Background, UiImage> {
 public:
  enum class GradientDir { Vertical = 0, Horizontal = 1 };
  static constexpr float kMaxRadius = 120;  // pixels
  static constexpr float kMaxOutline = 20;

  bool Use4WayCornerRadius() const { return use4WayCornerRadius_; }
  void SetUse4WayCornerRadius(bool on);  // off: every corner takes RadiusUniform
  float RadiusUniform() const { return radiusUniform_; }
  void SetRadiusUniform(float pixels);  // 0..120
  Vec4 Radius4() const { return radius4_; }
  void SetRadius4(Vec4 pixels);  // top-left, top-right, bottom-right, bottom-left; each 0..120

  bool EnableOutline() const { return enableOutline_; }
  void SetEnableOutline(bool on);
  bool Use4WayOutline() const { return use4WayOutline_; }
  void SetUse4WayOutline(bool on);  // off: every side takes OutlineUniform
  float OutlineUniform() const { return outlineUniform_; }
  void SetOutlineUniform(float pixels);  // 0..20
  Vec4 Outline4() const { return outline4_; }
  void SetOutline4(Vec4 pixels);  // left, top, right, bottom; each 0..20

  bool EnableHighlight() const { return enableHighlight_; }
  void SetEnableHighlight(bool on);  // off also zeroes HighlightSize
  int HighlightSize() const { return highlightH_; }
  void SetHighlightSize(int pixels);  // at least 0
  bool EnableShadow() const { return enableShadow_; }
  void SetEnableShadow(bool on);  // off also zeroes ShadowSize
  int ShadowSize() const { return shadowH_; }
  void SetShadowSize(int pixels);  // at least 0

  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c);
  Color HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(Color c);
  Color ShadowColor() const { return shadowColor_; }
  void SetShadowColor(Color c);
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c);

  bool EnableInnerShadow() const { return enableInnerShadow_; }
  void SetEnableInnerShadow(bool on);
  float InnerShadowSize() const { return innerShadowH_; }
  void SetInnerShadowSize(float pixels);  // at least 0
  float InnerShadowChoke() const { return innerShadowChoke_; }
  void SetInnerShadowChoke(float share);  // 0..1
  Color InnerShadowColor() const { return innerShadowColor_; }
  void SetInnerShadowColor(Color c);

  bool EnableGradient() const { return enableGradient_; }
  void SetEnableGradient(bool on);
  GradientDir Direction() const { return gradientDir_; }
  void SetDirection(GradientDir dir);
  float GradientPosition() const { return gradientPos_; }
  void SetGradientPosition(float position);  // -1..1
  float GradientScale() const { return gradientScale_; }
  void SetGradientScale(float scale);  // at least 0.02
  Color GradientFrom() const { return gradientFrom_; }
  void SetGradientFrom(Color c);
  Color GradientTo() const { return gradientTo_; }
  void SetGradientTo(Color c);

  bool EnablePattern() const { return enablePattern_; }
  void SetEnablePattern(bool on);
  Vec2 PatternTiling() const { return patternTiling_; }
  void SetPatternTiling(Vec2 tiling);
  Vec2 PatternOffset() const { return patternOffset_; }
  void SetPatternOffset(Vec2 offset);
  bool PatternOnFillOnly() const { return patternOnFillOnly_; }
  void SetPatternOnFillOnly(bool on);
  float PatternRotation() const { return patternRotation_; }
  void SetPatternRotation(float degrees);  // -90..90
  bool EnableScrollX() const { return enableScrollX_; }
  void SetEnableScrollX(bool on);
  bool EnableScrollY() const { return enableScrollY_; }
  void SetEnableScrollY(bool on);
  bool SplitScrollSpeed() const { return splitScrollSpeed_; }
  void SetSplitScrollSpeed(bool on);  // on: ScrollSpeedXY per axis, off: ScrollSpeed on both
  float ScrollSpeed() const { return scrollSpeed_; }
  void SetScrollSpeed(float speed);
  Vec2 ScrollSpeedXY() const { return scrollSpeedXY_; }
  void SetScrollSpeedXY(Vec2 speed);
  bool PerAxisTiling() const { return perAxisTiling_; }
  void SetPerAxisTiling(bool on);  // off: the pattern tiles by PatternTiling.x on both axes

  bool EnableDistort() const { return enableDistort_; }
  void SetEnableDistort(bool on);
  const std::string& DistortTexture() const { return distortTex_; }
  void SetDistortTexture(std::string sprite);  // empty: none
  Vec2 DistortTiling() const { return distortTiling_; }
  void SetDistortTiling(Vec2 tiling);
  Vec2 DistortOffset() const { return distortOffset_; }
  void SetDistortOffset(Vec2 offset);
  float DistortStrength() const { return distortStrength_; }
  void SetDistortStrength(float strength);  // 0..1
  bool DistortScrollX() const { return distortScrollX_; }
  void SetDistortScrollX(bool on);
  bool DistortScrollY() const { return distortScrollY_; }
  void SetDistortScrollY(bool on);
  bool SplitDistortSpeed() const { return splitDistortSpeed_; }
  void SetSplitDistortSpeed(bool on);
  float DistortScrollSpeed() const { return distortScrollSpeed_; }
  void SetDistortScrollSpeed(float speed);
  Vec2 DistortScrollXY() const { return distortScrollXY_; }
  void SetDistortScrollXY(Vec2 speed);

  bool EnableCornerOffset() const { return enableCornerOffset_; }
  void SetEnableCornerOffset(bool on);
  Vec4 CornerOffset() const { return cornerOffset_; }
  void SetCornerOffset(Vec4 pixels);  // per corner, in the order of the radii

  // The component's own material: made when it wakes, else a copy of the image's
  // material made now, filled with every uniform.
  Material& GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material);
  // Pushes every uniform into the rendering material again.
  void Refresh();

  static Vec4 Clamp4(Vec4 v, float lo, float hi);

  void DrawGraphic(UiDrawContext& context) const override;

 protected:
  void Awake() override;
  void LateUpdate() override;  // advances the scroll clock while something scrolls

 private:
  // Where a setter pushes to: the rendering material, or the component's own one
  // (made on first use). With the automatic material they are the same.
  enum class Push { Rendering, Own };
  void Changed(Push target);
  void Sync();
  void PushRectSize(Material* material) const;
  void PushAll(Material* material) const;
  bool Scrolls() const;

  bool use4WayCornerRadius_ = false;
  float radiusUniform_ = 20;
  Vec4 radius4_{20, 20, 20, 20};
  bool enableOutline_ = true;
  bool use4WayOutline_ = false;
  float outlineUniform_ = 6;
  Vec4 outline4_{6, 6, 6, 6};
  bool enableHighlight_ = true;
  int highlightH_ = 8;
  bool enableShadow_ = true;
  int shadowH_ = 16;
  Color fillColor_{0.95f, 0.95f, 0.95f, 1};
  Color highlightColor_{1, 1, 1, 1};
  Color shadowColor_{0.8f, 0.8f, 0.8f, 1};
  Color outlineColor_{0, 0, 0, 1};
  bool enableInnerShadow_ = false;
  float innerShadowH_ = 12;
  float innerShadowChoke_ = 0;
  Color innerShadowColor_{0, 0, 0, 0.6f};
  bool enableGradient_ = false;
  GradientDir gradientDir_ = GradientDir::Vertical;
  float gradientPos_ = 0;
  float gradientScale_ = 1;
  Color gradientFrom_{0.8f, 0.8f, 0.8f, 1};
  Color gradientTo_{1, 1, 1, 1};
  bool enablePattern_ = false;
  Vec2 patternTiling_{1, 1};
  Vec2 patternOffset_{0, 0};
  bool patternOnFillOnly_ = false;
  float patternRotation_ = 0;
  bool enableScrollX_ = false;
  bool enableScrollY_ = false;
  bool splitScrollSpeed_ = false;
  float scrollSpeed_ = 0.1f;
  Vec2 scrollSpeedXY_{0.1f, 0.1f};
  bool perAxisTiling_ = false;
  bool enableDistort_ = false;
  std::string distortTex_;
  Vec2 distortTiling_{1, 1};
  Vec2 distortOffset_{0, 0};
  float distortStrength_ = 0.1f;
  bool distortScrollX_ = false;
  bool distortScrollY_ = false;
  bool splitDistortSpeed_ = false;
  float distortScrollSpeed_ = 0.1f;
  Vec2 distortScrollXY_{0.1f, 0.1f};
  bool enableCornerOffset_ = false;
  Vec4 cornerOffset_{0, 0, 0, 0};

  Transient<std::shared_ptr<Material>> runtimeMat_;
  Transient<float> scrollTime_;
  mutable Vec2 pushedRectSize_{-1, -1};
  SpriteRef spriteRef_;
  SpriteRef distortRef_;
};

}  // namespace pg
