#include "art/pictures.h"

#include "art/ball_art.h"
#include "art/creatures_art.h"
#include "art/effects_art.h"
#include "art/svg_writer.h"

#include "engine/art/icons.h"
#include "engine/art/sprite_toolkit.h"

#include <algorithm>

namespace art {

namespace {

using engine::Color;
using engine::Image;
using engine::PictureSource;

int side(int w, int h) {
  return std::min(w, h);
}

// A square drawing centred in a w×h picture.
Image centred(Image square, int w, int h) {
  if (square.width() == w && square.height() == h) return square;
  Image out(w, h);
  out.blendImage(square, (w - square.width()) / 2, (h - square.height()) / 2);
  return out;
}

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
    ButtonStyle style = f.style;
    out.push_back({std::string("button_") + f.name,
                   PictureSource::svg([style](int w, int h, float) { return buttonSvg(w, h, style); }),
                   220.0f / 76});
    out.push_back({std::string("round_") + f.name,
                   PictureSource::svg([style](int w, int h, float) { return roundButtonSvg(w, h, style); })});
  }
  out.push_back({"panel", PictureSource::svg(panelSvg), 440.0f / 300});
  out.push_back({"plate", PictureSource::svg(plateSvg), 3});
  for (engine::Icon icon : engine::kAllIcons)
    out.push_back(
        {"icon_" + std::string(engine::iconName(icon)), PictureSource::painted([icon](int w, int h) {
           return centred(engine::icon(icon, side(w, h), Color::white()), w, h);
         })});
}

void addBalls(std::vector<NamedPicture>& out) {
  for (BallLook look : allBallLooks())
    out.push_back({ballPictureName(look), PictureSource::painted([look](int w, int h) {
                     return centred(ballSprite(look, side(w, h)), w, h);
                   })});
  for (BallLook look : allBallLooks())
    if (hasSymbol(look))
      out.push_back({ballPictureName(look) + "_symbol", PictureSource::painted([look](int w, int h) {
                       return centred(ballSprite(look, side(w, h), true), w, h);
                     })});
}

void addEffects(std::vector<NamedPicture>& out) {
  auto square = [](Image (*draw)(int)) {
    return PictureSource::painted([draw](int w, int h) { return centred(draw(side(w, h)), w, h); });
  };
  out.push_back({"target_star", square(targetStar)});
  out.push_back({"explosion", PictureSource::painted([](int w, int h) {
                   return centred(explosionParticle(side(w, h), Color::white()), w, h);
                 })});
  out.push_back({"flame", square(flameParticle)});
  out.push_back({"soft", square(softParticle)});
}

void addCreatures(std::vector<NamedPicture>& out) {
  auto square = [](Image (*draw)(int)) {
    return PictureSource::painted([draw](int w, int h) { return centred(draw(side(w, h)), w, h); });
  };
  for (int level = 0; level < 3; ++level)
    out.push_back({"spider" + std::to_string(level), PictureSource::painted([level](int w, int h) {
                     return centred(spiderPicture(level, side(w, h)), w, h);
                   })});
  out.push_back({"butterfly", square(butterflyPicture)});
  out.push_back({"bonus_liana", square(lianaBonusPicture)});
  out.push_back({"bonus_score", square(scoreBonusPicture)});
  out.push_back({"electric_liana", square(electricLianaPicture)});
}

std::vector<NamedPicture> makeCatalogue() {
  std::vector<NamedPicture> out;
  addStyle(out);
  addBalls(out);
  addEffects(out);
  addCreatures(out);
  return out;
}

}  // namespace

const std::vector<NamedPicture>& pictureCatalogue() {
  static const std::vector<NamedPicture> catalogue = makeCatalogue();
  return catalogue;
}

}  // namespace art
