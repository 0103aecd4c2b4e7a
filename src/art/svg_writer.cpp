/*
 * Writes the SVG text of buttons, panels, plates, pots and ribbons for a given pixel size. The
 * functions in art::svg each write one piece of markup, and the picture functions join these into
 * a body and wrap it with svg::document. Gradients go into a defs block first and shapes refer to
 * them by id. Shapes follow from back to front, because SVG paints in document order, so moving a
 * line changes what covers what. Each picture is its own document, which is why ids such as "face"
 * can be used again in another one.
 */
#include "art/svg_writer.h"

#include "art/style.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::svg {

// The mask drops anything above 24 bits, such as an alpha byte, and the padding keeps six digits:
// 0x1A0F becomes "#001a0f".
std::string hex(uint32_t rgb) {
  return fmt::format("#{:06x}", rgb & 0xFFFFFF);
}

// The body goes in as it is, without escaping, so it must already be well-formed markup.
std::string document(int w, int h, std::string_view body) {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
      "{1}\">{2}</svg>",
      w, h, body);
}

// Coordinates are those of the picture, not of the shape being filled, so callers pass the span
// the shape really covers. Stops are written in the order given and should have rising offsets.
std::string linearGradient(std::string_view id, float x1, float y1, float x2, float y2,
                           std::initializer_list<Stop> stops) {
  std::string out = fmt::format(
      "<linearGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" x1=\"{:.2f}\" y1=\"{:.2f}\" x2=\"{:.2f}\" "
      "y2=\"{:.2f}\">",
      id, x1, y1, x2, y2);
  for (const Stop& s : stops)
    out += fmt::format("<stop offset=\"{:.3f}\" stop-color=\"{}\" stop-opacity=\"{:.3f}\"/>", s.offset,
                       hex(s.rgb), s.opacity);
  return out + "</linearGradient>";
}

std::string rect(float x, float y, float w, float h, float r, std::string_view fill, float opacity) {
  // Callers pass differences such as r - rim, which can fall below zero, or radii too big for the
  // shape; a 100×40 rectangle asked for 30 gets 20. Width and height must not be negative, since
  // clamp needs its upper bound at or above the lower one.
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  return fmt::format(
      "<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\" rx=\"{:.2f}\" fill=\"{}\" "
      "fill-opacity=\"{:.3f}\"/>",
      x, y, w, h, r, fill, opacity);
}

std::string rectStroke(float x, float y, float w, float h, float r, std::string_view stroke, float width,
                       float opacity) {
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  return fmt::format(
      "<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\" rx=\"{:.2f}\" fill=\"none\" "
      "stroke=\"{}\" stroke-width=\"{:.2f}\" stroke-opacity=\"{:.3f}\"/>",
      x, y, w, h, r, stroke, width, opacity);
}

}  // namespace art::svg

