#pragma once
// UiText: rich text (rich_text.h) laid out inside its rect, fontSize in canvas
// units. With wrap the lines break at the rect's width. Its preferred size is the
// laid-out text's, so a content size fitter can shrink-wrap a label. Layout of the
// glyphs is redone only when the text, its settings or the rect's width change.
#include <string>

#include "engine/render/rich_text.h"
#include "engine/ui/graphic.h"

namespace pg {

class UiText : public ComponentOf<UiText, Graphic> {
 public:
  UiText() { raycastTarget = false; }  // labels let presses through to their button

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  float lineSpacing = 0;

  void DrawGraphic(UiDrawContext& context) const override;
  std::optional<Vec2> PreferredSize(const UiLayoutContext& context) const override;

 private:
  const TextLayout& Layout(const FontMetrics& font, const SpriteAtlas* atlas, float wrapWidth) const;
  std::string text_;
  float fontSize_ = 36;
  bool wrap_ = false;
  struct Key {
    const FontMetrics* font = nullptr;
    uint64_t atlasGeneration = 0;
    float wrapWidth = -1, fontSize = 0, lineSpacing = 0;
    Color color;
    TextAlign align{};
    TextVerticalAlign verticalAlign{};
    bool operator==(const Key&) const = default;
  };
  mutable Key key_;
  mutable std::string laidOutText_;
  mutable TextLayout layout_;
  mutable bool hasLayout_ = false;
};

}  // namespace pg
