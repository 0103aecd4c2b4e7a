/*
 * Checks colour values and the RGBA image: byte order in memory, blending, and access outside the
 * picture. The images are one or two pixels wide and read back through pixel() or bytes(). A
 * channel is stored in one byte, so blended results are compared with a tolerance of 0.01.
 */
#include "engine/art/image.h"

#include "engine/art/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, FromHexSplitsChannelsAndLerpClamps) {
  Color c = Color::fromHex(0xFF8000);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_NEAR(c.g, 128.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  Color mid = lerp(Color::black(), Color::white(), 0.5f);
  EXPECT_FLOAT_EQ(mid.g, 0.5f);
  EXPECT_FLOAT_EQ(lerp(Color::black(), Color::white(), 3.0f).r, 1.0f);
}

TEST(Image, BytesAreRgbaInMemory) {
  Image image(2, 1);
  // Pixel 1 starts at byte 4, and an alpha of 64/255 must come back as exactly 64.
  image.setPixel(1, 0, Color::fromHex(0x102030, 64.0f / 255.0f));
  ASSERT_EQ(image.bytes().size(), 8u);
  EXPECT_EQ(image.pitch(), 8);
  EXPECT_EQ(image.bytes()[4], 0x10);
  EXPECT_EQ(image.bytes()[5], 0x20);
  EXPECT_EQ(image.bytes()[6], 0x30);
  EXPECT_EQ(image.bytes()[7], 64);
}

TEST(Image, BlendOverTransparentKeepsSourceColour) {
  Image image(1, 1);
  // The destination's invisible black must not take part in the mix: red stays near 1 instead of
  // falling to 0.5.
  image.blendPixel(0, 0, Color{1.0f, 0.0f, 0.0f, 0.5f});
  Color c = image.pixel(0, 0);
  EXPECT_NEAR(c.r, 1.0f, 0.01f);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

TEST(Image, BlendOverOpaqueMixesAndStaysOpaque) {
  Image image(1, 1, Color::fromHex(0x0000FF));
  image.blendPixel(0, 0, Color{1.0f, 0.0f, 0.0f, 0.5f});
  Color c = image.pixel(0, 0);
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
  EXPECT_NEAR(c.b, 0.5f, 0.01f);
  EXPECT_NEAR(c.a, 1.0f, 0.01f);
}

TEST(Image, OutsideAccessIsIgnored) {
  Image image(2, 2, Color::white());
  image.setPixel(-1, 0, Color::black());
  image.blendPixel(2, 2, Color::black());
  EXPECT_EQ(image.pixel(5, 5).a, 0.0f);
  EXPECT_EQ(Image(-3, 4).width(), 0);
  EXPECT_TRUE(Image(-3, 4).empty());
}

}  // namespace
}  // namespace engine
