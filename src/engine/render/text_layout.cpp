#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int textOutlinePx(int px) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(px) / 14.0f)));
}

std::vector<std::string> wrapText(std::string_view text, float widthPx, int px, bool bold,
                                  TextMetrics& metrics) {
  std::vector<std::string> lines;
  std::string current;
  size_t at = 0;
  while (at < text.size()) {
    size_t space = text.find(' ', at);
    std::string_view word =
        text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
    at = space == std::string_view::npos ? text.size() : space + 1;
    if (word.empty()) continue;
    std::string tried = current.empty() ? std::string(word) : current + ' ' + std::string(word);
    if (!current.empty() && metrics.lineWidth(tried, px, bold) > widthPx) {
      lines.push_back(std::move(current));
      current = std::string(word);
    } else {
      current = std::move(tried);
    }
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

namespace {

TextLayout layoutAt(const DrawCommand& c, int px, float wrapPx, TextMetrics& metrics) {
  TextLayout out;
  out.px = px;
  const float outline = c.outline ? 2.0f * static_cast<float>(textOutlinePx(px)) : 0.0f;
  if (wrapPx > 0) {
    const float widest = wrapPx - outline;
    out.lines = wrapText(c.text, widest, px, c.bold, metrics);
    // Lines of even length read better than a full one and a word left over: the narrowest
    // width that keeps the number of lines.
    if (out.lines.size() > 1) {
      float fits = widest, fails = 0;
      for (int step = 0; step < 8; ++step) {
        const float mid = (fits + fails) / 2;
        (wrapText(c.text, mid, px, c.bold, metrics).size() == out.lines.size() ? fits : fails) = mid;
      }
      out.lines = wrapText(c.text, fits, px, c.bold, metrics);
    }
  } else {
    out.lines = {c.text};
  }
  float widest = 0;
  for (const std::string& line : out.lines) widest = std::max(widest, metrics.lineWidth(line, px, c.bold));
  out.size = {widest + outline,
              metrics.lineSkip(px, c.bold) * static_cast<float>(out.lines.size()) + outline};
  // Half a pixel of slack: sizes come in whole pixels.
  out.fits = (c.boxPx.x <= 0 || out.size.x <= c.boxPx.x + 0.5f) &&
             (c.boxPx.y <= 0 || out.size.y <= c.boxPx.y + 0.5f);
  return out;
}

// At one size: as asked (wrapped or on one line); a line too wide for its box is then broken
// into lines where the box is high enough for them.
TextLayout layoutAt(const DrawCommand& c, int px, TextMetrics& metrics) {
  TextLayout layout = layoutAt(c, px, c.wrapPx, metrics);
  if (layout.fits || c.wrapPx > 0 || c.boxPx.x <= 0 || c.text.find(' ') == std::string::npos) return layout;
  if (c.boxPx.y > 0 && c.boxPx.y + 0.5f < 2 * metrics.lineSkip(px, c.bold)) return layout;
  TextLayout wrapped = layoutAt(c, px, c.boxPx.x, metrics);
  return wrapped.fits ? wrapped : layout;
}

}  // namespace

TextLayout layoutText(const DrawCommand& c, TextMetrics& metrics) {
  const int asked = std::clamp(static_cast<int>(std::lround(c.fontPx)), 1, 512);
  TextLayout layout = layoutAt(c, asked, metrics);
  if (layout.fits || !c.shrink) return layout;
  const int smallest =
      std::max(1, static_cast<int>(std::ceil(static_cast<float>(asked) * kSmallestTextScale)));
  for (int px = asked - 1; px >= smallest; --px) {
    layout = layoutAt(c, px, metrics);
    if (layout.fits) return layout;
  }
  // Smaller than it should ever be, but still inside its box: `fits` stays false to say so.
  for (int px = smallest - 1; px >= 1; --px) {
    TextLayout tiny = layoutAt(c, px, metrics);
    if (tiny.fits || px == 1) {
      tiny.fits = false;
      return tiny;
    }
  }
  return layout;
}

Rect textInk(const DrawCommand& c, const TextLayout& layout) {
  // The outline runs round the glyphs, so it stands out past a left or right anchor.
  const float outline = c.outline ? static_cast<float>(textOutlinePx(layout.px)) : 0.0f;
  float left = c.align == TextAlign::Left    ? c.center.x - outline
               : c.align == TextAlign::Right ? c.center.x - layout.size.x + outline
                                             : c.center.x - layout.size.x / 2;
  return {{left, c.center.y - layout.size.y / 2}, {left + layout.size.x, c.center.y + layout.size.y / 2}};
}

}  // namespace engine
