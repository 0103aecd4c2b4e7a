/*
 * Paints the pictures of the level map in code, from signed distance shapes, and puts them into an
 * engine's sprite library. The painters return an Image each; drawn() runs them once per process
 * and keeps the sprites with their names, and registerMapSprites copies those entries to the
 * engine that asks. Scenery is painted once per zone from the colours in kZoneLooks, while the
 * ground and the fade are white and take their colour from a tint. scenerySprite forms the names
 * both for storing and for looking up, and zone arguments index the table unchecked, so they must
 * lie in 0 to kZones - 1.
 */
#include "scenes/map_art.h"

#include "art/style.h"

#include "engine/art/icons.h"
#include "engine/art/shapes.h"
#include "engine/art/sprite_toolkit.h"
#include "engine/engine.h"
#include "engine/render/sprite_library.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace mapart {

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2f;
namespace sdf = engine::sdf;

// Colours of one zone as 0xRRGGBB. The two leaf tones are the light and dark ends of the foliage
// gradients; ground, road and roadEdge are handed out by the colour functions at the end.
struct ZoneLook {
  uint32_t ground, leaf, leafDark, road, roadEdge;
};
// Meadow, pine forest, autumn, snow, desert: a new look every few levels.
constexpr ZoneLook kZoneLooks[kZones] = {{0x86c96a, 0x4caf50, 0x2e7d32, 0xf2dfae, 0xb99a5b},
                                         {0x5fae6a, 0x2e8b57, 0x1b5e3a, 0xe7d3a1, 0x9c8350},
                                         {0xd2b85c, 0xf08a24, 0xb5521b, 0xf5e6c0, 0xb08d4f},
                                         {0xe8f0f6, 0x6fa8a0, 0x3f6f69, 0xaec3d6, 0x6f86a0},
                                         {0xe9c98a, 0x7fb069, 0x4d7f3d, 0xfbe8c2, 0xc39a5e}};

Color hex(uint32_t rgb, float a = 1) {
  return Color::fromHex(rgb, a);
}

// Pixel-space shapes in one colour or with a shading function.
template <class Distance>
void fillPx(Image& img, Distance&& d, Color c) {
  engine::paintShape(img, d, [c](Vec2f) { return c; });
}
// The constraint limits this overload to callables that take a point, so a plain Color goes to the
// overload above. Points are in pixels from the top left with y growing downward, and a distance
// below zero is inside the shape.
template <class Distance, class Shade>
requires std::invocable<Shade, Vec2f>
void fillPx(Image& img, Distance&& d, Shade&& shade) {
  engine::paintShape(img, d, shade);
}

// A disc and a centred ring in unit space (the picture's middle at 0, half its side 1).
void unitDisc(Image& img, Vec2f centre, float radius, Color c) {
  engine::paintUnit(
      img, [=](Vec2f p) { return sdf::circle(p, centre, radius); }, c);
}
void unitRing(Image& img, float radius, float halfWidth, Color c) {
  engine::paintUnit(
      img,
      [=](Vec2f p) {
        return sdf::ring(p, {0, 0}, radius, halfWidth);
      },
      c);
}

// Painted from back to front: a shadow shifted 0.04 down (about 2.6 pixels, as one unit is 64), a
// dark disc, then the sphere. The sphere is 104 wide and set in by 12, which centres it in 128 and
// leaves the dark disc showing as a rim about 8 pixels wide.
Image node(Color face) {
  Image img(128, 128);
  unitDisc(img, {0, 0.04f}, 0.96f, hex(0x000000, 0.25f));
  unitDisc(img, {0, 0}, 0.94f, face.darker(0.45f));
  img.blendImage(engine::shadedSphere(104, face), 12, 12);
  unitRing(img, 0.66f, 0.035f, hex(0xffffff, 0.45f));
  return img;
}

// Meant to lie over a node: the disc of 0.95 just covers the node's 0.94, its 0.88 opacity lets a
// little of the colour through, and the ring has the same radius and width so that both rings
// coincide.
Image lockCover() {
  Image img(128, 128);
  unitDisc(img, {0, 0}, 0.95f, hex(0x59606e, 0.88f));
  unitRing(img, 0.66f, 0.035f, hex(0xffffff, 0.2f));
  return img;
}

