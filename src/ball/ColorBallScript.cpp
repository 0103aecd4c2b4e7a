#include "ball/ColorBallScript.h"

void ColorBallScript::SetColor(BallColor color) {
  mainColor = color;
}
void ColorBallScript::SetColor(int color) {
  mainColor = static_cast<BallColor>(color);
}
void ColorBallScript::ChangeRandomColor() {}
void ColorBallScript::update() {}
void ColorBallScript::show(const engine::SpritePtr&) {}
