#pragma once

#include "engine/art/color.h"
#include "engine/art/image.h"
#include "engine/art/shapes.h"

#include <array>
#include <functional>

namespace engine {

/// Base colour of a ball at a point of its disc; u, v in -1..1 from the centre, v down.
using SphereSurface = std::function<Color(float u, float v)>;

/// A glossy ball filling a size×size picture: soft light from the upper left, a darker rim, a
/// specular highlight at the upper left. Transparent outside the circle.
Image shadedSphere(int size, Color base);
/// The same lighting over a surface colour that varies across the ball (bands, swirls).
Image shadedSphere(int size, const SphereSurface& surface);

/// A filled circle, anti-aliased.
Image disc(int size, Color color);
/// A circle outline `thickness` pixels wide touching the picture's edges.
Image ring(int size, Color color, float thickness);
/// A soft round glow: full colour at the centre fading to transparent at the edge.
Image softDot(int size, Color color);

/// A w×h panel with rounded corners, a subtle top-to-bottom gradient and a border drawn inside
/// the edge. A borderWidth of 0 draws no border.
Image roundedPanel(int width, int height, float radius, Color fill, Color border, float borderWidth);

/// A five-pointed star, point up, filling the picture, with a lighter top and an outline.
Image star(int size, Color fill, Color outline);

/// Corners of a five-pointed star in unit space (centre 0,0, outer radius `outer`), point up.
std::array<Vec2f, 10> starCorners(float outer, float inner);

}  // namespace engine
