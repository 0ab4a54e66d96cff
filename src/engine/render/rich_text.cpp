/*
 * Turns tagged text into placed glyphs and sprites in two stages. ParseRichText flattens the tags
 * into elements that carry their own style, so layout needs no tag state. LayoutRichText first
 * breaks the elements into lines, then positions them once the total height is known. Lines refer
 * to elements by index, and y runs upward, so baselines start below zero and are then shifted to
 * the anchor.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>

#include "engine/render/sprite_atlas.h"

namespace pg {
namespace {

// The length check keeps a lone quote from counting as both the opening and the closing one;
// mismatched quotes stay in the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseFloat(std::string_view s, float* out) {
  if (s.empty()) return false;
  // from_chars takes a leading minus but not a plus.
  if (s.front() == '+') s.remove_prefix(1);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  // The whole text must be consumed, so "12abc" is refused rather than read as 12.
  return ec == std::errc() && end == s.data() + s.size();
}

// The size a <size=...> value sets, from the current and the text's base size.
std::optional<float> ParseSize(std::string_view v, float current, float base) {
  v = Unquote(v);
  float n = 0;
  if (v.empty()) return std::nullopt;
  if (v.back() == '%') {
    if (!ParseFloat(v.substr(0, v.size() - 1), &n) || n < 0) return std::nullopt;
    // Percentages refer to the base size, not the enclosing one: with a base of 40, 200% gives 80
    // even inside a 50% tag.
    return base * n / 100.0f;
  }
  if (v.front() == '+' || v.front() == '-') {
    if (!ParseFloat(v, &n)) return std::nullopt;
    // Signed values change the current size and stop at zero: -50 at size 36 gives 0.
    return std::max(0.0f, current + n);
  }
  // The suffix works on absolute sizes only; "+4px" enters the branch above and fails to parse
  // there.
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  if (!ParseFloat(v, &n) || n < 0) return std::nullopt;
  return n;
}

// The name of <sprite name=X>, <sprite name="X"> or <sprite=X>.
std::optional<std::string> SpriteName(std::string_view tag) {
  if (tag.starts_with("sprite=")) {
    auto v = Unquote(tag.substr(7));
    if (!v.empty()) return std::string(v);
    return std::nullopt;
  }
  if (!tag.starts_with("sprite ")) return std::nullopt;
  std::string_view rest = tag.substr(7);
  size_t at = rest.find("name=");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view v = rest.substr(at + 5);
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    // A quoted name may hold spaces and ends at the same kind of quote; an unquoted one ends at
    // the first space.
    size_t close = v.find(v.front(), 1);
    if (close == std::string_view::npos) return std::nullopt;
    v = v.substr(1, close - 1);
  } else {
    v = v.substr(0, v.find(' '));
  }
  if (v.empty()) return std::nullopt;
  return std::string(v);
}

}  // namespace

std::optional<Color> ParseRichColor(std::string_view value) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') {
    std::string_view hex = value.substr(1);
    int d[8];
    // Stops at eight digits to stay inside d; longer values are refused by the switch on length.
    for (size_t i = 0; i < hex.size() && i < 8; ++i)
      if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    // Three- and four-digit forms pass the same digit twice: #f80 becomes ff, 88, 00, which is 1,
    // 0.533, 0.
    auto byte = [](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
    switch (hex.size()) {
      case 3:
        return Color{byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), 1};
      case 4:
        return Color{byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), byte(d[3], d[3])};
      case 6:
        return Color{byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), 1};
      case 8:
        return Color{byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), byte(d[6], d[7])};
      default:
        return std::nullopt;
    }
  }
  struct Named {
    const char* name;
    uint32_t rgb;
  };
  static const Named kNames[] = {
      {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
      {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
      {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
      {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
      {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
      {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
  };
  std::string lower = ToLowerAscii(value);
  for (auto& n : kNames)
    if (lower == n.name)
      return Color{static_cast<float>((n.rgb >> 16) & 255) / 255.0f,
                   static_cast<float>((n.rgb >> 8) & 255) / 255.0f, static_cast<float>(n.rgb & 255) / 255.0f,
                   1};
  return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // Number of continuation bytes the lead byte announces, or -1 when it cannot start a sequence,
    // as with a stray continuation byte.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is replaced byte by byte: a final E2 82 gives two
    // U+FFFD.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte. E2 82 AC starts as 2, becomes 0x82, then
    // 0x20AC.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((n >> 6) != 2) ok = false;
      cp = (cp << 6) | (n & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad continuation byte only the lead is skipped, so a valid character right behind it
    // is still decoded.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

std::vector<RichElement> ParseRichText(std::string_view text, float baseSize) {
  std::vector<RichElement> out;
  std::vector<Color> colors;
  // The base size stays at the bottom of the stack, since a closing tag pops only above it;
  // sizes.back() is therefore valid throughout.
  std::vector<float> sizes{baseSize};
  // Counters rather than flags, so nested tags need as many closing ones. Surplus closing tags are
  // ignored.
  int bold = 0, sup = 0;
  auto style = [&](RichElement e) {
    if (!colors.empty()) e.color = colors.back();
    e.size = sizes.back();
    e.bold = bold > 0;
    e.superscript = sup > 0;
    return e;
  };
  auto literal = [&](std::string_view s) {
    for (char32_t cp : DecodeUtf8(s)) {
      RichElement e;
      e.kind = cp == U'\n' ? RichElement::Kind::LineBreak : RichElement::Kind::Glyph;
      e.codepoint = cp;
      // Dropping the carriage return makes "\r\n" a single line break.
      if (cp != U'\r') out.push_back(style(e));
    }
  };
  size_t i = 0, runStart = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t close = text.find('>', i + 1);
    // Without a closing bracket no further tag can follow, so the rest is emitted as literal text
    // after the loop.
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    // Work out what the tag does before anything changes, so the text before it
    // keeps the style it was written in.
    std::function<void()> apply;
    if (tag == "b")
      apply = [&] { ++bold; };
    else if (tag == "/b")
      apply = [&] { bold = std::max(0, bold - 1); };
    else if (tag == "sup")
      apply = [&] { ++sup; };
    else if (tag == "/sup")
      apply = [&] { sup = std::max(0, sup - 1); };
    else if (tag == "/color")
      apply = [&] {
        if (!colors.empty()) colors.pop_back();
      };
    else if (tag == "/size")
      apply = [&] {
        if (sizes.size() > 1) sizes.pop_back();
      };
    else if (tag == "br" || tag == "br/") {
      apply = [&] {
        RichElement e;
        e.kind = RichElement::Kind::LineBreak;
        out.push_back(style(e));
      };
    } else if (tag.starts_with("color=")) {
      // The colour is captured by value because apply runs after this if statement, and c with it,
      // has ended. The size and sprite name below follow the same rule.
      if (auto c = ParseRichColor(tag.substr(6))) apply = [&, c] { colors.push_back(*c); };
    } else if (tag.starts_with("size=")) {
      if (auto sz = ParseSize(tag.substr(5), sizes.back(), baseSize))
        apply = [&, sz] { sizes.push_back(*sz); };
    } else if (auto name = SpriteName(tag)) {
      apply = [&, name] {
        RichElement e;
        e.kind = RichElement::Kind::Sprite;
        e.sprite = *name;
        out.push_back(style(e));
      };
    }
    if (!apply) {  // shown as written; a later '<' may still open a real tag
      ++i;
      continue;
    }
    // Pending text must go out before apply, which may change the style or append an element that
    // belongs behind that text.
    literal(text.substr(runStart, i - runStart));
    apply();
    runStart = close + 1;
    i = close + 1;
  }
  literal(text.substr(runStart));
  return out;
}

namespace {

// One placed element of a line; x counts from the line's left edge, before alignment.
struct Item {
  size_t element;
  float x, advance;
  bool space;
};

// ascent lies above the baseline and descent is zero or negative below it, so the one grows by max
// and the other by min.
struct Line {
  std::vector<Item> items;
  float width = 0, ascent = 0, descent = 0, gap = 0;
};

}  // namespace

TextLayout LayoutRichText(const std::vector<RichElement>& elements, const FontMetrics& font,
                          const SpriteAspectFn& spriteAspect, const TextLayoutOptions& options) {
  constexpr float kSupScale = 0.6f, kSupRaise = 0.45f;
  const float px = font.pixelSize() > 0 ? font.pixelSize() : 1;
  std::vector<Line> lines(1);
  // Remembers each aspect by element index, so the placing pass need not call spriteAspect again.
  std::vector<float> spriteAspects(elements.size(), 0);
  // Widens a line's metrics to hold a run of this size and never shrinks them. The gap is what
  // lineSkip adds beyond the glyph box: ascent 30, descent -10 and lineSkip 44 leave 4.
  auto fitMetrics = [&](Line& line, float size) {
    float s = size / px;
    line.ascent = std::max(line.ascent, font.ascent() * s);
    line.descent = std::min(line.descent, font.descent() * s);
    line.gap = std::max(line.gap, (font.lineSkip() - (font.ascent() - font.descent())) * s);
  };
  auto relayout = [](Line& line) {
    float x = 0;
    for (auto& it : line.items) it.x = x, x += it.advance;
    line.width = x;
  };
  // Gives the first line a height even when there are no elements.
  fitMetrics(lines.back(), options.size);
  for (size_t i = 0; i < elements.size(); ++i) {
    const RichElement& e = elements[i];
    if (e.kind == RichElement::Kind::LineBreak) {
      // A break sizes both the line it ends and the one it opens, so blank lines keep their
      // height.
      fitMetrics(lines.back(), e.size);
      lines.emplace_back();
      fitMetrics(lines.back(), e.size);
      continue;
    }
    float s = e.size / px;
    float advance = 0;
    if (e.kind == RichElement::Kind::Glyph) {
      advance = font.Advance(e.codepoint, e.bold) * s * (e.superscript ? kSupScale : 1.0f);
    } else {
      auto aspect = spriteAspect ? spriteAspect(e.sprite) : std::nullopt;
      if (!aspect) continue;
      spriteAspects[i] = *aspect;
      advance = (font.ascent() - font.descent()) * s * *aspect;
    }
    bool space = e.kind == RichElement::Kind::Glyph && (e.codepoint == U' ' || e.codepoint == U'\t');
    Line* line = &lines.back();
    // Spaces never start a wrap and may run past the width. An empty line also takes its first
    // item however wide it is, which avoids producing blank lines.
    if (options.wrapWidth > 0 && !space && !line->items.empty() &&
        line->width + advance > options.wrapWidth) {
      // Breaks at the last space, which is dropped, and carries the partial word over. With
      // advances of 10 and a width of 45, "ab cd" overflows at d: the line keeps "ab" at width 20,
      // c moves to x 0 and d follows at x 10. Without a space, only the current element moves
      // down.
      auto lastSpace =
          std::find_if(line->items.rbegin(), line->items.rend(), [](const Item& it) { return it.space; });
      Line next;
      if (lastSpace != line->items.rend()) {
        auto cut = lastSpace.base();  // first item after the space
        next.items.assign(cut, line->items.end());
        line->items.erase(cut - 1, line->items.end());
      }
      relayout(*line);
      for (auto& it : next.items) fitMetrics(next, elements[it.element].size);
      fitMetrics(next, e.size);
      lines.push_back(std::move(next));
      // push_back may reallocate lines, so the old pointer cannot be used any more.
      line = &lines.back();
      relayout(*line);
    }
    fitMetrics(*line, e.size);
    line->items.push_back({i, line->width, advance, space});
    line->width += advance;
  }

  TextLayout out;
  out.lineCount = static_cast<int>(lines.size());
  float total = 0;
  std::vector<float> baselines;
  // Baselines are stacked downward from the top edge. Two lines with ascent 30, descent -10 and
  // gap 4 get -30 and -74, and the block is 84 high. The first line's gap is not used.
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k == 0)
      total = lines[0].ascent;
    else
      total += -lines[k - 1].descent + lines[k].gap + options.lineSpacing + lines[k].ascent;
    baselines.push_back(-total);
    out.width = std::max(out.width, lines[k].width);
  }
  total += -lines.back().descent;
  out.height = total;
  // Moves the block so that the anchor lies on its top edge, middle or bottom edge.
  float shift = options.verticalAlign == TextVerticalAlign::Top      ? 0
                : options.verticalAlign == TextVerticalAlign::Middle ? total * 0.5f
                                                                     : total;
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    float x0 = options.align == TextAlign::Left     ? 0
               : options.align == TextAlign::Center ? -line.width * 0.5f
                                                    : -line.width;
    float baseline = baselines[k] + shift;
    for (const Item& it : line.items) {
      const RichElement& e = elements[it.element];
      float s = e.size / px;
      if (e.kind == RichElement::Kind::Glyph) {
        // Spaces have done their work through the advance and need no glyph.
        if (it.space) continue;
        PlacedGlyph g;
        g.codepoint = e.codepoint;
        g.bold = e.bold;
        g.x = x0 + it.x;
        // The raise follows the full run size while the glyph itself shrinks: an ascent of 30
        // lifts it by 13.5.
        g.baseline = baseline + (e.superscript ? font.ascent() * s * kSupRaise : 0.0f);
        g.scale = s * (e.superscript ? kSupScale : 1.0f);
        // A colour tag replaces the text's colour, but the alphas multiply, so fading the text
        // also fades tagged runs.
        g.color = e.color ? e.color->WithAlpha(e.color->a * options.color.a) : options.color;
        out.glyphs.push_back(g);
      } else {
        PlacedSprite p;
        p.name = e.sprite;
        p.height = (font.ascent() - font.descent()) * s;
        p.width = p.height * spriteAspects[it.element];
        p.x = x0 + it.x;
        // The sprite's bottom sits on the descent line, so it spans the same height as the font's
        // glyph box.
        p.y = baseline + font.descent() * s;
        // Inline sprites ignore colour tags and take only the text's alpha.
        p.color = Color::White().WithAlpha(options.color.a);
        out.sprites.push_back(p);
      }
    }
  }
  return out;
}

}  // namespace pg