Image padlock() {
  Image img(64, 64);
  unitDisc(img, {0, 0}, 0.98f, hex(0x3a3f4b));
  img.blendImage(engine::icon(engine::Icon::Lock, 44, hex(0xffd36b)), 10, 9);
  return img;
}

// The finish beyond the last node: a flag on a pole over a round plinth. Grey while levels are left;
// chequered on a golden plinth once every level is won.
Image finishFlag(bool done) {
  Image img(128, 160);
  // One colour drives the plinth, its darker side and the knob on the pole, so the two states
  // differ just here and in the cloth.
  const Color plinth = done ? art::palette::color(art::palette::kGold) : hex(0x8a909c);
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {64, 146}, {46, 11}, 11);
      },
      hex(0x000000, 0.25f));
  // The slabs are stacked at y 146, 140 and 136, each painted over the one before; the strip left
  // visible below the top slab gives the plinth its thickness.
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {64, 140}, {44, 12}, 12);
      },
      plinth.darker(0.3f));
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {64, 136}, {40, 9}, 9);
      },
      plinth);
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::segment(p, {38, 134}, {38, 14}, 4.5f);
      },
      hex(0x5b4632));
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::circle(p, {38, 12}, 7);
      },
      plinth);
  // The cloth ripples a little; a chequer of 4 × 3 squares once it is won.
  auto wave = [](Vec2f p) { return 3.0f * std::sin((p.x - 42) * 0.09f); };
  // The cloth spans x 42 to 114 and y 19 to 69. Subtracting the wave from y bends a straight box,
  // and the wave is zero at x = 42, so the cloth stays attached to the pole while the rest ripples
  // by up to 3 pixels.
  fillPx(
      img,
      [wave](Vec2f p) {
        return sdf::roundedBox({p.x, p.y - wave(p)}, {78, 44}, {36, 25}, 3);
      },
      [done, wave](Vec2f p) {
        if (!done) return hex(0xc4c8d0);
        // Columns are 72 / 18 = 4 and rows 50 / 16.7, just under 3, so the bottom edge still falls
        // in row 2. The ripple is removed first to make the squares follow the cloth. At x = 70
        // and an unrippled y of 40, cx = 1 and cy = 1; the even sum gives a dark square. The cast
        // truncates toward zero, so edge pixels slightly left of 42 still belong to column 0.
        const int cx = static_cast<int>((p.x - 42) / 18), cy = static_cast<int>((p.y - wave(p) - 19) / 16.7f);
        return (cx + cy) % 2 == 0 ? hex(0x23262e) : Color::white();
      });
  return img;
}

// Gold fills from the left: earned = 2 gives gold, gold, grey. Zero or less leaves three grey
// stars, and 3 or more makes them all gold.
Image solidStars(int earned) {
  const int w = 192, h = 80, s = 56;
  Image img(w, h);
  fillPx(
      img,
      [&](Vec2f p) {
        return sdf::roundedBox(p, {96, 44}, {90, 30}, 28);
      },
      hex(0x3a2a1a, 0.55f));
  for (int i = 0; i < 3; ++i) {
    bool gold = i < earned;
    Image star = engine::star(s, gold ? hex(0xffc93c) : hex(0x8a8f99), gold ? hex(0x9a5a00) : hex(0x50545c));
    // A step of 58 for stars 56 wide leaves gaps of 2 pixels, at x 12, 70 and 128. The middle star
    // sits 14 pixels higher than its neighbours.
    img.blendImage(star, 12 + i * 58, i == 1 ? 2 : 16);
  }
  return img;
}

