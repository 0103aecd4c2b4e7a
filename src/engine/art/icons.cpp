/*
 * Draws the icons from signed distance functions, negative inside a shape and positive outside, so
 * no picture files are needed. Each shape function combines simple primitives by union,
 * intersection and subtraction, and shapeOf picks the one for an Icon. icon() paints that shape in
 * the caller's colour, then adds a second layer for the gem and the plus-five badge.
 */
#include "engine/art/icons.h"

#include "engine/art/shapes.h"

#include <cmath>

namespace engine {

namespace {

// All shapes below are in unit space (-1..1), y down, inside a margin of about 0.15.

float playShape(Vec2f p) {
  const Vec2f tri[] = {{-0.45f, -0.65f}, {0.7f, 0.0f}, {-0.45f, 0.65f}};
  // Taking 0.08 off the distance grows the triangle by that much and rounds its corners; the tip
  // moves from x = 0.7 to 0.78.
  return sdf::polygon(p, tri) - 0.08f;
}

float pauseShape(Vec2f p) {
  return sdf::unite(sdf::roundedBox(p, {-0.33f, 0.0f}, {0.17f, 0.65f}, 0.08f),
                    sdf::roundedBox(p, {0.33f, 0.0f}, {0.17f, 0.65f}, 0.08f));
}

float homeShape(Vec2f p) {
  const Vec2f roof[] = {{0.0f, -0.78f}, {0.82f, -0.02f}, {-0.82f, -0.02f}};
  float body = sdf::roundedBox(p, {0.0f, 0.32f}, {0.55f, 0.42f}, 0.06f);
  float house = sdf::unite(sdf::polygon(p, roof) - 0.04f, body);
  float door = sdf::roundedBox(p, {0.0f, 0.5f}, {0.16f, 0.26f}, 0.05f);
  // The door reaches down to 0.5 + 0.26 = 0.76, just past the body's lower edge at 0.32 + 0.42 =
  // 0.74, so the cut is open at the bottom.
  return sdf::subtract(house, door);
}

float closeShape(Vec2f p) {
  return sdf::unite(sdf::segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f),
                    sdf::segment(p, {0.55f, -0.55f}, {-0.55f, 0.55f}, 0.14f));
}

float heartShape(Vec2f p) {
  // This triangle fills the space below and between the two lobes and forms the point.
  const Vec2f tip[] = {{-0.76f, -0.12f}, {0.76f, -0.12f}, {0.0f, 0.74f}};
  float lobes = sdf::unite(sdf::circle(p, {-0.36f, -0.3f}, 0.41f), sdf::circle(p, {0.36f, -0.3f}, 0.41f));
  return sdf::unite(lobes, sdf::polygon(p, tip) - 0.04f);
}

float gemShape(Vec2f p) {
  const Vec2f outline[] = {{-0.4f, -0.6f}, {0.4f, -0.6f}, {0.8f, -0.18f}, {0.0f, 0.72f}, {-0.8f, -0.18f}};
  return sdf::polygon(p, outline) - 0.03f;
}

// The lines end on corners and edges of gemShape's outline, so a change to one needs the same
// change in the other.
float gemFacets(Vec2f p) {
  float d = sdf::segment(p, {-0.8f, -0.18f}, {0.8f, -0.18f}, 0.035f);
  d = sdf::unite(d, sdf::segment(p, {-0.2f, -0.6f}, {-0.35f, -0.18f}, 0.03f));
  d = sdf::unite(d, sdf::segment(p, {0.2f, -0.6f}, {0.35f, -0.18f}, 0.03f));
  d = sdf::unite(d, sdf::segment(p, {-0.35f, -0.18f}, {0.0f, 0.72f}, 0.03f));
  return sdf::unite(d, sdf::segment(p, {0.35f, -0.18f}, {0.0f, 0.72f}, 0.03f));
}

float noteHead(Vec2f p, Vec2f c) {
  // A tilted ellipse, approximated by squashing the space around its centre.
  Vec2f q = p - c;
  float s = std::sin(-0.45f), k = std::cos(-0.45f);
  Vec2f r{q.x * k - q.y * s, q.x * s + q.y * k};
  // Stretching y by 1.45 flattens the head to a half height of about 0.24 / 1.45 = 0.17. It also
  // makes the distance too steep in that direction, which the factor 0.8 tempers.
  return (length({r.x, r.y * 1.45f}) - 0.24f) * 0.8f;
}

float musicNoteShape(Vec2f p) {
  float d = sdf::unite(noteHead(p, {-0.42f, 0.5f}), noteHead(p, {0.42f, 0.38f}));
  // Each stem stands 0.2 to the right of its head's centre, at -0.42 + 0.2 = -0.22 and 0.42 + 0.2
  // = 0.62. The beam runs from -0.29 to 0.69, the outer sides of the two strokes of radius 0.07.
  d = sdf::unite(d, sdf::segment(p, {-0.22f, 0.48f}, {-0.22f, -0.52f}, 0.07f));
  d = sdf::unite(d, sdf::segment(p, {0.62f, 0.36f}, {0.62f, -0.66f}, 0.07f));
  const Vec2f beam[] = {{-0.29f, -0.5f}, {0.69f, -0.78f}, {0.69f, -0.5f}, {-0.29f, -0.22f}};
  return sdf::unite(d, sdf::polygon(p, beam));
}

float speakerBody(Vec2f p) {
  const Vec2f cone[] = {{-0.7f, -0.22f}, {-0.38f, -0.22f}, {0.02f, -0.6f},
                        {0.02f, 0.6f},   {-0.38f, 0.22f},  {-0.7f, 0.22f}};
  return sdf::polygon(p, cone) - 0.05f;
}

float soundWaves(Vec2f p) {
  // Two arcs: rings cut to a wedge opening to the right.
  float angle = std::atan2(p.y, p.x - 0.02f);
  // Negative within 0.75 radians of the x axis; multiplying by the length turns the angle into
  // something close to a distance, so the edges stay even along the arcs.
  float wedge = (std::abs(angle) - 0.75f) * length(p);
  float waves =
      sdf::unite(sdf::ring(p, {0.02f, 0.0f}, 0.38f, 0.065f), sdf::ring(p, {0.02f, 0.0f}, 0.68f, 0.065f));
  // The last term keeps the waves to the right of x = 0.08, clear of the cone, whose grown edge
  // ends at 0.07.
  return sdf::intersect(waves, sdf::intersect(wedge, 0.08f - p.x));
}

float speakerShape(Vec2f p) {
  return sdf::unite(speakerBody(p), soundWaves(p));
}

float speakerOffShape(Vec2f p) {
  // The cross takes the place of the waves, to the right of the same speaker body.
  float cross = sdf::unite(sdf::segment(p, {0.28f, -0.28f}, {0.78f, 0.22f}, 0.07f),
                           sdf::segment(p, {0.78f, -0.28f}, {0.28f, 0.22f}, 0.07f));
  return sdf::unite(speakerBody(p), cross);
}

float arrowUpShape(Vec2f p) {
  const Vec2f head[] = {{0.0f, -0.75f}, {0.62f, -0.08f}, {-0.62f, -0.08f}};
  return sdf::unite(sdf::polygon(p, head) - 0.05f, sdf::roundedBox(p, {0.0f, 0.3f}, {0.19f, 0.45f}, 0.06f));
}

// "+5" drawn with round strokes, seven-segment style, so it needs no font.
float plusFiveGlyphs(Vec2f p) {
  float plus = sdf::unite(sdf::segment(p, {-0.62f, 0.0f}, {-0.18f, 0.0f}, 0.075f),
                          sdf::segment(p, {-0.4f, -0.22f}, {-0.4f, 0.22f}, 0.075f));
  float five = sdf::segment(p, {0.48f, -0.42f}, {0.1f, -0.42f}, 0.075f);
  five = sdf::unite(five, sdf::segment(p, {0.1f, -0.42f}, {0.09f, -0.03f}, 0.075f));
  // The bowl of the 5: a ring open towards the left.
  Vec2f bowlCentre{0.25f, 0.14f};
  Vec2f q = p - bowlCentre;
  // Keeps the ring where the angle is below 2.3 radians either way, leaving a gap of about 96
  // degrees on the left. The factor 0.2 is the ring's radius and turns the angle into arc length.
  float openLeft = (std::abs(std::atan2(q.y, q.x)) - 2.3f) * 0.2f;
  five = sdf::unite(five, sdf::intersect(sdf::ring(p, bowlCentre, 0.2f, 0.075f), openLeft));
  return sdf::unite(plus, five);
}

float lockShape(Vec2f p) {
  float body = sdf::roundedBox(p, {0.0f, 0.28f}, {0.58f, 0.45f}, 0.12f);
  // The body's top is at 0.28 - 0.45 = -0.17 and hides the lower part of the ring, so only an arch
  // shows.
  float shackle = sdf::intersect(sdf::ring(p, {0.0f, -0.24f}, 0.36f, 0.1f), p.y + 0.1f - 0.35f);
  float hole =
      sdf::unite(sdf::circle(p, {0.0f, 0.2f}, 0.12f), sdf::segment(p, {0.0f, 0.2f}, {0.0f, 0.45f}, 0.05f));
  // The keyhole is cut last, from the union: the ring's bottom, near y = 0.12, would otherwise
  // fill its upper part.
  return sdf::subtract(sdf::unite(body, shackle), hole);
}

float shapeOf(Icon which, Vec2f p) {
  switch (which) {
    case Icon::Play:
      return playShape(p);
    case Icon::Pause:
      return pauseShape(p);
    case Icon::Home:
      return homeShape(p);
    case Icon::Close:
      return closeShape(p);
    case Icon::Heart:
      return heartShape(p);
    case Icon::Gem:
      return gemShape(p);
    case Icon::MusicNote:
      return musicNoteShape(p);
    case Icon::Speaker:
      return speakerShape(p);
    case Icon::SpeakerOff:
      return speakerOffShape(p);
    case Icon::ArrowUp:
      return arrowUpShape(p);
    case Icon::ArrowDown:
      // Flipping y before the lookup turns the up arrow over, so both arrows stay alike.
      return arrowUpShape({p.x, -p.y});
    case Icon::PlusFive:
      // Only the round badge; icon() paints the glyphs over it.
      return sdf::circle(p, {}, 0.9f);
    case Icon::Lock:
      return lockShape(p);
  }
  // A value without a case counts as outside everywhere, so nothing is painted.
  return 1.0f;
}

}  // namespace

