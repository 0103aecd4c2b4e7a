// Laying a text into its box: wrapping into even lines, then shrinking, with a font whose every
// letter is half its size wide and whose lines are 1.2 of its size apart.

#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::TextLayout;

struct HalfWidthFont final : engine::TextMetrics {
  float lineWidth(std::string_view line, int px, bool) override {
    return static_cast<float>(line.size()) * static_cast<float>(px) * 0.5f;
  }
  float lineSkip(int px, bool) override { return static_cast<float>(px) * 1.2f; }
};

DrawCommand text(std::string t, float px, engine::Vec2 box, bool wrap) {
  DrawCommand c;
  c.kind = engine::DrawKind::Text;
  c.text = std::move(t);
  c.fontPx = px;
  c.boxPx = box;
  c.wrapPx = wrap ? box.x : 0;
  c.shrink = true;
  return c;
}

TEST(TextLayout, WrapsIntoEvenLinesThenShrinksDownToItsSmallestSize) {
  HalfWidthFont font;
  const struct {
    const char* what;
    DrawCommand c;
    int px;
    std::vector<std::string> lines;
    bool fits;
  } cases[] = {
      {"fits as it is", text("aa bb", 20, {100, 30}, false), 20, {"aa bb"}, true},
      // 10 letters at 20 px are 100 wide; the box takes 80: 16 px.
      {"one line, set smaller", text("aaaa bbbbb", 20, {80, 30}, false), 16, {"aaaa bbbbb"}, true},
      {"wraps at spaces", text("aa bb cc", 20, {60, 60}, true), 20, {"aa bb", "cc"}, true},
      // Filling each line in turn would leave "ee" alone.
      {"wraps into even lines", text("aa bb cc dd ee", 20, {120, 60}, true), 20, {"aa bb cc", "dd ee"}, true},
      // Two lines need 48 of height at 20 px; 40 holds them at 16.
      {"wraps, then shrinks", text("aaaa bbbb", 20, {60, 40}, true), 16, {"aaaa", "bbbb"}, true},
      // Not even at 60 % (12 px, 60 wide): drawn smaller still (10 px, 50 wide) to stay inside, and said.
      {"cannot fit", text("aaaaaaaaaa", 20, {50, 30}, false), 10, {"aaaaaaaaaa"}, false},
      // Too wide for one line, and the box holds two: broken where it is too wide, at full size.
      {"breaks where the box is high enough",
       text("aaaa bbbb", 20, {60, 50}, false),
       20,
       {"aaaa", "bbbb"},
       true},
      // Two lines would need 48 of height: one line, set smaller.
      {"one line smaller where two lines are too high",
       text("aaaa bbbb", 20, {72, 30}, false),
       16,
       {"aaaa bbbb"},
       true},
      // One line would need 8 px; two lines fit the height from 12 px on.
      {"two lines smaller", text("aaaa bbbb", 20, {40, 30}, false), 12, {"aaaa", "bbbb"}, true},
      {"no height limit",
       text("aa bb cc dd ee ff", 20, {50, 0}, true),
       20,
       {"aa bb", "cc dd", "ee ff"},
       true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const TextLayout layout = engine::layoutText(k.c, font);
    EXPECT_EQ(layout.px, k.px);
    EXPECT_EQ(layout.lines, k.lines);
    EXPECT_EQ(layout.fits, k.fits);
  }
}

TEST(TextLayout, ATextThatMayNotShrinkKeepsItsSizeAndSaysItLeavesTheBox) {
  HalfWidthFont font;
  DrawCommand c = text("aaaa bbbbb", 20, {80, 30}, false);
  c.shrink = false;
  const TextLayout layout = engine::layoutText(c, font);
  EXPECT_EQ(layout.px, 20);
  EXPECT_FALSE(layout.fits);
}

TEST(TextLayout, TheInkSitsOnTheAnchorAsTheAlignmentSays) {
  HalfWidthFont font;
  DrawCommand c = text("aaaa", 20, {0, 0}, false);  // 40 wide, 24 high
  c.center = {100, 50};
  for (auto [align, left] :
       {std::pair{engine::TextAlign::Left, 100.0f}, std::pair{engine::TextAlign::Center, 80.0f},
        std::pair{engine::TextAlign::Right, 60.0f}}) {
    c.align = align;
    const engine::Rect ink = engine::textInk(c, engine::layoutText(c, font));
    EXPECT_FLOAT_EQ(ink.min.x, left);
    EXPECT_FLOAT_EQ(ink.width(), 40);
    EXPECT_FLOAT_EQ(ink.min.y, 38);
    EXPECT_FLOAT_EQ(ink.max.y, 62);
  }
}

}  // namespace
