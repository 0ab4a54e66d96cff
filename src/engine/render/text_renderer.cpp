/*
 * Lays out text in design pixels and draws it as glyph and sprite quads. Draw asks Layout for the
 * placed elements, which come from a cache unless the text or a setting differs, then scales them
 * to world units through the transform. Inline sprites go through the atlas twice: for their
 * aspect during layout, and for their frame when drawn.
 */
#include "engine/render/text_renderer.h"

#include "engine/object/game_object.h"

namespace pg {

// The returned function keeps the raw atlas pointer, so the atlas must outlive it. A frame without
// height counts as square.
SpriteAspectFn AtlasSpriteAspect(const SpriteAtlas* atlas) {
  return [atlas](std::string_view name) -> std::optional<float> {
    const int id = atlas ? atlas->Find(name) : -1;
    if (id < 0) return std::nullopt;
    const Vec2 s = atlas->frame(id).size;
    return s.y > 0 ? s.x / s.y : 1.0f;
  };
}

// The reference points at the cached member: a later call that lays out again changes what it
// refers to.
const TextLayout& TextRenderer::Layout(const FontMetrics& font, const SpriteAtlas* atlas,
                                       float pixelsPerUnit) const {
  // The atlas generation is part of the key because rebuilt pages may change sprite sizes; the
  // font is compared by address.
  const Settings settings{fontSize, wrapWidth, lineSpacing,
                          color,    align,     verticalAlign,
                          richText, &font,     atlas ? atlas->generation() : 0};
  if (hasLayout_ && settings == settings_ && text == layoutText_) return layout_;
  std::vector<RichElement> elements;
  if (richText) {
    elements = ParseRichText(text, fontSize);
  } else {
    for (char32_t cp : DecodeUtf8(text)) {
      RichElement e;
      e.kind = cp == U'\n' ? RichElement::Kind::LineBreak : RichElement::Kind::Glyph;
      e.codepoint = cp;
      e.size = fontSize;
      elements.push_back(e);
    }
  }
  const SpriteAspectFn aspect = AtlasSpriteAspect(atlas);
  TextLayoutOptions options;
  options.size = fontSize;
  options.color = color;
  options.align = align;
  options.verticalAlign = verticalAlign;
  // The layout works in pixels: a wrapWidth of 3 at 100 pixels per unit wraps at 300.
  options.wrapWidth = wrapWidth * pixelsPerUnit;
  options.lineSpacing = lineSpacing;
  layout_ = LayoutRichText(elements, font, aspect, options);
  settings_ = settings;
  layoutText_ = text;
  hasLayout_ = true;
  return layout_;
}

void TextRenderer::Draw(RenderContext& context) const {
  if (!context.font || text.empty()) return;
  const TextLayout& layout = Layout(*context.font, context.atlas, context.pixelsPerUnit);
  Begin(context);
  const Transform& t = transform();
  float unit = 1.0f / context.pixelsPerUnit;
  auto corner = [&](float x, float y) {
    Vec3 p = t.TransformPoint({x * unit, y * unit, 0});
    return Vec2{p.x, p.y};
  };
  for (const PlacedGlyph& g : layout.glyphs) {
    const GlyphInfo& info = context.font->Glyph(g.codepoint, g.bold);
    // A skipped glyph leaves its place empty, since positions are already fixed by the layout.
    if (!info.valid) continue;
    // With g.x 10, left 2, width 20 and scale 0.5, the box runs from 11 to 21. Vertically, top is
    // measured up from the baseline and height down from there.
    float x0 = g.x + info.left * g.scale, x1 = x0 + info.width * g.scale;
    float y1 = g.baseline + info.top * g.scale, y0 = y1 - info.height * g.scale;
    Vec2 c[4] = {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
    context.list->AddGlyph(c, info.u0, info.v0, info.u1, info.v1,
                           g.color.WithAlpha(g.color.a * context.alpha));
  }
  for (const PlacedSprite& s : layout.sprites) {
    int id = context.atlas->Find(s.name);
    if (id < 0) continue;
    Vec2 c[4] = {corner(s.x, s.y), corner(s.x + s.width, s.y), corner(s.x + s.width, s.y + s.height),
                 corner(s.x, s.y + s.height)};
    context.list->AddQuad(c, context.atlas->frame(id), s.color.WithAlpha(s.color.a * context.alpha));
  }
}

}  // namespace pg
