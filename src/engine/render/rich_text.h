#pragma once
// Rich text: tags <color=NAME|#rrggbb|#rrggbbaa>, <size=N|N%|+N|-N>, <sup>, <b>
// (each closed by its </...>), <sprite name=NAME> (an inline sprite one line high)
// and line breaks ("\n" or <br>). A tag that is not one of these, or is malformed,
// is shown as text. Parsing and layout are pure and need no GL.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/font_metrics.h"

namespace pg {

struct RichElement {
  enum class Kind { Glyph, Sprite, LineBreak };
  Kind kind = Kind::Glyph;
  char32_t codepoint = 0;
  std::string sprite;          // Sprite: the name as written
  std::optional<Color> color;  // from the innermost <color>; none: the text's colour
  float size = 0;              // pixels
  bool bold = false;
  bool superscript = false;
};

// Named colours of <color=...>; nullopt for an unknown name or malformed hex.
std::optional<Color> ParseRichColor(std::string_view value);

std::vector<RichElement> ParseRichText(std::string_view text, float baseSize);

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
  float size = 36;  // pixels
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float wrapWidth = 0;    // pixels; 0: lines break only where the text says
  float lineSpacing = 0;  // extra pixels between lines
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  bool bold = false;
  float x = 0, baseline = 0;  // pen position, pixels, y up from the anchor
  float scale = 1;            // run size over the font's own size
  Color color;
};

struct PlacedSprite {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left and size, pixels
  Color color;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedSprite> sprites;
  float width = 0, height = 0;  // of the whole block
  int lineCount = 0;
};

// Width over height of a named sprite; nullopt when there is no such sprite (it
// then takes no room and is not drawn).
using SpriteAspectFn = std::function<std::optional<float>(std::string_view)>;

TextLayout LayoutRichText(const std::vector<RichElement>& elements, const FontMetrics& font,
                          const SpriteAspectFn& spriteAspect, const TextLayoutOptions& options);

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace pg
