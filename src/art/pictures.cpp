/*
 * Builds the list that ties each picture name to a way of producing it: a painter, an SVG
 * generator or an SVG file. The add functions append one group each to a shared vector, and the
 * public accessor keeps the finished list for the life of the program. Entries hold recipes that
 * take a width and height, so one entry can serve different sizes. Square drawings are made at the
 * shorter side and centred in whatever shape is asked for.
 */
#include "art/pictures.h"

#include "art/ball_art.h"
#include "art/creatures_art.h"
#include "art/effects_art.h"
#include "art/goal_art.h"
#include "art/style.h"
#include "art/svg_writer.h"

#include "engine/art/icons.h"
#include "engine/art/sprite_toolkit.h"

#include <algorithm>

namespace art {

namespace {

using engine::Color;
using engine::Image;
using engine::PictureSource;

// The largest square that fits, so a centred drawing is not cropped on either axis.
int side(int w, int h) {
  return std::min(w, h);
}

// A square drawing centred in a w×h picture.
Image centred(Image square, int w, int h) {
  // A drawing that already fits is returned as it is, without a second image and blend.
  if (square.width() == w && square.height() == h) return square;
  Image out(w, h);
  // Half the spare space goes before the drawing: a 60 square in a 100×60 picture starts at x =
  // 20. With an odd remainder the extra pixel falls on the right or bottom.
  out.blendImage(square, (w - square.width()) / 2, (h - square.height()) / 2);
  return out;
}

// A square drawing of any size, centred in the picture.
PictureSource squarePicture(Image (*draw)(int)) {
  // Takes a plain function with the size as its only argument. Drawings that need a colour, a
  // level or a look are wrapped in their own lambdas below.
  return PictureSource::painted([draw](int w, int h) { return centred(draw(side(w, h)), w, h); });
}

// The boosts are handled first because their tags would otherwise give "ball_rainbow" and
// "ball_fire". Other looks use their tag, so BlackHole becomes "ball_black_hole".
std::string ballPictureName(BallLook look) {
  if (look == BallLook::Rainbow) return "boost_rainbow";
  if (look == BallLook::Fire) return "boost_fire";
  return "ball_" + std::string(ballTag(look));
}

void addStyle(std::vector<NamedPicture>& out) {
  struct Face {
    const char* name;
    ButtonStyle style;
  };
  const Face faces[] = {{"primary", ButtonStyle::Primary},
                        {"secondary", ButtonStyle::Secondary},
                        {"warm", ButtonStyle::Warm},
                        {"danger", ButtonStyle::Danger}};
  for (const Face& f : faces) {
    // The lambdas are stored in the list and outlive the faces array, so they capture this value
    // and not a reference to the array.
    ButtonStyle style = f.style;
    // Each style gives two entries, such as "button_warm" and "round_warm". The last value, where
    // present, is the picture's width divided by its height, here 220 to 76.
    out.push_back({std::string("button_") + f.name,
                   PictureSource::svg([style](int w, int h, float) { return buttonSvg(w, h, style); }),
                   220.0f / 76});
    out.push_back({std::string("round_") + f.name,
                   PictureSource::svg([style](int w, int h, float) { return roundButtonSvg(w, h, style); })});
  }
  // panelSvg and plateSvg are passed directly, so their parameters must suit what
  // PictureSource::svg calls. The buttons need a lambda to add the style and drop the third
  // argument.
  out.push_back({"panel", PictureSource::svg(panelSvg), 440.0f / 300});
  out.push_back({"plate", PictureSource::svg(plateSvg), 3});
  for (engine::Icon icon : engine::kAllIcons)
    out.push_back(
        {"icon_" + std::string(engine::iconName(icon)), PictureSource::painted([icon](int w, int h) {
           // Icons are drawn in plain white, which leaves no colour of their own in the picture.
           return centred(engine::icon(icon, side(w, h), Color::white()), w, h);
         })});
}

void addBalls(std::vector<NamedPicture>& out) {
  for (BallLook look : allBallLooks())
    out.push_back({ballPictureName(look), PictureSource::painted([look](int w, int h) {
                     return centred(ballSprite(look, side(w, h)), w, h);
                   })});
  // A second pass adds the variants with shapes, such as "ball_blue_symbol", after all the plain
  // balls. Looks without a symbol get no such entry, so a caller must not expect one for every
  // ball.
  for (BallLook look : allBallLooks())
    if (hasSymbol(look))
      out.push_back({ballPictureName(look) + "_symbol", PictureSource::painted([look](int w, int h) {
                       return centred(ballSprite(look, side(w, h), true), w, h);
                     })});
  // The five-moves boost in its button's green; the white icon alone loses its "+5".
  out.push_back({"boost_plus_five", PictureSource::painted([](int w, int h) {
                   return centred(engine::icon(engine::Icon::PlusFive, side(w, h), Color::fromHex(0x4cc15a)),
                                  w, h);
                 })});
}

void addEffects(std::vector<NamedPicture>& out) {
  out.push_back({"target_star", squarePicture(targetStar)});
  // Drawn white so that the picture itself carries no ball's colour; squarePicture cannot be used
  // because the tint is a second argument.
  out.push_back({"explosion", PictureSource::painted([](int w, int h) {
                   return centred(explosionParticle(side(w, h), Color::white()), w, h);
                 })});
  out.push_back({"flame", squarePicture(flameParticle)});
  out.push_back({"soft", squarePicture(softParticle)});
}

void addCreatures(std::vector<NamedPicture>& out) {
  // The names "spider0" to "spider2" carry the level number that spiderPicture receives.
  for (int level = 0; level < 3; ++level)
    out.push_back({"spider" + std::to_string(level), PictureSource::painted([level](int w, int h) {
                     return centred(spiderPicture(level, side(w, h)), w, h);
                   })});
  out.push_back({"butterfly", squarePicture(butterflyPicture)});
  out.push_back({"bonus_liana", squarePicture(lianaBonusPicture)});
  out.push_back({"bonus_score", squarePicture(scoreBonusPicture)});
  out.push_back({"electric_liana", squarePicture(electricLianaPicture)});
}

// The game screen: a scene for each mode, the frame, the launcher, the pots, the praise.
void addGameScreen(std::vector<NamedPicture>& out) {
  // A picture read from disk: name serves both as the catalogue key and as the file's base name,
  // and aspect is its width divided by its height.
  struct File {
    const char* name;
    float aspect;
  };
  const File files[] = {{"bg_vertical", 0.6f},  {"bg_animals", 0.6f},      {"bg_rounded", 0.6f},
                        {"wall", 50.0f / 1350}, {"top_bar", 820.0f / 140}, {"top_border", 790.0f / 30},
                        {"shelf", 7},           {"launcher_base", 1},      {"launcher_arrow", 96.0f / 114},
                        {"slot_change", 1}};
  // "wall" becomes "art/wall.svg", so renaming an entry here also means renaming its file.
  for (const File& f : files)
    out.push_back({f.name, PictureSource::file(std::string("art/") + f.name + ".svg"), f.aspect});
  // 20, 50, 100, 50, 20: the richer the pot, the warmer its glaze.
  const uint32_t glazes[] = {0x3f7fd0, palette::kWarmBottom, palette::kGold, palette::kWarmBottom, 0x3f7fd0};
  for (int i = 0; i < 5; ++i) {
    // Copied out of the local array because the stored lambda is used after this function has
    // returned. The names run from "pot0" to "pot4", left to right in the glaze table.
    uint32_t glaze = glazes[i];
    out.push_back({"pot" + std::to_string(i),
                   PictureSource::svg([glaze](int w, int h, float) { return potSvg(w, h, glaze); }), 1.5f});
  }
  struct Ribbon {
    const char* name;
    uint32_t face, shade;
    int stars;
  };
  const Ribbon ribbons[] = {{"praise_good", 0x3fb24a, 0x23702a, 1},
                            {"praise_perfect", 0x3a86e8, 0x1b468f, 2},
                            {"praise_wonderful", 0xd2479a, 0x7a1f5a, 3}};
  for (const Ribbon& r : ribbons) {
    // The whole record is captured by value, since r refers to an array that goes away. Its name
    // pointer stays valid because it points to a string literal.
    Ribbon copy = r;
    out.push_back({r.name, PictureSource::svg([copy](int w, int h, float) {
                     return ribbonSvg(w, h, copy.face, copy.shade, copy.stars);
                   }),
                   460.0f / 170});
  }
  const char* goals[] = {"pre_vertical", "pre_animals", "pre_rounded"};
  // The loop index is both the place in goals and the mode given to goalPicture, so the names must
  // stay in mode order. Each mode yields two entries, for example "pre_animals" and
  // "pre_animals_symbol".
  for (int mode = 0; mode < 3; ++mode)
    for (bool symbols : {false, true})
      out.push_back(
          {std::string(goals[mode]) + (symbols ? "_symbol" : ""),
           PictureSource::painted([mode, symbols](int w, int h) { return goalPicture(mode, w, h, symbols); }),
           320.0f / 200});
  out.push_back({"fire_glow", PictureSource::painted([](int w, int h) {
                   return centred(engine::softDot(side(w, h), palette::color(0xff7a1a, 0.8f)), w, h);
                 })});
  out.push_back({"launcher_ring", PictureSource::painted([](int w, int h) {
                   // The ring's thickness grows with the picture, so its proportions hold at any
                   // size: 14 pixels at a side of 200.
                   return centred(
                       engine::ring(side(w, h), palette::color(palette::kBrass), side(w, h) * 0.07f), w, h);
                 })});
  out.push_back({"aim_dot", PictureSource::painted([](int w, int h) {
                   return centred(engine::disc(side(w, h), Color::white()), w, h);
                 })});
}

// The order of these calls is the order of the finished list; no group reads what another has
// added.
std::vector<NamedPicture> makeCatalogue() {
  std::vector<NamedPicture> out;
  addGameScreen(out);
  addBalls(out);
  addEffects(out);
  addCreatures(out);
  addStyle(out);
  return out;
}

}  // namespace

const std::vector<NamedPicture>& pictureCatalogue() {
  // Built on the first call, and C++ makes that initialisation run once even if several threads
  // arrive together. Later calls return the same vector, so references into it stay valid until
  // the program shuts down.
  static const std::vector<NamedPicture> catalogue = makeCatalogue();
  return catalogue;
}

}  // namespace art
