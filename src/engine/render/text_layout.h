#pragma once
// How a text fills its rectangle: broken at spaces into lines when it wraps, then set smaller
// until it fits, as the backend will draw it. The engine knows no font, so the backend supplies
// the measurements (`TextMetrics`); tests use the same ones to find texts that leave their box.

#include "engine/math.h"
#include "engine/render/draw_command.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sizes of text as the backend draws it, in pixels, for a font of `px` whole pixels.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  /// Width of one line of text.
  virtual float lineWidth(std::string_view line, int px, bool bold) = 0;
  /// Distance from one line to the next; also the height of a single line.
  virtual float lineSkip(int px, bool bold) = 0;
};

/// Thickness of the outline drawn round a text of `px` (on every side).
int textOutlinePx(int px);

/// A text set into its box: the font size chosen and the lines, top first.
struct TextLayout {
  int px = 0;
  std::vector<std::string> lines;
  /// Width of the widest line and height of all lines, outline included.
  Vec2 size;
  /// False when even the smallest size allowed leaves the box (the text is then drawn smaller still,
  /// inside it, or at its size when it may not shrink).
  bool fits = true;
};

/// A text shrinks to no less than this part of its font size.
inline constexpr float kSmallestTextScale = 0.6f;

/// Lays out a text command at `c.fontPx`: wrapped to `c.wrapPx` when that is set (into lines of
/// even length), else on one line, broken into lines only where it is too wide for `c.boxPx` and the
/// box is high enough for them. When `c.shrink` and it still leaves the box (a side of 0 is no
/// limit), at the largest smaller size that fits; below `kSmallestTextScale` of its size it is set
/// small enough to stay inside and `fits` is false.
TextLayout layoutText(const DrawCommand& c, TextMetrics& metrics);

/// `text` broken at spaces into lines no wider than `widthPx` at `px` (a longer word stands alone).
std::vector<std::string> wrapText(std::string_view text, float widthPx, int px, bool bold,
                                  TextMetrics& metrics);

/// Where the lines of `layout` lie on screen (pixels, y up), placed as the backend places them.
Rect textInk(const DrawCommand& c, const TextLayout& layout);

}  // namespace engine