Image icon(Icon which, int size, Color color) {
  Image image(size, size);
  if (image.empty()) return image;
  paintUnit(
      image, [which](Vec2f p) { return shapeOf(which, p); }, color);
  // These layers must follow the base shape, which would otherwise cover them.
  if (which == Icon::Gem) paintUnit(image, gemFacets, color.lighter(0.5f));
  if (which == Icon::PlusFive) paintUnit(image, plusFiveGlyphs, Color::white());
  return image;
}

// A new Icon needs a case here and in shapeOf; without them it is named "unknown" and drawn blank.
std::string_view iconName(Icon which) {
  switch (which) {
    case Icon::Play:
      return "play";
    case Icon::Pause:
      return "pause";
    case Icon::Home:
      return "home";
    case Icon::Close:
      return "close";
    case Icon::Heart:
      return "heart";
    case Icon::Gem:
      return "gem";
    case Icon::MusicNote:
      return "music_note";
    case Icon::Speaker:
      return "speaker";
    case Icon::SpeakerOff:
      return "speaker_off";
    case Icon::ArrowUp:
      return "arrow_up";
    case Icon::ArrowDown:
      return "arrow_down";
    case Icon::PlusFive:
      return "plus_five";
    case Icon::Lock:
      return "lock";
  }
  return "unknown";
}

}  // namespace engine
