#pragma once
// One drawing operation for a backend. Every coordinate is already in screen pixels with the
// origin at the bottom left (y up), so a backend only flips y and executes.

#include "engine/art/color.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/text_align.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;

enum class DrawKind {
  Sprite,  ///< a textured quad (sprite null: a filled rectangle of `color`)
  Line,    ///< a polyline of `width` pixels
  Text,    ///< a line of text
};

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  const Component* source = nullptr;  ///< the renderer or UI element that made it
  bool ui = false;                    ///< from a canvas (drawn after every world item)
  Color color = Color::white();

  // Sprite: quad centre and full size in pixels, rotation counter-clockwise in degrees about
  // the centre, part of the picture (0..1, from the top left of the image) and flips.
  SpritePtr sprite;
  Vec2 center;
  Vec2 size;
  float rotation = 0;
  Rect uv{{0, 0}, {1, 1}};
  bool flipX = false;
  bool flipY = false;

  // Line.
  std::vector<Vec2> points;
  float width = 1;

  // Text: `center` is the anchor point (vertical centre of the line; left edge, middle or
  // right edge by `align`), `fontPx` the font size in pixels.
  std::string text;
  float fontPx = 16;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  float wrapPx = 0;     ///< widest line in pixels; 0 keeps the text on one line
  Vec2 boxPx;           ///< the rectangle the text is to stay in (a side of 0: no limit)
  bool shrink = false;  ///< set smaller when it would leave `boxPx` (engine/render/text_layout.h)
  std::optional<Color> outline;
  std::optional<Color> shadow;
  Vec2 shadowOffset{2, -2};  ///< pixels, y up

  // Sort key (world items): layer index, order, z (larger z is farther and draws first).
  int layer = 0;
  int order = 0;
  float z = 0;
};

}  // namespace engine