namespace art {

namespace {

struct Face {
  uint32_t top, bottom, rim;
};

// Primary shares the default branch, so a style added without its own case comes out green. The
// values fill Face by position and have the same type, so the compiler would not notice a swapped
// order.
Face faceOf(ButtonStyle style) {
  using namespace palette;
  switch (style) {
    case ButtonStyle::Secondary:
      return {kSecondaryTop, kSecondaryBottom, kSecondaryRim};
    case ButtonStyle::Warm:
      return {kWarmTop, kWarmBottom, kWarmRim};
    case ButtonStyle::Danger:
      return {kDangerTop, kDangerBottom, kDangerRim};
    default:
      return {kPrimaryTop, kPrimaryBottom, kPrimaryRim};
  }
}

// One body for both button shapes: the radius makes it a pill or a disc.
std::string buttonBody(int w, int h, ButtonStyle style, bool round) {
  Face f = faceOf(style);
  float W = static_cast<float>(w), H = static_cast<float>(h);
  // The face sits above a rim-coloured base that shows below it as the button's thickness.
  float depth = std::max(2.0f, H * 0.08f);
  float rim = std::max(1.5f, H * 0.05f);
  // The extra 1 makes room for the shadow, which is drawn at depth + 1 and so ends exactly at H.
  // For a height of 76, depth is 6.08, rim 3.8 and the face 68.92.
  float faceH = H - depth - 1;
  float r = round ? std::min(W, faceH) * 0.5f : faceH * 0.5f;
  std::string body = "<defs>";
  body += svg::linearGradient("face", 0, rim, 0, faceH - rim, {{0, f.top}, {1, f.bottom}});
  body +=
      svg::linearGradient("gloss", 0, rim, 0, faceH * 0.55f, {{0, 0xFFFFFF, 0.55f}, {1, 0xFFFFFF, 0.05f}});
  body += "</defs>";
  body += svg::rect(1, depth + 1, W - 2, faceH, r, svg::hex(0x000000), 0.22f);  // soft shadow
  body += svg::rect(0.5f, depth, W - 1, faceH, r, svg::hex(f.rim));             // thickness
  body += svg::rect(0.5f, 0.5f, W - 1, faceH, r, svg::hex(f.rim));              // rim
  // Taking the rim off the radius as well as the sides keeps the inner corners parallel to the
  // outer ones.
  body += svg::rect(rim, rim, W - 2 * rim, faceH - 2 * rim + 0.5f, r - rim, "url(#face)");
  // The gloss is inset equally on both sides to stay centred. Its radius, 0.19 of the face height,
  // is half its own height of 0.38, which gives it fully round ends.
  float gx = rim + (round ? W * 0.18f : faceH * 0.3f);
  body += svg::rect(gx, rim * 1.6f, W - 2 * gx, faceH * 0.38f, faceH * 0.19f, "url(#gloss)");
  return svg::document(w, h, body);
}

}  // namespace

std::string buttonSvg(int w, int h, ButtonStyle style) {
  return buttonBody(w, h, style, false);
}

std::string roundButtonSvg(int w, int h, ButtonStyle style) {
  return buttonBody(w, h, style, true);
}

std::string panelSvg(int w, int h, float unit) {
  using namespace palette;
  float W = static_cast<float>(w), H = static_cast<float>(h);
  float r = shape::kPanelRadius * unit;
  // The lower limits keep rim and shadow visible on small panels: at a unit of 0.25 the rim would
  // be 1.75 pixels and is raised to 2.
  float rim = std::max(2.0f, shape::kPanelRim * unit);
  float drop = std::max(2.0f, 6 * unit);
  std::string body = "<defs>";
  body += svg::linearGradient("paper", 0, rim, 0, H - drop - rim, {{0, kPaper}, {1, kPaperShade}});
  body += svg::linearGradient("edge", 0, 0, 0, H - drop, {{0, 0xE0954A}, {1, kPanelEdge}});
  body += "</defs>";
  // The panel itself is only H - drop tall; the shadow sits lower by drop and shows in the strip
  // left at the bottom.
  body += svg::rect(drop * 0.5f, drop, W - drop, H - drop, r, svg::hex(0x000000), 0.28f);
  body += svg::rect(0, 0, W, H - drop, r, "url(#edge)");
  body += svg::rect(rim, rim, W - 2 * rim, H - drop - 2 * rim, r - rim, "url(#paper)");
  // An inner highlight line, 1.8 rims from the edge and so on the paper, which begins at 1 rim.
  // The size shrinks by 3.6 rims to take the same inset off both sides.
  body += svg::rectStroke(rim * 1.8f, rim * 1.8f, W - 3.6f * rim, H - drop - 3.6f * rim, r - 1.8f * rim,
                          svg::hex(0xFFFFFF), std::max(1.0f, unit * 2), 0.7f);
  return svg::document(w, h, body);
}

std::string plateSvg(int w, int h, float unit) {
  float W = static_cast<float>(w), H = static_cast<float>(h);
  // A low plate turns into a pill: at a height of 40 and a unit of 1 the radius is 20 instead of
  // 30.
  float r = std::min(H * 0.5f, shape::kPanelRadius * unit);
  float line = std::max(1.0f, 2.5f * unit);
  std::string body = "<defs>";
  body += svg::linearGradient("plate", 0, 0, 0, H, {{0, 0x3A2A66, 0.85f}, {1, 0x1C1438, 0.85f}});
  body += "</defs>";
  body += svg::rect(0, 0, W, H, r, "url(#plate)");
  // A stroke is centred on its edge, so without the half-line inset its outer half would be cut
  // off by the picture's border.
  body += svg::rectStroke(line * 0.5f, line * 0.5f, W - line, H - line, r - line * 0.5f,
                          svg::hex(palette::kBrass), line, 0.8f);
  return svg::document(w, h, body);
}

namespace {

// Ten points 36 degrees apart alternate between the outer radius and 0.45 of it. The first angle
// is -90 degrees, which points up because y grows downwards in SVG.
std::string starPath(float cx, float cy, float outer) {
  std::string d;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : outer * 0.45f;
    float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

}  // namespace

std::string potSvg(int w, int h, uint32_t glaze) {
  float W = static_cast<float>(w), H = static_cast<float>(h);
  float rimH = H * 0.2f, inset = W * 0.1f;
  std::string body = "<defs>";
  // White on the left fades into black on the right, so the pot looks lit from the left whatever
  // its glaze.
  body += svg::linearGradient(
      "shade", 0, 0, W, 0,
      {{0, 0xFFFFFF, 0.28f}, {0.3f, 0xFFFFFF, 0.05f}, {0.7f, 0x000000, 0.05f}, {1, 0x000000, 0.35f}});
  body += svg::linearGradient("rim", 0, 0, 0, rimH, {{0, 0xFFFFFF, 0.55f}, {1, 0xFFFFFF, 0.0f}});
  body += "</defs>";
  // The bowl narrows towards its foot.
  std::string bowl = fmt::format(
      "M{:.1f} {:.1f} L{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} L{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} "
      "{:.1f} Z",
      inset * 0.6f, rimH * 0.7f, W - inset * 0.6f, rimH * 0.7f, W - inset * 0.9f, H * 0.8f, W - inset * 2.2f,
      H - 1, inset * 2.2f, H - 1, inset * 0.9f, H * 0.8f, inset * 0.6f, rimH * 0.7f);
  // The same outline is painted twice, flat glaze first and see-through shading over it, so one
  // colour argument is enough.
  body += "<path d=\"" + bowl + "\" fill=\"" + svg::hex(glaze) + "\"/>";
  body += "<path d=\"" + bowl + "\" fill=\"url(#shade)\"/>";
  // Drawn after the bowl to hide its straight top edge, which lies at 0.7 of the rim's height.
  body += svg::rect(0.5f, 0.5f, W - 1, rimH, rimH * 0.5f, svg::hex(glaze));
  body += svg::rect(0.5f, 0.5f, W - 1, rimH, rimH * 0.5f, "url(#rim)");
  // The dark opening starts at 0.28 of the rim height and is 0.44 high, so it is centred at 0.5.
  body +=
      svg::rect(inset, rimH * 0.28f, W - 2 * inset, rimH * 0.44f, rimH * 0.22f, svg::hex(0x1a0f08), 0.75f);
  return svg::document(w, h, body);
}

std::string ribbonSvg(int w, int h, uint32_t face, uint32_t shade, int stars) {
  float W = static_cast<float>(w), H = static_cast<float>(h);
  float top = H * 0.36f, bottom = H * 0.84f, band = bottom - top;
  // The tails hang lower than the band by fold yet stay inside the picture: for a height of 100
  // the band ends at 84, fold is 10.56 and the tails end at 94.56.
  float tail = W * 0.16f, fold = band * 0.22f;
  std::string body = "<defs>";
  body += svg::linearGradient("face", 0, top, 0, bottom, {{0, face}, {0.5f, face}, {1, shade}});
  body += svg::linearGradient("gold", 0, 0, 0, top, {{0, 0xFFF2A8}, {1, palette::kGold}});
  body += "</defs>";
  // Tails: behind the band, a little lower, cut into a swallowtail.
  auto tailPath = [&](bool left) {
    // The right tail mirrors the left one. x1 lies 1.6 tails in while the band starts at 1 tail,
    // so the band, painted later, covers the joint.
    float x0 = left ? 0 : W, x1 = left ? tail * 1.6f : W - tail * 1.6f,
          notch = left ? tail * 0.5f : W - tail * 0.5f;
    return fmt::format(
        "<path d=\"M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z\" "
        "fill=\"{}\"/>",
        x1, top + fold, x0, top + fold, notch, top + fold + band * 0.5f, x0, bottom + fold, x1, bottom + fold,
        svg::hex(shade));
  };
  body += tailPath(true) + tailPath(false);
  // The folds where the band turns back.
  for (bool left : {true, false}) {
    // A dark triangle below the band's lower edge, over the part of the tail next to it, makes the
    // tail seem to pass behind.
    float xa = left ? tail : W - tail, xb = left ? tail * 1.6f : W - tail * 1.6f;
    body += fmt::format(
        "<path d=\"M{0:.1f} {1:.1f} L{2:.1f} {3:.1f} L{2:.1f} {4:.1f} Z\" fill=\"#000000\" "
        "fill-opacity=\"0.45\"/>",
        xa, bottom, xb, bottom, bottom + fold);
  }
  // The band bows up a little in the middle.
  body += fmt::format(
      "<path d=\"M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {1:.1f} L{4:.1f} {5:.1f} Q{2:.1f} {6:.1f} {0:.1f} "
      "{5:.1f} Z\" "
      "fill=\"url(#face)\" stroke=\"#ffffff\" stroke-opacity=\"0.85\" stroke-width=\"{7:.1f}\"/>",
      tail, top, W * 0.5f, top - band * 0.3f, W - tail, bottom, bottom - band * 0.3f,
      std::max(1.5f, H * 0.02f));
  // The smaller of two limits keeps stars in proportion on both flat and narrow ribbons. They are
  // painted last because the band's raised middle can reach into their space.
  float r = std::min(top * 0.5f, W * 0.07f);
  for (int i = 0; i < stars; ++i) {
    // Centres the row for any count: three stars sit at -1, 0 and 1 steps, two at -0.5 and 0.5. A
    // step of 2.3 radii leaves a gap between neighbours. With zero stars the loop draws nothing.
    float cx = W * 0.5f + (static_cast<float>(i) - (stars - 1) * 0.5f) * r * 2.3f;
    // Only a row of three lifts its middle star, by a quarter of the radius, to form an arch.
    float cy = top * 0.52f - (stars == 3 && i == 1 ? r * 0.25f : 0);
    body += "<path d=\"" + starPath(cx, cy + r * 0.1f, r) + "\" fill=\"#000000\" fill-opacity=\"0.3\"/>";
    body += "<path d=\"" + starPath(cx, cy, r) + "\" fill=\"url(#gold)\" stroke=\"#a8600a\" stroke-width=\"" +
            fmt::format("{:.1f}", std::max(1.0f, r * 0.1f)) + "\" stroke-linejoin=\"round\"/>";
  }
  return svg::document(w, h, body);
}

}  // namespace art
