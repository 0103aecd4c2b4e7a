#pragma once
// A ball's colour: its picture ("ball_<colour>") and its tag (the colour's name).

#include "level/BallColor.h"

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <vector>

class ColorBallScript : public engine::Component {
 public:
  /// Colour pictures, set by the template; found by name "ball_<colour>" or by index.
  std::vector<engine::SpritePtr> sprites;
  BallColor mainColor = BallColor::blue;

  /// Sets the colour, its picture and the tag.
  void SetColor(BallColor color);
  /// Sets the colour and shows sprites[color]; the tag stays.
  void SetColor(int color);
  /// Becomes a colour still on the board (clouds).
  void ChangeRandomColor();

  /// A parentless ball below y = -16 removes itself.
  void update() override;

 private:
  void show(const engine::SpritePtr& s);
};
