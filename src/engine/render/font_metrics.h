#pragma once
// What text layout needs to know of a font, in pixels at the font's own size
// (pixelSize()); layout scales them to each run's size. y points up: ascent is
// positive, descent negative.
namespace pg {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float pixelSize() const = 0;
  virtual float ascent() const = 0;
  virtual float descent() const = 0;
  virtual float lineSkip() const = 0;
  virtual float Advance(char32_t codepoint, bool bold) const = 0;
};

}  // namespace pg
