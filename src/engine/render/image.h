#pragma once
// A CPU bitmap: RGBA8 (premultiplied alpha) or single-channel coverage, rows top
// to bottom. Atlases fill these; the GL backend uploads them.
#include <cstdint>
#include <string>
#include <vector>

namespace pg {

struct Image {
  int width = 0, height = 0, channels = 4;
  std::vector<uint8_t> pixels;  // width * height * channels
  uint8_t* row(int y) {
    return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width * channels);
  }
  const uint8_t* row(int y) const {
    return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width * channels);
  }
  static Image Blank(int width, int height, int channels);
};

// Writes straight-alpha RGBA rows (top to bottom) as a PNG; false with *error set on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error);

}  // namespace pg
