#include "art/ball_art.h"

#include "art/effects_art.h"

#include <gtest/gtest.h>

#include <cmath>

namespace art {
namespace {

constexpr int kSize = 64;

float distance(engine::Color a, engine::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                   (a.a - b.a) * (a.a - b.a));
}

TEST(BallArt, EveryLookIsDrawnAndRoundTripsItsTag) {
  for (BallLook look : allBallLooks()) {
    engine::Image image = ballSprite(look, kSize);
    ASSERT_EQ(image.width(), kSize);
    ASSERT_EQ(image.height(), kSize);
    EXPECT_EQ(image.pixel(0, 0).a, 0.0f) << ballTag(look);
    EXPECT_EQ(image.pixel(kSize - 1, kSize - 1).a, 0.0f) << ballTag(look);
    EXPECT_EQ(lookForTag(ballTag(look)), look);
  }
  EXPECT_FALSE(lookForTag("Ball").has_value());
  EXPECT_TRUE(ballSprite(BallLook::Red, 0).empty());
}

TEST(BallArt, LooksDifferAtTheCentre) {
  auto looks = allBallLooks();
  for (size_t i = 0; i < looks.size(); ++i) {
    engine::Color a = ballSprite(looks[i], kSize).pixel(kSize / 2, kSize / 2);
    for (size_t j = i + 1; j < looks.size(); ++j) {
      engine::Color b = ballSprite(looks[j], kSize).pixel(kSize / 2, kSize / 2);
      EXPECT_GT(distance(a, b), 0.1f) << ballTag(looks[i]) << " vs " << ballTag(looks[j]);
    }
  }
}

TEST(BallArt, ColourBallsAreOpaqueAndCarryTheirHue) {
  struct Case {
    std::string_view tag;
    float engine::Color::*strongest;
  };
  for (Case c :
       {Case{"blue", &engine::Color::b}, Case{"green", &engine::Color::g}, Case{"red", &engine::Color::r}}) {
    engine::Color centre = ballPicture(c.tag, kSize).pixel(kSize / 2, kSize / 2);
    EXPECT_GT(centre.a, 0.99f) << c.tag;
    EXPECT_GE(centre.*c.strongest, std::max({centre.r, centre.g, centre.b})) << c.tag;
  }
}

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
  EXPECT_EQ(star.pixel(kSize / 2, kSize - 2).a, 0.0f);

  engine::Image pot = potPicture(90, 40, engine::Color::fromHex(0xC8743A));
  EXPECT_GT(pot.pixel(45, 25).a, 0.99f);
  EXPECT_EQ(pot.pixel(1, 38).a, 0.0f);  // the bowl is round at the bottom
  EXPECT_EQ(pot.pixel(88, 38).a, 0.0f);

  for (const engine::Image& dot :
       {softParticle(16), explosionParticle(16, engine::Color::fromHex(0x2F8CFF)), flameParticle(16)}) {
    EXPECT_GT(dot.pixel(8, 9).a, 0.5f);
    EXPECT_EQ(dot.pixel(0, 0).a, 0.0f);
  }
}

}  // namespace
}  // namespace art
