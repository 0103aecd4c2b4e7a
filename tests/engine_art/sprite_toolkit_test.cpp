/*
 * Draws shapes and icons at small sizes and probes single pixels for coverage, brightness and hue.
 * The probes are placed by geometry: well inside a shape, well outside it, or on its edge. Exact
 * zero is expected where nothing is drawn, and limits with some slack where shading or
 * anti-aliasing takes part. Icons are judged as whole pictures, by their average coverage and by
 * comparing their bytes.
 */
#include "engine/art/sprite_toolkit.h"

#include "engine/art/icons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

const Color kRed = Color::fromHex(0xE03030);

TEST(ShadedSphere, OpaqueInsideTransparentOutside) {
  Image ball = shadedSphere(64, kRed);
  EXPECT_NEAR(ball.pixel(32, 32).a, 1.0f, 0.01f);
  EXPECT_EQ(ball.pixel(0, 0).a, 0.0f);
  EXPECT_EQ(ball.pixel(63, 63).a, 0.0f);
  // The pixel's middle is about 37.5 from the centre at (32, 32), beyond the radius of 32.
  EXPECT_EQ(ball.pixel(5, 5).a, 0.0f);  // outside the circle though inside the square
  // The edge is anti-aliased: some pixel on the border row is partly covered.
  bool partial = false;
  for (int x = 0; x < 64; ++x) {
    float a = ball.pixel(x, 1).a;
    partial = partial || (a > 0.05f && a < 0.95f);
  }
  EXPECT_TRUE(partial);
}

TEST(ShadedSphere, HighlightUpperLeftBrighterThanRim) {
  Image ball = shadedSphere(64, kRed);
  float highlight = ball.pixel(20, 18).luminance();
  float rimRight = ball.pixel(60, 32).luminance();
  float lowerRight = ball.pixel(50, 50).luminance();
  // The margin of 0.1 makes the test ask for visible shading rather than a rounding difference.
  EXPECT_GT(highlight, rimRight + 0.1f);
  EXPECT_GT(highlight, lowerRight + 0.1f);
  // Still the ball's hue in the middle: red dominates.
  Color centre = ball.pixel(32, 32);
  EXPECT_GT(centre.r, centre.g + 0.2f);
}

TEST(ShadedSphere, SurfaceFunctionColoursTheBall) {
  // u is negative left of the centre, so x = 16 must be blue and x = 48 red. Row 40 keeps both
  // probes below the highlight.
  Image ball = shadedSphere(64, [](float u, float) { return u < 0 ? Color::fromHex(0x0000FF) : kRed; });
  EXPECT_GT(ball.pixel(16, 40).b, ball.pixel(16, 40).r);
  EXPECT_GT(ball.pixel(48, 40).r, ball.pixel(48, 40).b);
}

TEST(Star, PointsFilledNotchesEmpty) {
  Image s = star(100, Color::fromHex(0xFFCC00), Color::fromHex(0x996600));
  EXPECT_GT(s.pixel(50, 55).a, 0.99f);  // centre
  EXPECT_GT(s.pixel(50, 10).a, 0.9f);   // top point
  EXPECT_EQ(s.pixel(50, 97).a, 0.0f);   // the notch between the two lower points
  EXPECT_EQ(s.pixel(20, 20).a, 0.0f);   // between the top and the upper-left point
  EXPECT_EQ(s.pixel(0, 0).a, 0.0f);
}

TEST(RoundedPanel, CornersTransparentBorderAndGradient) {
  Color fill = Color::fromHex(0x4080C0);
  Color border = Color::fromHex(0xFFFFFF);
  Image panel = roundedPanel(120, 60, 16.0f, fill, border, 4.0f);
  // With a radius of 16 the corner pixel is about 22 from the centre of its arc, so it lies
  // outside the panel.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {119, 0}, {0, 59}, {119, 59}})
    EXPECT_EQ(panel.pixel(x, y).a, 0.0f) << x << "," << y;
  EXPECT_NEAR(panel.pixel(60, 1).r, 1.0f, 0.02f);  // border at the top edge
  EXPECT_NEAR(panel.pixel(60, 30).a, 1.0f, 0.01f);
  // Rows 8 and 52 both lie inside the 4-pixel border, so they compare the fill alone: lighter at
  // the top.
  EXPECT_GT(panel.pixel(60, 8).luminance(), panel.pixel(60, 52).luminance());
}

TEST(Ring, HollowMiddleSolidBand) {
  Image r = ring(40, Color::white(), 4.0f);
  EXPECT_EQ(r.pixel(20, 20).a, 0.0f);
  // Row 2 is about 17.5 from the centre, within a 4-pixel band that ends near the picture's edge
  // at 20.
  EXPECT_GT(r.pixel(20, 2).a, 0.9f);
  EXPECT_EQ(r.pixel(0, 0).a, 0.0f);
}

TEST(SoftDot, FadesFromCentre) {
  Image dot = softDot(32, Color::white());
  EXPECT_GT(dot.pixel(16, 16).a, 0.9f);
  EXPECT_LT(dot.pixel(16, 4).a, dot.pixel(16, 10).a);
  EXPECT_EQ(dot.pixel(0, 0).a, 0.0f);
}

// Averages the alpha over the picture: 0 is blank, 1 is fully opaque. The image must not be empty,
// or the division is 0/0.
float coverageShare(const Image& image) {
  float sum = 0.0f;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += image.pixel(x, y).a;
  return sum / static_cast<float>(image.width() * image.height());
}

TEST(Icons, EveryIconIsDrawnInsideAMarginAndDiffersFromTheOthers) {
  std::set<std::string> seen;  // the pixels as text: g++ 12 warns falsely on sets of byte vectors
  for (Icon which : kAllIcons) {
    Image image = icon(which, 48, Color::white());
    // The limits catch an icon that is nearly blank as well as one that fills its square.
    float share = coverageShare(image);
    EXPECT_GT(share, 0.08f) << iconName(which);
    EXPECT_LT(share, 0.8f) << iconName(which);
    for (int i = 0; i < 48; ++i) EXPECT_EQ(image.pixel(i, 0).a, 0.0f) << iconName(which);
    // insert() reports false when the same pixels are already in the set, which means two icons
    // are identical.
    EXPECT_TRUE(seen.insert(std::string(image.bytes().begin(), image.bytes().end())).second)
        << iconName(which) << " looks like another icon";
  }
}

TEST(Icons, ZeroSizeGivesEmptyPicture) {
  EXPECT_TRUE(icon(Icon::Heart, 0, Color::white()).empty());
}

}  // namespace
}  // namespace engine
