#pragma once
// Font: one TrueType face opened through SDL2_ttf at a fixed raster size, with a
// glyph atlas (one coverage page) filled on demand. Bold text uses the face's
// emboldened style. CPU only; the render module uploads the page when it changes.
// DefaultFontPath() finds the game's font (Comfortaa Bold from the Debian package
// fonts-comfortaa) at run time.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/font_metrics.h"
#include "engine/render/image.h"

namespace pg {

struct GlyphInfo {
  bool valid = false;                    // false: nothing to draw (space, or the atlas is full)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, v0 at the top
  float left = 0, top = 0;               // quad offset from the pen: right, and up from the baseline
  float width = 0, height = 0;
  float advance = 0;
};

class Font final : public FontMetrics {
 public:
  // nullptr with *error set when the file cannot be opened.
  static std::unique_ptr<Font> Open(const std::string& path, int pixelSize, std::string* error);
  // Path of Comfortaa Bold; empty with *error naming the package when it is missing.
  static std::string DefaultFontPath(std::string* error);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float pixelSize() const override { return static_cast<float>(pixelSize_); }
  float ascent() const override { return ascent_; }
  float descent() const override { return descent_; }
  float lineSkip() const override { return lineSkip_; }
  float Advance(char32_t codepoint, bool bold) const override;

  // Rasterises the glyph into the atlas the first time it is asked for.
  const GlyphInfo& Glyph(char32_t codepoint, bool bold);
  const Image& atlas() const { return atlas_; }
  uint64_t generation() const { return generation_; }  // changes whenever the atlas does

 private:
  Font() = default;
  struct Faces;
  std::unique_ptr<Faces> faces_;
  int pixelSize_ = 0;
  float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
  Image atlas_;
  int penX_ = 0, penY_ = 0, rowHeight_ = 0;
  bool full_ = false;
  uint64_t generation_ = 0;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;
  mutable std::unordered_map<uint64_t, float> advances_;
};

}  // namespace pg
