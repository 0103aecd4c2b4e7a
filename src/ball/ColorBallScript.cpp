/*
 * Keeps a ball's colour value and its picture in step, and its tag too when the colour is set by
 * enum value. Both setters end in show, which swaps the sprite on the renderer if the object has
 * one. Random recolouring draws from the colours PlayField lists and goes through a setter as
 * well.
 */
#include "ball/ColorBallScript.h"

#include "ball/PlayField.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

#include <string>

void ColorBallScript::SetColor(BallColor color) {
  mainColor = color;
  std::string name{ballColorName(color)};
  std::string picture = "ball_" + name;
  for (auto& s : sprites)
    if (s && s->name == picture) {
      show(s);
      break;
    }
  gameObject().setTag(name);
}

void ColorBallScript::SetColor(int color) {
  mainColor = static_cast<BallColor>(color);
  // The number is both the BallColor value and the index, so sprites must be in the order of the
  // enum for picture and colour to agree.
  if (color >= 0 && color < static_cast<int>(sprites.size()))
    show(sprites[color]);
  else
    engine::log::warn("ball", "no colour picture number {}", color);
}

void ColorBallScript::ChangeRandomColor() {
  auto* ms = PlayField::Instance;
  if (!ms) return;
  ms->GetColorsInGame();
  int count = static_cast<int>(PlayField::colorsDict.size());
  if (count == 0) return;
  int key = engine().random().range(0, count);
  // Keys are expected to run from 0 to count - 1; a drawn key that is absent leaves the ball as it
  // was.
  auto it = PlayField::colorsDict.find(key);
  if (it != PlayField::colorsDict.end()) SetColor(it->second);
}

void ColorBallScript::update() {
  if (transform().position().y <= -16 && !gameObject().parent()) engine().destroy(&gameObject());
}

void ColorBallScript::show(const engine::SpritePtr& s) {
  if (auto* sr = gameObject().getComponent<engine::SpriteRenderer>()) sr->sprite = s;
}
