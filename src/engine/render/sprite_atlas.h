#pragma once
// SpriteAtlas: every sprite of the game, rasterised from SVG text at load and packed
// into RGBA pages (premultiplied alpha). Sprites are looked up by name without
// regard to case ("coin" and "Coin" are one sprite). World size is the SVG's own
// size in pixels over pixelsPerUnit; the raster scale only sets sharpness.
// CPU only: usable without a GL context; the render module uploads the pages.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/image.h"

namespace pg {

struct SpriteFrame {
  std::string name;  // as authored (the file name without .svg)
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates, v0 at the top
  Vec2 size{1, 1};                       // world units
  Vec2 pixelSize{1, 1};                  // authored pixels
};

class SpriteAtlas {
 public:
  struct Options {
    float pixelsPerUnit = 100;
    float rasterScale = 1;       // raster pixels per authored pixel
    int maxSpritePixels = 1024;  // larger sprites are rasterised smaller
    int pageSize = 2048;
    int padding = 3;
  };

  SpriteAtlas();
  explicit SpriteAtlas(Options options);

  // Adds every *.svg of a folder, in name order. Unreadable files are logged and
  // skipped; returns the number added.
  int AddFolder(const std::string& folder);
  // Adds one sprite from SVG text; false (logged) when it does not parse or the name is taken.
  bool AddSvg(std::string_view name, std::string_view svgText);
  bool AddSvgFile(const std::string& path);
  // Packs everything added since the last call into pages.
  void Build();

  int Find(std::string_view name) const;  // -1 when missing
  const SpriteFrame& frame(int id) const { return frames_[static_cast<size_t>(id)]; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  int whiteFrame() const { return white_; }  // opaque white, for solid shapes
  const std::vector<Image>& pages() const { return pages_; }
  uint64_t generation() const { return generation_; }  // changes whenever pages change
  const Options& options() const { return options_; }

 private:
  struct Pending {
    int frame;
    Image raster;
  };
  bool AddRaster(std::string_view name, Image raster, Vec2 authoredPixels);
  Options options_;
  std::vector<SpriteFrame> frames_;
  std::unordered_map<std::string, int> byName_;
  std::vector<Pending> pending_;
  std::vector<Image> pages_;
  struct Shelf {
    int y, height, x;
  };
  std::vector<std::vector<Shelf>> shelves_;
  int white_ = -1;
  uint64_t generation_ = 0;
};

std::string ToLowerAscii(std::string_view s);

}  // namespace pg
