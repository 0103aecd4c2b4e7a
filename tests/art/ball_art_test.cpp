/*
 * Draws ball and effect pictures into memory and judges them by a few sampled pixels, by tag
 * lookups or by raw bytes. Two measures do the comparing: a colour distance between single pixels,
 * and a grey-level difference over a whole picture. For the second, greyscale() flattens an image
 * into a list of floats and greyDifference() compares two such lists. The tests share no pictures,
 * so they can run in any order.
 */
#include "art/ball_art.h"

#include "art/effects_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace art {
namespace {

// Even, so kSize / 2 is 32, the first pixel past the middle line; the centre samples read pixel
// (32, 32).
constexpr int kSize = 64;

// Straight-line distance over all four channels. Alpha counts too, so a faint and a solid ball of
// the same colour still come out apart. With channels from 0 to 1 the largest result is sqrt(4) =
// 2.
float distance(engine::Color a, engine::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                   (a.a - b.a) * (a.a - b.a));
}

TEST(BallArt, EveryLookIsDrawnAndRoundTripsItsTag) {
  for (BallLook look : allBallLooks()) {
    engine::Image image = ballSprite(look, kSize);
    // The size is asserted before any pixel is read because the corner checks below depend on it.
    ASSERT_EQ(image.width(), kSize);
    ASSERT_EQ(image.height(), kSize);
    // The corners must be exactly clear, so not even a soft edge may reach them.
    EXPECT_EQ(image.pixel(0, 0).a, 0.0f) << ballTag(look);
    EXPECT_EQ(image.pixel(kSize - 1, kSize - 1).a, 0.0f) << ballTag(look);
    // lookForTag gives an optional, and an empty optional compares unequal to a look, so an
    // unknown tag fails here as well as a wrong one.
    EXPECT_EQ(lookForTag(ballTag(look)), look);
  }
  // A tag that belongs to no look gives an empty result, and a size of zero gives an empty image.
  EXPECT_FALSE(lookForTag("Ball").has_value());
  EXPECT_TRUE(ballSprite(BallLook::Red, 0).empty());
}

TEST(BallArt, LooksDifferAtTheCentre) {
  auto looks = allBallLooks();
  for (size_t i = 0; i < looks.size(); ++i) {
    engine::Color a = ballSprite(looks[i], kSize).pixel(kSize / 2, kSize / 2);
    // Starting at i + 1 visits each pair once and keeps a look from being compared with itself,
    // which would give distance 0.
    for (size_t j = i + 1; j < looks.size(); ++j) {
      engine::Color b = ballSprite(looks[j], kSize).pixel(kSize / 2, kSize / 2);
      EXPECT_GT(distance(a, b), 0.1f) << ballTag(looks[i]) << " vs " << ballTag(looks[j]);
    }
  }
}

TEST(BallArt, ColourBallsAreOpaqueAndCarryTheirHue) {
  struct Case {
    std::string_view tag;
    // A pointer to member lets one loop body read a different channel for each case.
    float engine::Color::*strongest;
  };
  for (Case c :
       {Case{"blue", &engine::Color::b}, Case{"green", &engine::Color::g}, Case{"red", &engine::Color::r}}) {
    engine::Color centre = ballPicture(c.tag, kSize).pixel(kSize / 2, kSize / 2);
    EXPECT_GT(centre.a, 0.99f) << c.tag;
    // The named channel is itself among the three maximised, so this holds only when it equals the
    // maximum. For a blue centre of (0.2, 0.5, 0.9) the maximum is 0.9, which is b. A tie for the
    // top also passes.
    EXPECT_GE(centre.*c.strongest, std::max({centre.r, centre.g, centre.b})) << c.tag;
  }
}

// The picture in greyscale over a mid-grey ground, as a player who sees no hue would see it.
std::vector<float> greyscale(const engine::Image& image) {
  std::vector<float> out;
  // Pixels go in row by row, so pixel (x, y) lands at index y * width + x. Two lists match index
  // by index only if their pictures have the same size.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      engine::Color c = image.pixel(x, y);
      // The weights sum to 1, so white stays at 1. Pure green gives 0.7152 and pure blue 0.0722,
      // which is why equally strong hues can still differ in grey.
      float grey = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
      // Alpha blends the grey with the ground: a clear pixel becomes 0.5, and a half-covered white
      // one 0.5 * 1 + 0.5 * 0.5 = 0.75.
      out.push_back(c.a * grey + (1 - c.a) * 0.5f);
    }
  return out;
}

