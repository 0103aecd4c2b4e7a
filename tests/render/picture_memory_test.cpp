// A picture's pixels live once: in the renderer's texture. What drew them draws them again, the
// same, whenever they are needed anew (another renderer, a lost texture, a picture that left
// the screen and came back).

#include "scene_fixture.h"

#include "engine/render/text_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace render_test;
using engine::Color;
using engine::Image;

/// A picture with a different colour in every pixel, so any change in how it is drawn shows.
Image gradient(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, Color{static_cast<float>(x) / w, static_cast<float>(y) / h, 0.5f, 1});
  return img;
}

// Copies whole rows, including any padding up to the pitch, so two results are equal only if every
// byte is. The copy outlives later draws to the same surface.
std::vector<Uint8> pixelsOf(const Offscreen& out) {
  const auto* bytes = static_cast<const Uint8*>(out.surface->pixels);
  return {bytes, bytes + static_cast<size_t>(out.surface->pitch) * kH};
}

// Counts how often its picture is drawn. The function captures this, so the struct must stay in
// place and outlive any drawing of the sprite.
struct LazyPicture {
  int draws = 0;
  engine::SpritePtr sprite = engine::Sprite::makeLazy(
      40, 30,
      [this] {
        ++draws;
        return gradient(40, 30);
      },
      40, "gradient");
};

TEST(PictureMemory, APictureCopiedIntoATextureLetsItsPixelsGoAndDrawsTheSameAgain) {
  Scene s;
  LazyPicture lazy;
  auto& shown = s.engine.createObject("Lazy");
  shown.addComponent<engine::SpriteRenderer>(lazy.sprite);
  // Made from a finished image, with no function to repeat it, so dropping its pixels would lose
  // the picture for good.
  engine::SpriteRenderer& kept = s.sprite("Kept", gradient(8, 8), {1, 1});
  s.frame();

  Offscreen first;
  first.draw(s.engine);
  const std::vector<Uint8> picture = pixelsOf(first);
  EXPECT_EQ(lazy.draws, 1);
  EXPECT_EQ(lazy.sprite->image, nullptr) << "the texture holds the only copy";
  // Stays true after the pixels are let go: it records that the picture was drawn, not that the
  // sprite still holds it.
  EXPECT_TRUE(lazy.sprite->drawn());
  EXPECT_NE(kept.sprite->image, nullptr) << "a picture with nothing to draw it again keeps its pixels";

  first.draw(s.engine);
  EXPECT_EQ(lazy.draws, 1) << "the texture serves while it lives";

  struct Case {
    const char* what;
    void (*lose)(Offscreen&);
    // A new renderer has no texture, so its first frame draws the picture and its second reuses
    // the texture: 1. Losing the textures in between costs one more: 2.
    int draws;  // of the picture, for the two frames
  };
  const Case cases[] = {
      {"another renderer (a screenshot)", [](Offscreen&) {}, 1},
      {"the renderer lost its textures", [](Offscreen& out) { out.scene.texturesLost(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter runs on through the cases, so each one measures from its own start.
    const int draws = lazy.draws;
    Offscreen again;
    again.draw(s.engine);
    c.lose(again);
    again.draw(s.engine);
    EXPECT_EQ(pixelsOf(again), picture);
    EXPECT_EQ(lazy.draws - draws, c.draws);
  }
}

TEST(PictureMemory, WhatLeftTheScreenLetsItsTexturesGoAndComesBackTheSame) {
  Scene s;
  LazyPicture lazy;
  auto& picture = s.engine.createObject("Lazy");
  picture.addComponent<engine::SpriteRenderer>(lazy.sprite);
  auto& label = s.engine.createObject("Label");
  auto& text = label.addComponent<engine::TextRenderer>();
  text.text = "12";
  text.height = 0.5f;
  label.transform().setPosition({0, -1});
  s.frame();
  Offscreen out;
  // With nothing allowed to linger, a texture goes at the first draw that does not use it, so one
  // frame is enough to see it.
  out.scene.keepUnseenTextures(0);
  out.draw(s.engine);
  const std::vector<Uint8> before = pixelsOf(out);
  const size_t texts = out.scene.cachedTexts();
  ASSERT_EQ(out.scene.cachedTextures(), 1u);
  // Only the presence of cached text matters here; how many entries "12" takes is left open.
  ASSERT_GT(texts, 0u);

  out.draw(s.engine);
  EXPECT_EQ(out.scene.cachedTextures(), 1u) << "what is on screen keeps its texture";
  EXPECT_EQ(out.scene.cachedTexts(), texts);

  picture.setActive(false);
  label.setActive(false);
  s.frame();
  out.draw(s.engine);
  EXPECT_EQ(out.scene.cachedTextures(), 0u);
  EXPECT_EQ(out.scene.cachedTexts(), 0u);

  picture.setActive(true);
  label.setActive(true);
  s.frame();
  out.draw(s.engine);
  EXPECT_EQ(pixelsOf(out), before);
  // Once at the start and once on coming back; the draw in between used the texture.
  EXPECT_EQ(lazy.draws, 2);
}

}  // namespace
