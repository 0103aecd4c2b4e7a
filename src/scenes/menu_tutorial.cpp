/*
 * Draws the help pages in code and keeps their sentences beside them, along with a picture and a
 * sentence for the boosts. A page and its text meet by index alone: `page(n)` must show what entry
 * n of the text list says, so a new page needs a case, a text in the same slot and a larger page
 * count. Page pictures go through the lazy cache of the menu widgets, which may run the drawing
 * later, while a boost picture is drawn at once when first needed. Places are page pixels, with y
 * growing downwards.
 */
#include "scenes/menu_tutorial.h"

#include "art/ball_art.h"
#include "art/effects_art.h"
#include "scenes/game_art.h"
#include "scenes/menu_widgets.h"

#include "engine/art/icons.h"
#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/render/sprite_library.h"

#include <fmt/format.h>

#include <cmath>

namespace menu {

namespace {

using art::BallLook;
using engine::Color;
using engine::Image;

// Seven balls of 56 take 392 of the 400 pixels across, which leaves a margin of 4 at both ends.
constexpr int kW = 400, kH = 250, kBall = 56;
constexpr int kPages = 16;

// One ball of a page: `x` and `y` are its centre and `size` its diameter. Balls of the honeycomb
// keep the default size, so that neighbours placed one `kBall` apart just touch.
struct Placed {
  BallLook look;
  int x, y;
  int size = kBall;
};

// A dotted aiming line from the launcher to a point, as the game draws it.
void aim(Image& img, engine::Vec2f from, engine::Vec2f to) {
  // Runs over the inner eight of nine steps, so neither end gets a dot. From {200, 220} to {150,
  // 120} the first dot lands near {194, 209} and the last near {156, 131}.
  for (int i = 1; i < 9; ++i) {
    engine::Vec2f p = from + (to - from) * (static_cast<float>(i) / 9);
    Color dot = Color::white().withAlpha(0.9f);
    engine::paintShape(
        img, [p](engine::Vec2f q) { return engine::sdf::circle(q, p, 5); },
        [dot](engine::Vec2f) { return dot; });
  }
}

void put(Image& img, const Placed& b, bool symbols) {
  // The picture is placed by its top left corner, hence the half size taken off: a ball of 56
  // centred at {200, 220} is pasted at {172, 192}.
  img.blendImage(art::ballSprite(b.look, b.size, symbols), b.x - b.size / 2, b.y - b.size / 2);
}

// A row of the honeycomb: balls side by side, shifted by half on odd rows; seven fit the page.
std::vector<Placed> row(std::initializer_list<BallLook> looks, int y, bool shifted) {
  std::vector<Placed> out;
  // The first centre is 28 + 4 = 32, or 60 on a shifted row. Seven unshifted balls end at 396 and
  // six shifted ones at 368, both inside the page.
  int x = kBall / 2 + 4 + (shifted ? kBall / 2 : 0);
  for (BallLook l : looks) {
    out.push_back({l, x, y});
    x += kBall;
  }
  return out;
}

// Pots, stars, icons and aiming dots go onto the panel while the case runs; balls are only
// collected and are painted after the switch, in the order they were added. Balls therefore cover
// what they overlap, such as the first dots of a line that starts in the middle of the launcher's
// ball.
Image page(int n, bool symbols) {
  Image img = engine::roundedPanel(kW, kH, 24, Color::fromHex(0x1f3d6e), Color::fromHex(0x7fa3e0), 4);
  const BallLook B = BallLook::Blue, R = BallLook::Red, G = BallLook::Green, Y = BallLook::Yellow,
                 V = BallLook::Violet;
  std::vector<Placed> balls;
  auto add = [&](std::vector<Placed> more) { balls.insert(balls.end(), more.begin(), more.end()); };
  engine::Vec2f launcher{200, 220};
  switch (n) {
    case 0:  // aim and shoot into a group
      add(row({R, R, B, G, G, Y, V}, 34, false));
      add(row({B, B, G, Y, Y, R}, 86, true));
      balls.push_back({B, 200, 220});
      aim(img, launcher, {150, 120});
      break;
    case 1:  // falling balls fill the pots
      add(row({G, G, G, Y, R, R, V}, 34, false));
      add(row({B, Y}, 86, true));
      balls.push_back({Y, 120, 150, 48});
      balls.push_back({B, 70, 190, 48});
      // Four pots of 80 start at 10, 110, 210 and 310, so the last ends at 390. The ball at {70,
      // 190} reaches down to 214 and shows in front of its pot, whose top is at 204.
      for (int i = 0; i < 4; ++i)
        img.blendImage(art::potPicture(80, 44, Color::fromHex(0xf0ad4e)), 10 + i * 100, 204);
      break;
    case 2:  // a bank shot off the wall
      add(row({V, V, R, B, G, Y, R}, 34, false));
      balls.push_back({V, 200, 220});
      // Both lines meet at {385, 150}, close to the right edge, so they read as one path with a
      // bend at the wall.
      aim(img, launcher, {385, 150});
      aim(img, {385, 150}, {300, 60});
      break;
    case 3:  // swap the waiting ball
      add(row({R, R, Y, Y, G, G, B}, 34, false));
      balls.push_back({R, 200, 210});
      balls.push_back({Y, 110, 220, 44});
      aim(img, {125, 205}, {180, 210});
      break;
    case 4:  // stars in the top row
      add(row({B, G, R, Y, V, B, G}, 86, true));
      // Stars of 50 start at 20, 82 and so on up to 330; the last ends at 380.
      for (int i = 0; i < 6; ++i) img.blendImage(art::targetStar(50), 20 + i * 62, 10);
      break;
    case 5:  // combo
      add(row({R, R, R, R, R, R, R}, 34, false));
      add(row({Y, Y, Y, Y, Y, Y}, 86, true));
      img.blendImage(engine::icon(engine::Icon::ArrowUp, 70, Color::fromHex(0xffc93c)), 165, 130);
      break;
    case 6:  // moves are limited
      add(row({B, G, R, Y, V, B, G}, 34, false));
      img.blendImage(engine::icon(engine::Icon::PlusFive, 90, Color::fromHex(0x4cc15a)), 155, 120);
      break;
    case 7:  // three stars
      // The stars span 55 to 345, which centres them on the page, and the middle one stands 30
      // pixels higher.
      for (int i = 0; i < 3; ++i)
        img.blendImage(engine::star(90, Color::fromHex(0xffc93c), Color::fromHex(0xb87a10)), 55 + i * 100,
                       i == 1 ? 50 : 80);
      break;
    case 8:  // free the animals
      add(row({G, B, G, B, G, B, G}, 34, false));
      balls.push_back({BallLook::Animal, 200, 120, 90});
      balls.push_back({R, 200, 220});
      break;
    case 9:  // the rainbow ball
      add(row({R, G, B, Y, V, R, G}, 34, false));
      add(row({Y, V, R, G, B, Y}, 86, true));
      balls.push_back({BallLook::Rainbow, 200, 210, 70});
      aim(img, launcher, {200, 130});
      break;
    case 10:  // the fire ball
      add(row({R, G, B, Y, V, R, G}, 34, false));
      add(row({Y, V, R, G, B, Y}, 86, true));
      balls.push_back({BallLook::Fire, 200, 210, 70});
      aim(img, launcher, {260, 60});
      break;
    case 11:  // the centre ball of a round field
      for (int k = 0; k < 6; ++k) {
        // A sixth of a turn in radians, so six balls of alternating colour close the ring. The
        // casts cut off fractions: k = 1 gives {234, 170}.
        float a = static_cast<float>(k) * 1.0472f;
        balls.push_back({k % 2 ? R : B, 200 + static_cast<int>(70 * std::cos(a)),
                         110 + static_cast<int>(70 * std::sin(a))});
      }
      // Its radius of 40 and the ring's 28 add up to 68, just under the ring's radius of 70, so
      // the balls stay apart.
      balls.push_back({BallLook::CenterBall, 200, 110, 80});
      break;
    case 13:  // a light takes its row down
      add(row({G, B, G, BallLook::Light, R, G, B}, 34, false));
      add(row({Y, V, R, Y, G, B}, 86, true));
      balls.push_back({R, 200, 220});
      aim(img, launcher, {200, 70});
      img.blendImage(engine::icon(engine::Icon::ArrowUp, 60, Color::fromHex(0xffe57a)), 340, 150);
      break;
    case 14:  // a cloud turns into a colour when touched
      add(row({B, B, BallLook::Cloud, G, G, Y, Y}, 34, false));
      add(row({R, V, R, V, R, V}, 86, true));
      balls.push_back({BallLook::Cloud, 90, 170, 64});
      aim(img, {130, 170}, {255, 170});
      balls.push_back({G, 290, 170, 64});
      break;
    case 15:  // a black hole swallows the shot
      add(row({V, V, R, B, G, Y, Y}, 34, false));
      balls.push_back({BallLook::BlackHole, 140, 110, 70});
      balls.push_back({Y, 200, 220});
      aim(img, launcher, {148, 122});
      break;
    // Page 12 has no case of its own and is drawn here, as would be a page number without a case.
    default:  // the boosts
      img.blendImage(engine::icon(engine::Icon::PlusFive, 100, Color::fromHex(0x4cc15a)), 40, 70);
      balls.push_back({BallLook::Rainbow, 200, 120, 100});
      balls.push_back({BallLook::Fire, 320, 120, 100});
      break;
  }
  for (const Placed& b : balls) put(img, b, symbols);
  return img;
}

}  // namespace

// Entries 9 and 10 borrow the shop's sentences, so a change in `boostLine` changes the help pages
// too. Entry 12 has its own wording for all the boosts together.
std::vector<std::string> tutorialTexts() {
  return {
      N_("Drag to aim and let go to shoot. Three or more balls of one colour burst."),
      N_("Balls that no longer hang from the top fall into the pots for extra points."),
      N_("Bounce a shot off the side walls to reach the balls behind others."),
      N_("Tap the small waiting ball to swap it with the one in the launcher."),
      N_("Free the six stars of the top row to win the level."),
      N_("Burst group after group: a long combo doubles what the pots give."),
      N_("Every shot costs a move. Win before the moves run out."),
      N_("Score more for more stars: up to three on every level."),
      N_("Burst the bubbles around the animals to set every one of them free."),
      boostLine(BoostType::ColorBallBoost),
      boostLine(BoostType::FireBallBoost),
      N_("On a round field, free the golden ball in the middle."),
      N_("Stuck? Boosts give five more moves, a rainbow ball or a fire ball."),
      N_("Land a ball beside a light and the light takes its whole row down."),
      N_("A cloud turns into a coloured ball when a ball lands or bursts beside it."),
      N_("A black hole swallows every ball shot into it. Aim around it."),
  };
}

// The switch is read at each call, and the picture's name tells the two looks apart, for example
// "ui/tutorial_3" and "ui/tutorial_3_symbol". With one name for both, the cache would go on
// returning the look that was asked for first.
std::vector<engine::SpritePtr> tutorialPictures(engine::Engine& e) {
  const bool symbols = ballSymbolsOn(e);
  std::vector<engine::SpritePtr> out;
  // The drawing may run after this loop has ended, so it captures `i` and `symbols` by value. The
  // size given here has to match the panel that `page` creates.
  for (int i = 0; i < kPages; ++i)
    out.push_back(cachedLazy(e, fmt::format("ui/tutorial_{}{}", i, symbols ? "_symbol" : ""), kW, kH,
                             [i, symbols] { return page(i, symbols); }));
  return out;
}

// Types without a case get the sentence about five more moves, just as `boostPicture` gives them
// the plus-five icon; a new boost needs a case in both.
const char* boostLine(BoostType type) {
  switch (type) {
    case BoostType::ColorBallBoost:
      return N_("The rainbow ball bursts the balls around the spot where it stops, whatever their colour.");
    case BoostType::FireBallBoost:
      return N_("The fire ball burns straight through up to nine balls in its way.");
    default:
      return N_("Five more moves for the level.");
  }
}

// The name holds the type's number, so each type keeps a picture of its own, even where two would
// share the default drawing.
engine::SpritePtr boostPicture(engine::Engine& e, BoostType type) {
  return cached(e, fmt::format("ui/boost_{}", static_cast<int>(type)), [type] {
    switch (type) {
      case BoostType::ColorBallBoost:
        return art::ballSprite(BallLook::Rainbow, 160);
      case BoostType::FireBallBoost:
        return art::ballSprite(BallLook::Fire, 160);
      default:
        return engine::icon(engine::Icon::PlusFive, 160, Color::fromHex(0x4cc15a));
    }
  });
}

}  // namespace menu