// Mean absolute difference; with `shapeOnly` each picture's mean is taken away first, so two
// balls that differ only in lightness come out alike and only the symbols can tell them apart.
float greyDifference(const std::vector<float>& a, const std::vector<float>& b, bool shapeOnly) {
  // The means stay 0 unless shapeOnly is set, so the same sum below serves both modes. Both lists
  // must be non-empty and equally long.
  float meanA = 0, meanB = 0;
  if (shapeOnly) {
    for (size_t i = 0; i < a.size(); ++i) meanA += a[i], meanB += b[i];
    meanA /= static_cast<float>(a.size()), meanB /= static_cast<float>(b.size());
  }
  float sum = 0;
  // For {0.2, 0.4} and {0.5, 0.7} the plain result is 0.3. With the means 0.3 and 0.6 taken away
  // both become {-0.1, 0.1}, and the result is 0.
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs((a[i] - meanA) - (b[i] - meanB));
  return sum / static_cast<float>(a.size());
}

TEST(BallArt, WithSymbolsEveryLookDiffersFromEveryOtherInGreyscale) {
  auto looks = allBallLooks();
  std::vector<std::vector<float>> grey;
  // Drawn once per look and kept, since the pair loop below uses each picture many times.
  for (BallLook look : looks) grey.push_back(greyscale(ballSprite(look, kSize, true)));
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      EXPECT_GT(greyDifference(grey[i], grey[j], false), 0.03f)
          << ballTag(looks[i]) << " vs " << ballTag(looks[j]);
      // The shape check needs a symbol on both sides, because with lightness removed the symbols
      // are what must tell the balls apart.
      if (hasSymbol(looks[i]) && hasSymbol(looks[j])) {
        EXPECT_GT(greyDifference(grey[i], grey[j], true), 0.03f)
            << "shapes of " << ballTag(looks[i]) << " vs " << ballTag(looks[j]);
      }
    }
  // Without symbols only the colour balls' lightness tells them apart: every pair differs.
  for (size_t i = 0; i < looks.size(); ++i) {
    for (size_t j = i + 1; j < looks.size(); ++j) {
      // A pair with a symbol-less look is measured in the loop above and left out here.
      if (!hasSymbol(looks[i]) || !hasSymbol(looks[j])) continue;
      float d = greyDifference(greyscale(ballSprite(looks[i], kSize)), greyscale(ballSprite(looks[j], kSize)),
                               false);
      EXPECT_GT(d, 0.03f) << ballTag(looks[i]) << " vs " << ballTag(looks[j]);
    }
  }
  // Only the plain colours carry a symbol; the others look as they always do.
  for (BallLook look : looks) {
    if (hasSymbol(look)) continue;
    // Compared byte for byte, so asking for symbols may not change even the rounding of these
    // pictures.
    EXPECT_EQ(ballSprite(look, kSize, true).bytes(), ballSprite(look, kSize).bytes());
  }
}

// ballPicture answers a tag it does not know with the same bytes as "empty", whereas lookForTag
// reports such a tag as missing. Callers of ballPicture therefore get a faint cell and no error.
TEST(BallArt, EmptyCellIsFaintAndUnknownTagFallsBackToIt) {
  engine::Image empty = ballPicture("empty", kSize);
  EXPECT_LT(empty.pixel(kSize / 2, kSize / 2).a, 0.2f);
  EXPECT_EQ(ballPicture("no such ball", kSize).bytes(), empty.bytes());
}

TEST(EffectsArt, PicturesHaveTheirShape) {
  engine::Image star = targetStar(kSize);
  engine::Color centre = star.pixel(kSize / 2, kSize / 2 + 3);
  EXPECT_GT(centre.a, 0.99f);
  EXPECT_GT(centre.r, centre.b + 0.3f);  // gold, not white
  // The middle column two pixels above the bottom edge must be clear, which a shape filling the
  // whole square would fail.
  EXPECT_EQ(star.pixel(kSize / 2, kSize - 2).a, 0.0f);

  engine::Image pot = potPicture(90, 40, engine::Color::fromHex(0xC8743A));
  // Sampled at the middle column, in the body of a picture 90 wide and 40 high. The two clear
  // points below mirror each other: columns 1 and 88 are both one pixel in from their edge.
  EXPECT_GT(pot.pixel(45, 25).a, 0.99f);
  EXPECT_EQ(pot.pixel(1, 38).a, 0.0f);  // the bowl is round at the bottom
  EXPECT_EQ(pot.pixel(88, 38).a, 0.0f);

  for (const engine::Image& dot :
       {softParticle(16), explosionParticle(16, engine::Color::fromHex(0x2F8CFF)), flameParticle(16)}) {
    // Sampled just past the middle of a 16-pixel picture, where the dot must be more than half
    // solid, while its corner must be fully clear.
    EXPECT_GT(dot.pixel(8, 9).a, 0.5f);
    EXPECT_EQ(dot.pixel(0, 0).a, 0.0f);
  }
}

}  // namespace
}  // namespace art