Image character() {
  Image img(128, 144);
  // Feet, body, eyes, cheeks and a smile: a small round walker.
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {44, 128}, {16, 10}, 9);
      },
      hex(0x5a2d82));
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {84, 128}, {16, 10}, 9);
      },
      hex(0x5a2d82));
  // The body comes after the feet so that it hides their upper part, and before the face, which it
  // would otherwise cover.
  img.blendImage(engine::shadedSphere(120, hex(0x9c5fe0)), 4, 4);
  for (float x : {46.0f, 82.0f}) {
    fillPx(
        img,
        [x](Vec2f p) {
          return sdf::circle(p, {x, 54}, 13);
        },
        Color::white());
    fillPx(
        img,
        [x](Vec2f p) {
          return sdf::circle(p, {x + 3, 57}, 7);
        },
        hex(0x1d1230));
    fillPx(
        img,
        [x](Vec2f p) {
          return sdf::circle(p, {x + 5, 53}, 2.5f);
        },
        Color::white());
  }
  for (float x : {32.0f, 96.0f})
    fillPx(
        img,
        [x](Vec2f p) {
          return sdf::circle(p, {x, 78}, 8);
        },
        hex(0xff7eb6, 0.6f));
  fillPx(
      img,
      [](Vec2f p) {
        // Intersecting the ring with the half-plane below y = 76 leaves its lower arc, the smile.
        // The sign is flipped because the distance must be negative where y is greater than 76.
        return sdf::intersect(sdf::ring(p, {64, 70}, 16, 3), -(p.y - 76));
      },
      hex(0x1d1230));
  return img;
}

Image shadow() {
  Image img(96, 32);
  fillPx(
      img,
      [](Vec2f p) {
        float dx = (p.x - 48) / 46, dy = (p.y - 16) / 14;
        // A scaled circle stands in for an ellipse; multiplying by the short radius turns the
        // result back into pixels. It is exact on the vertical axis but too small toward the ends:
        // one pixel past the right tip, at (95, 16), it gives about 0.3, so the edge is softer
        // there.
        return (std::sqrt(dx * dx + dy * dy) - 1) * 14;
      },
      hex(0x000000, 0.28f));
  return img;
}

// Soft blotches on white, tinted per zone by the sprite colour; tiles without seams.
Image ground() {
  const int n = 128;
  Image img(n, n, Color::white());
  auto wave = [](float x, float y) {
    // One full turn over the 128 pixels of the tile. The factors on x and y below are whole
    // numbers, so every wave ends where it began and neighbouring tiles meet without a seam; a
    // fractional factor would show one.
    const float k = 2 * 3.14159265f / 128;
    return 0.5f * std::sin(k * 2 * x + 1.3f) * std::cos(k * 3 * y) + 0.3f * std::sin(k * 5 * (x + y)) +
           0.2f * std::cos(k * 7 * x - k * 4 * y);
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // The three amplitudes add up to 1, which keeps v between 0.88 and 0.98: faint blotches that
      // never clip.
      float v = 0.93f + 0.05f * wave(static_cast<float>(x), static_cast<float>(y));
      img.setPixel(x, y, {v, v, v, 1});
    }
  return img;
}

Image tree(const ZoneLook& z) {
  Image img(96, 128);
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {48, 104}, {8, 22}, 4);
      },
      hex(0x7a4a25));
  // The gradient depends on the height in the picture, not on the circle, so the three discs merge
  // into one crown that darkens downward. The first entry names the tuple type for the braced ones
  // after it.
  for (auto [cx, cy, r] : {std::tuple{30.0f, 62.0f, 24.0f}, {66.0f, 62.0f, 24.0f}, {48.0f, 40.0f, 30.0f}})
    fillPx(
        img, [centre = Vec2f{cx, cy}, radius = r](Vec2f p) { return sdf::circle(p, centre, radius); },
        [&](Vec2f p) { return engine::lerp(hex(z.leaf).lighter(0.2f), hex(z.leafDark), (p.y - 10) / 80); });
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::circle(p, {38, 30}, 8);
      },
      hex(0xffffff, 0.22f));
  return img;
}

