/*
 * Turns rich text into placed glyphs and sprites and emits them as quads. Measuring and drawing
 * both go through Layout, which keeps one cached result, so a label measured and then drawn at the
 * same width is laid out once. The setters mark the rect layout dirty but leave the cached text
 * layout alone, because Layout compares its inputs on each call.
 */
#include "engine/ui/ui_text.h"

#include "engine/render/font.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/rect_transform.h"

namespace pg {

void UiText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  RectTransform::MarkLayoutDirty();  // a fitted label changes size
}

void UiText::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  RectTransform::MarkLayoutDirty();
}

void UiText::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  RectTransform::MarkLayoutDirty();
}

const TextLayout& UiText::Layout(const FontMetrics& font, const SpriteAtlas* atlas, float wrapWidth) const {
  const Key key{
      &font, atlas ? atlas->generation() : 0, wrapWidth, fontSize_, lineSpacing, color, align, verticalAlign};
  // Colour, alignment and line spacing are plain public fields with no setter to announce a
  // change, so this comparison is what notices one. The atlas generation is part of the key for
  // the same reason.
  if (hasLayout_ && key == key_ && text_ == laidOutText_) return layout_;
  const SpriteAspectFn aspect = AtlasSpriteAspect(atlas);
  TextLayoutOptions options;
  options.size = fontSize_;
  options.color = color;
  options.align = align;
  options.verticalAlign = verticalAlign;
  options.wrapWidth = wrapWidth;
  options.lineSpacing = lineSpacing;
  layout_ = LayoutRichText(ParseRichText(text_, fontSize_), font, aspect, options);
  key_ = key;
  laidOutText_ = text_;
  hasLayout_ = true;
  return layout_;
}

std::optional<Vec2> UiText::PreferredSize(const UiLayoutContext& context) const {
  if (!context.font) return std::nullopt;
  const RectTransform* rt = rectTransform();
  // An unwrapped label passes 0, so resizing its rect does not invalidate the cached layout.
  const float wrapWidth = wrap_ && rt ? rt->rect().size.x : 0;
  const TextLayout& layout = Layout(*context.font, context.atlas, wrapWidth);
  return Vec2{layout.width, layout.height};
}

void UiText::DrawGraphic(UiDrawContext& context) const {
  Font* font = context.render->font;
  const RectTransform* rt = rectTransform();
  if (!font || !rt || text_.empty()) return;
  const Rect r = rt->rect();
  const TextLayout& layout = Layout(*font, context.render->atlas, wrap_ ? r.size.x : 0);
  // The layout is placed around an anchor: the rect's edge or centre its alignment names.
  const float ax = align == TextAlign::Left ? r.min.x : align == TextAlign::Right ? r.max().x : r.center().x;
  // Y grows upward here, so Top is the rect's largest y.
  const float ay = verticalAlign == TextVerticalAlign::Top      ? r.max().y
                   : verticalAlign == TextVerticalAlign::Bottom ? r.min.y
                                                                : r.center().y;
  for (const PlacedGlyph& g : layout.glyphs) {
    const GlyphInfo& info = font->Glyph(g.codepoint, g.bold);
    if (!info.valid) continue;
    const float x0 = ax + g.x + info.left * g.scale;
    // The quad is given by its lower left corner, hence the height taken off the top edge. With ay
    // 100, baseline -20, top 15, height 18 and scale 2, the top is 110 and the bottom 74.
    const float y1 = ay + g.baseline + info.top * g.scale;
    context.EmitGlyph({{x0, y1 - info.height * g.scale}, {info.width * g.scale, info.height * g.scale}},
                      info.u0, info.v0, info.u1, info.v1, g.color);
  }
  for (const PlacedSprite& s : layout.sprites) {
    const int id = context.render->atlas->Find(s.name);
    if (id < 0) continue;
    context.EmitQuad({{ax + s.x, ay + s.y}, {s.width, s.height}}, context.render->atlas->frame(id), s.color);
  }
}

}  // namespace pg
