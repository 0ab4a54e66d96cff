#pragma once
// TextRenderer: rich text (see rich_text.h) drawn at its object, sized in pixels of
// the reference design (fontSize 100 is one world unit high at 100 pixels per unit).
// Layout is redone only when the text or its settings change.
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/rich_text.h"

namespace pg {

class SpriteAtlas;

// Width over height of each `<sprite name=…>` in a text, read from the atlas frames;
// unknown names (or no atlas) have none.
SpriteAspectFn AtlasSpriteAspect(const SpriteAtlas* atlas);

class TextRenderer : public ComponentOf<TextRenderer, Renderer> {
 public:
  std::string text;
  float fontSize = 36;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float wrapWidth = 0;    // world units; 0: no wrapping
  float lineSpacing = 0;  // pixels
  bool richText = true;

  // Layout in pixels with the given font (what Draw uses); for measuring.
  const TextLayout& Layout(const FontMetrics& font, const SpriteAtlas* atlas, float pixelsPerUnit) const;

  void Draw(RenderContext& context) const override;

 private:
  // What the layout depends on besides the text; checked every draw, so the text
  // itself is compared in place rather than copied into a key.
  struct Settings {
    float fontSize, wrapWidth, lineSpacing;
    Color color;
    TextAlign align;
    TextVerticalAlign verticalAlign;
    bool richText;
    const FontMetrics* font;
    uint64_t atlasGeneration;
    bool operator==(const Settings&) const = default;
  };
  mutable Settings settings_{};
  mutable std::string layoutText_;
  mutable TextLayout layout_;
  mutable bool hasLayout_ = false;
};

}  // namespace pg