Image pine(const ZoneLook& z, bool snow) {
  Image img(96, 144);
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::roundedBox(p, {48, 126}, {7, 16}, 3);
      },
      hex(0x6b4226));
  // Three tiers with tops at 8, 38 and 68 and bases at 70, 100 and 130, widening from 26 to 42 on
  // each side. Every lower tier is painted over the foot of the one above, and the last one hides
  // most of the trunk.
  for (int k = 0; k < 3; ++k) {
    float top = 8 + k * 30.0f, base = top + 62;
    float half = 26 + k * 8.0f;
    std::vector<Vec2f> tri{{48, top}, {48 + half, base}, {48 - half, base}};
    fillPx(
        img, [&](Vec2f p) { return sdf::polygon(p, tri) - 2; },
        [&](Vec2f p) { return engine::lerp(hex(z.leaf), hex(z.leafDark), (p.y - top) / 62); });
    if (snow) {
      // At 26 of the tier's 62 pixels its half width is 0.42 of the full one; 0.45 makes the cap
      // overhang the sides slightly. It ends near top + 27.5, just above the rounded tip of the
      // next tier at top + 28, so that tier does not cut into it.
      std::vector<Vec2f> cap{{48, top}, {48 + half * 0.45f, top + 26}, {48 - half * 0.45f, top + 26}};
      fillPx(
          img, [&](Vec2f p) { return sdf::polygon(p, cap) - 1.5f; }, hex(0xffffff, 0.95f));
    }
  }
  return img;
}

Image bush(const ZoneLook& z) {
  Image img(96, 64);
  for (auto [cx, cy, r] : {std::tuple{28.0f, 40.0f, 20.0f}, {68.0f, 40.0f, 20.0f}, {48.0f, 28.0f, 24.0f}})
    fillPx(
        img, [centre = Vec2f{cx, cy}, radius = r](Vec2f p) { return sdf::circle(p, centre, radius); },
        [&](Vec2f p) { return engine::lerp(hex(z.leaf).lighter(0.15f), hex(z.leafDark), p.y / 64); });
  return img;
}

Image flower(uint32_t petals) {
  Image img(48, 48);
  for (int k = 0; k < 5; ++k) {
    // 1.2566 is a fifth of a full turn in radians, which spaces the petals evenly. They stop 3
    // pixels short of the middle, and the yellow disc painted last covers that gap.
    float a = k * 1.2566f;
    Vec2f c{24 + 11 * std::cos(a), 24 + 11 * std::sin(a)};
    fillPx(
        img, [c](Vec2f p) { return sdf::circle(p, c, 8); }, hex(petals));
  }
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::circle(p, {24, 24}, 7);
      },
      hex(0xffd23f));
  return img;
}

Image rock(bool snow) {
  Image img(96, 64);
  std::vector<Vec2f> outline{{10, 58}, {18, 28}, {40, 10}, {66, 14}, {86, 34}, {90, 58}};
  // Subtracting 3 from the distance grows the outline by 3 pixels and rounds its corners; the
  // lowest points at y = 58 then reach 61, still inside the picture.
  fillPx(
      img, [&](Vec2f p) { return sdf::polygon(p, outline) - 3; },
      [](Vec2f p) { return engine::lerp(hex(0xb8bcc4), hex(0x6f747d), p.y / 64); });
  if (snow) {
    std::vector<Vec2f> cap{{24, 26}, {40, 12}, {66, 16}, {80, 30}, {52, 26}};
    fillPx(
        img, [&](Vec2f p) { return sdf::polygon(p, cap) - 2; }, hex(0xffffff));
  }
  return img;
}

Image pond(bool ice) {
  Image img(160, 96);
  auto ellipse = [](Vec2f p, float rx, float ry) {
    float dx = (p.x - 80) / rx, dy = (p.y - 48) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
  };
  // The larger ellipse is the bank. The water painted over it is 8 pixels narrower and 7 lower on
  // each side, which leaves the bank as a rim.
  fillPx(
      img, [&](Vec2f p) { return ellipse(p, 76, 44); }, hex(ice ? 0xa9c6d8 : 0x5d8f4a));
  fillPx(
      img, [&](Vec2f p) { return ellipse(p, 68, 37); },
      [ice](Vec2f p) {
        return engine::lerp(hex(ice ? 0xe3f1fa : 0x6ec6ea), hex(ice ? 0xb5d4e8 : 0x2f86c0), p.y / 96);
      });
  fillPx(
      img,
      [](Vec2f p) {
        return sdf::segment(p, {52, 36}, {76, 32}, 2.5f);
      },
      hex(0xffffff, 0.6f));
  return img;
}

