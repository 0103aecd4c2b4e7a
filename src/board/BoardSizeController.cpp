/*
 * Measures both rectangles with their scale divided out, gives the board the scale that matches
 * the reference width, then checks that width in pixels against the screen. A missing reference or
 * a board of zero width leaves the scale as it was.
 */
#include "board/BoardSizeController.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

namespace {

constexpr std::string_view kTag = "board";

// The rectangle's own width in interface units, before any scale.
float rectWidth(const engine::UIElement& e) {
  engine::Vec2 scale = e.pixelScale();
  return scale.x != 0 ? e.screenRect().width() / scale.x : 0;
}

}  // namespace

void BoardSizeController::start() {
  if (!gameBoardScaler || !gameBoard || !mainCanvas) {
    engine::log::warn(kTag, "BoardSizeController on '{}' misses a rectangle or the canvas",
                      gameObject().name());
    return;
  }
  float board = rectWidth(*gameBoard);
  float reference = rectWidth(*gameBoardScaler);
  if (board <= 0) return;
  float s = reference / board;
  engine::Transform& t = gameBoard->transform();
  t.setLocalScale({s, s});

  float w = reference * mainCanvas->pixelScale();
  float p = engine().screenSize().x;
  engine::log::debug(kTag, "board width {} px, screen width {} px", w, p);
  if (w > p) {
    // Board 800, reference 600: s is 0.75. At 2 pixels per unit that is 1200 on a 1080 screen, so
    // the scale becomes 0.75 * 0.9 = 0.675.
    engine::Vec2 fitted = t.localScale() * (p / w);
    t.setLocalScale(fitted);
    engine::log::debug(kTag, "board scaled to {} x {}", fitted.x, fitted.y);
  }
}
