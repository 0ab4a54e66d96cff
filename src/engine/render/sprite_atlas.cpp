/*
 * Rasterises SVG sprites and packs them into square RGBA pages. Adding a sprite fixes its id, the
 * index in frames_, and queues its pixels; Build then places the queue and fills in pages and
 * texture coordinates, so frames are ready to sample only after it. A later Build keeps earlier
 * placements and uses the room left on existing pages.
 */
#include "engine/render/sprite_atlas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"

namespace pg {

// Only A to Z change, so the bytes of other UTF-8 letters pass through whatever the locale.
std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {

// Rasterises SVG text at a scale; false when librsvg rejects it.
bool Rasterise(std::string_view svg, float scale, int maxPixels, Image* out, Vec2* authored,
               std::string* error) {
  GError* err = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) {
    *error = err ? err->message : "unreadable SVG";
    if (err) g_error_free(err);
    return false;
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    *error = "the SVG needs a width and height";
    g_object_unref(handle);
    return false;
  }
  *authored = {static_cast<float>(w), static_cast<float>(h)};
  double s = scale;
  double largest = std::max(w, h) * s;
  // Shrinks both sides by the same factor: 1024x256 at scale 2 with a limit of 512 comes out as
  // 512x128.
  if (largest > maxPixels) s *= maxPixels / largest;
  // Rounds up and keeps at least one pixel, since a very thin drawing could otherwise reach zero.
  int pw = std::max(1, static_cast<int>(std::ceil(w * s)));
  int ph = std::max(1, static_cast<int>(std::ceil(h * s)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(pw), static_cast<double>(ph)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    *error = err ? err->message : "cannot render the SVG";
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    return false;
  }
  // Cairo requires a flush before its pixels are read directly.
  cairo_surface_flush(surface);
  *out = Image::Blank(pw, ph, 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < ph; ++y) {
    // Rows are stepped by the stride, which may be larger than the width times four.
    const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    uint8_t* o = out->row(y);
    for (int x = 0; x < pw; ++x) {
      // ARGB32 is a native-endian word with alpha on top, so shifts give RGBA on any byte order:
      // 0x80402010 is stored as 40, 20, 10, 80. The colour stays premultiplied.
      uint32_t p = in[x];
      o[0] = static_cast<uint8_t>(p >> 16);
      o[1] = static_cast<uint8_t>(p >> 8);
      o[2] = static_cast<uint8_t>(p);
      o[3] = static_cast<uint8_t>(p >> 24);
      o += 4;
    }
  }
  cairo_surface_destroy(surface);
  return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : SpriteAtlas(Options{}) {}

SpriteAtlas::SpriteAtlas(Options options) : options_(options) {
  Image white = Image::Blank(8, 8, 4);
  std::fill(white.pixels.begin(), white.pixels.end(), 255);
  AddRaster("__white", std::move(white), {8, 8});
  // The frame list was empty until now, so the white sprite has id 0.
  white_ = 0;
}

bool SpriteAtlas::AddRaster(std::string_view name, Image raster, Vec2 authoredPixels) {
  std::string key = ToLowerAscii(name);
  if (byName_.count(key)) {
    log::Warning("sprite \"" + std::string(name) + "\" is defined twice; the first one is kept");
    return false;
  }
  SpriteFrame f;
  f.name = std::string(name);
  f.pixelSize = authoredPixels;
  // World size comes from the authored size, not the raster, so rasterScale changes sharpness
  // without resizing the sprite.
  f.size = authoredPixels / options_.pixelsPerUnit;
  frames_.push_back(f);
  int id = static_cast<int>(frames_.size()) - 1;
  byName_[key] = id;
  pending_.push_back({id, std::move(raster)});
  return true;
}

bool SpriteAtlas::AddSvg(std::string_view name, std::string_view svgText) {
  Image raster;
  Vec2 authored;
  std::string error;
  if (!Rasterise(svgText, options_.rasterScale, options_.maxSpritePixels, &raster, &authored, &error)) {
    log::Error("sprite \"" + std::string(name) + "\": " + error);
    return false;
  }
  return AddRaster(name, std::move(raster), authored);
}

bool SpriteAtlas::AddSvgFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("cannot read sprite file " + path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return AddSvg(std::filesystem::path(path).stem().string(), text.str());
}

int SpriteAtlas::AddFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> files;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception; it is logged below and the count is 0.
  for (auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && ToLowerAscii(entry.path().extension().string()) == ".svg")
      files.push_back(entry.path().string());
  if (ec) log::Error("cannot list sprite folder " + folder + ": " + ec.message());
  // Directory order is unspecified. Sorting keeps ids, and the choice among duplicate names, the
  // same from run to run.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (auto& f : files) added += AddSvgFile(f) ? 1 : 0;
  return added;
}

void SpriteAtlas::Build() {
  // With nothing queued the generation stays put, so cached lookups remain valid.
  if (pending_.empty()) return;
  // Tallest first packs shelves tightly.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const Pending& a, const Pending& b) { return a.raster.height > b.raster.height; });
  const int size = options_.pageSize, pad = options_.padding;
  for (auto& p : pending_) {
    // Capped at the page size; a raster that is too large is cropped when copied below.
    int w = std::min(p.raster.width + 2 * pad, size), h = std::min(p.raster.height + 2 * pad, size);
    int page = -1, px = 0, py = 0;
    // Takes the first shelf with enough height and width left, else opens a shelf on the first
    // page with room beneath. With padding 2, a 60x60 sprite opens a 64 high shelf and a 60x40 one
    // then sits beside it at x 64.
    for (size_t pi = 0; pi < shelves_.size() && page < 0; ++pi) {
      auto& shelves = shelves_[pi];
      for (auto& s : shelves)
        if (h <= s.height && s.x + w <= size) {
          page = static_cast<int>(pi), px = s.x, py = s.y;
          s.x += w;
          break;
        }
      if (page < 0) {
        int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + h <= size) {
          shelves.push_back({top, h, w});
          page = static_cast<int>(pi), px = 0, py = top;
        }
      }
    }
    if (page < 0) {
      pages_.push_back(Image::Blank(size, size, 4));
      // The sprite takes the shelf's left end, so the next free x is already w.
      shelves_.push_back({{0, h, w}});
      page = static_cast<int>(pages_.size()) - 1;
    }
    Image& dst = pages_[static_cast<size_t>(page)];
    // Only the inner area is copied, leaving a blank border that keeps neighbours apart under
    // filtering.
    int rw = std::min(p.raster.width, size - 2 * pad), rh = std::min(p.raster.height, size - 2 * pad);
    for (int y = 0; y < rh; ++y)
      std::copy_n(p.raster.row(y), rw * 4, dst.row(py + pad + y) + static_cast<ptrdiff_t>(px + pad) * 4);
    // The queue was reordered by height, so the stored id, not the loop position, finds the frame.
    SpriteFrame& f = frames_[static_cast<size_t>(p.frame)];
    f.page = page;
    float inv = 1.0f / static_cast<float>(size);
    if (p.frame == white_) {  // sample the middle only, so edges never bleed in
      f.u0 = static_cast<float>(px + pad + 2) * inv, f.v0 = static_cast<float>(py + pad + 2) * inv;
      f.u1 = static_cast<float>(px + pad + rw - 2) * inv, f.v1 = static_cast<float>(py + pad + rh - 2) * inv;
    } else {
      f.u0 = static_cast<float>(px + pad) * inv, f.v0 = static_cast<float>(py + pad) * inv;
      f.u1 = static_cast<float>(px + pad + rw) * inv, f.v1 = static_cast<float>(py + pad + rh) * inv;
    }
  }
  pending_.clear();
  // Tells SpriteRef to repeat its lookups.
  ++generation_;
}

// Lowercases the name just as AddRaster does for its keys, so case does not matter.
int SpriteAtlas::Find(std::string_view name) const {
  auto it = byName_.find(ToLowerAscii(name));
  return it == byName_.end() ? -1 : it->second;
}

}  // namespace pg