// White, opaque at the bottom and clear at the top; tinted, it fades one zone into the next.
Image fade() {
  Image img(4, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 4; ++x)
      img.setPixel(x, y, Color::white().withAlpha(engine::smoothstep(0, 1, y / 63.0f)));
  return img;
}

Image sceneryPicture(Scenery kind, int zone) {
  const ZoneLook& z = kZoneLooks[zone];
  // Zone 3 is the snowy one in kZoneLooks; reordering that table means changing this number and
  // the petal colours chosen by zone below.
  bool snow = zone == 3;
  switch (kind) {
    case Scenery::Tree:
      return tree(z);
    case Scenery::Pine:
      return pine(z, snow);
    case Scenery::Bush:
      return bush(z);
    case Scenery::Flower:
      return flower(zone == 2 ? 0xffffff : zone == 4 ? 0xff8fb1 : 0xff6f91);
    case Scenery::Rock:
      return rock(snow);
    case Scenery::Pond:
      return pond(snow);
  }
  return {};
}

// The names are kept beside the library so that registerMapSprites can go through its contents.
struct Drawn {
  engine::SpriteLibrary sprites;
  std::vector<std::string> names;
};

const Drawn& drawn() {
  // A function-local static: painting happens on the first call, and later calls return the same
  // object, which lives until the program ends.
  static const Drawn lib = [] {
    Drawn d;
    auto add = [&d](const std::string& name, Image image, float pixelsPerUnit) {
      d.names.push_back(name);
      d.sprites.add(name, std::move(image), pixelsPerUnit);
    };
    add("map_node", node(art::palette::color(art::palette::kGold)), 128);
    add("map_node_pink", node(hex(0xff5fa2)), 128);
    add("map_lock_cover", lockCover(), 128);
    add("map_padlock", padlock(), 128);
    add("map_star", engine::star(64, art::palette::color(art::palette::kGold), hex(0x9a5a00)), 160);
    for (int n = 0; n <= 3; ++n) add("map_solid_stars" + std::to_string(n), solidStars(n), 200);
    add("map_finish", finishFlag(false), 128);
    add("map_finish_done", finishFlag(true), 128);
    add("map_character", character(), 128);
    add("map_shadow", shadow(), 128);
    // Pixels per unit set the size in the world: 128 pixels at 128 / 4.5 make a ground tile 4.5
    // units wide, while a node at 128 is 1 unit wide.
    add("map_ground", ground(), 128.0f / 4.5f);
    add("map_fade", fade(), 16);
    for (int zone = 0; zone < kZones; ++zone)
      for (Scenery kind :
           {Scenery::Tree, Scenery::Pine, Scenery::Bush, Scenery::Flower, Scenery::Rock, Scenery::Pond})
        add(scenerySprite(kind, zone), sceneryPicture(kind, zone), 100);
    return d;
  }();
  return lib;
}

}  // namespace

std::string scenerySprite(Scenery kind, int zone) {
  // Indexed by the number of the enumerator, so the order must match the declaration of Scenery.
  // Index 1 in zone 3 gives "map_pine3".
  static const char* kNames[] = {"tree", "pine", "bush", "flower", "rock", "pond"};
  return std::string("map_") + kNames[static_cast<int>(kind)] + std::to_string(zone);
}

engine::Color groundColor(int zone) {
  return hex(kZoneLooks[zone].ground);
}

engine::Color roadColor(int zone) {
  return hex(kZoneLooks[zone].road);
}

engine::Color roadEdgeColor(int zone) {
  return hex(kZoneLooks[zone].roadEdge);
}

void registerMapSprites(engine::Engine& engine) {
  auto& lib = engine.service<engine::SpriteLibrary>();
  // "map_node" stands for the whole set, since the loop below adds all the names together; a
  // second call for the same engine ends here.
  if (lib.has("map_node")) return;
  const Drawn& d = drawn();
  for (const std::string& name : d.names) lib.add(name, d.sprites.get(name));
}

}  // namespace mapart
