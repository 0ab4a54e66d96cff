/*
 * Finds a font file, opens it through SDL_ttf and turns glyphs into packed rectangles of a single
 * coverage atlas. Open() creates the faces and the blank atlas that the other methods work on.
 * Advance() measures and caches widths without drawing; Glyph() takes its advance from there, then
 * renders, trims to the inked box and copies the alpha into the next free place. Both caches are
 * keyed by codepoint and style.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/log/log.h"

namespace pg {
namespace {
constexpr int kAtlasSize = 2048;
constexpr int kPadding = 3;
// The low bit holds the style, so the two styles of a character get separate entries: 'A' (65)
// gives 130 regular and 131 bold.
uint64_t Key(char32_t c, bool bold) { return (static_cast<uint64_t>(c) << 1) | (bold ? 1u : 0u); }
}  // namespace

struct Font::Faces {
  TTF_Font* regular = nullptr;
  TTF_Font* bold = nullptr;
  // Fonts must be closed before the library shuts down. TTF_Quit balances the one TTF_Init in
  // Open(), also when Open() gives up after creating the faces.
  ~Faces() {
    if (regular) TTF_CloseFont(regular);
    if (bold) TTF_CloseFont(bold);
    TTF_Quit();
  }
  TTF_Font* of(bool b) const { return b ? bold : regular; }
};

// Tries each root in order, first by direct path, then by recursive search. The error_code
// overloads make a missing or unreadable folder a skipped root instead of an exception.
std::string Font::DefaultFontPath(std::string* error) {
  namespace fs = std::filesystem;
  const char* file = "Comfortaa-Bold.ttf";
  std::vector<fs::path> roots = {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts",
                                 "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) roots.emplace_back(fs::path(home) / ".local/share/fonts");
  for (auto& root : roots) {
    std::error_code ec;
    if (fs::is_regular_file(root / file, ec)) return (root / file).string();
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == file) return it->path().string();
  }
  if (error)
    *error = std::string("the game's font ") + file +
             " was not found under /usr/share/fonts; install the Debian package fonts-comfortaa "
             "(scripts/setup.sh does)";
  return {};
}

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize, std::string* error) {
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf init failed: ") + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->faces_ = std::make_unique<Faces>();
  font->faces_->regular = TTF_OpenFont(path.c_str(), pixelSize);
  // The file is opened twice because a style belongs to the handle: setting bold on a shared one
  // would change the regular glyphs too.
  font->faces_->bold = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font->faces_->regular || !font->faces_->bold) {
    if (error) *error = "cannot open font " + path + ": " + TTF_GetError();
    return nullptr;
  }
  TTF_SetFontStyle(font->faces_->bold, TTF_STYLE_BOLD);
  font->pixelSize_ = pixelSize;
  font->ascent_ = static_cast<float>(TTF_FontAscent(font->faces_->regular));
  font->descent_ = static_cast<float>(TTF_FontDescent(font->faces_->regular));
  font->lineSkip_ = static_cast<float>(TTF_FontLineSkip(font->faces_->regular));
  font->atlas_ = Image::Blank(kAtlasSize, kAtlasSize, 1);
  return font;
}

// Defined here because destroying the unique_ptr needs the complete Faces type, which the header
// only declares.
Font::~Font() = default;

float Font::Advance(char32_t codepoint, bool bold) const {
  uint64_t key = Key(codepoint, bold);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(faces_->of(bold), static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy,
                         &advance) != 0)
    advance = 0;
  // The emboldened style widens each glyph by a pixel or two.
  float a = static_cast<float>(advance) + (bold ? static_cast<float>(pixelSize_) / 32.0f : 0.0f);
  // A failed measurement is cached too, counted as 0 before the bold allowance. At pixelSize 64
  // that allowance is 2 pixels.
  advances_[key] = a;
  return a;
}

const GlyphInfo& Font::Glyph(char32_t codepoint, bool bold) {
  uint64_t key = Key(codepoint, bold);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // Inserted before rendering, so a glyph that fails or has no ink is remembered with its advance
  // and not tried again. References into an unordered_map survive rehashing, so the returned one
  // outlasts later insertions.
  GlyphInfo& g = glyphs_[key];
  g.advance = Advance(codepoint, bold);
  TTF_Font* face = faces_->of(bold);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(face, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance);
  SDL_Surface* s =
      TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
  if (!s) return g;
  // The conversion puts alpha in the top byte of each 32-bit pixel, where alphaAt reads it.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return g;
  SDL_LockSurface(argb);
  // Tight box of the inked pixels.
  int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
  auto alphaAt = [&](int x, int y) {
    return static_cast<uint8_t>(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                static_cast<ptrdiff_t>(y) * argb->pitch)[x] >>
                                24);
  };
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x)
      if (alphaAt(x, y))
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 >= x0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Glyphs fill rows from left to right. At penX_ 2010 a glyph 40 wide would need 2053 columns,
    // so the pen returns to 0 and moves down by the tallest glyph of the row plus padding.
    if (penX_ + w + kPadding > kAtlasSize) penX_ = 0, penY_ += rowHeight_ + kPadding, rowHeight_ = 0;
    if (penY_ + h + kPadding > kAtlasSize) {
      if (!full_) log::Error("glyph atlas is full; further glyphs are not drawn");
      full_ = true;
    } else {
      int ax = penX_ + kPadding, ay = penY_ + kPadding;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) atlas_.row(ay + y)[ax + x] = alphaAt(x0 + x, y0 + y);
      penX_ += w + kPadding;
      rowHeight_ = std::max(rowHeight_, h);
      float inv = 1.0f / kAtlasSize;
      g.valid = true;
      g.u0 = static_cast<float>(ax) * inv, g.v0 = static_cast<float>(ay) * inv;
      g.u1 = static_cast<float>(ax + w) * inv, g.v1 = static_cast<float>(ay + h) * inv;
      // The surface starts at the pen (or at minx when it reaches left of it) and
      // its top row is the ascent line.
      g.left = static_cast<float>(x0 + std::min(0, minx));
      g.top = ascent_ - static_cast<float>(y0);
      g.width = static_cast<float>(w), g.height = static_cast<float>(h);
      ++generation_;
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return g;
}

}  // namespace pg
