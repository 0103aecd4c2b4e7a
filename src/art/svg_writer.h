#pragma once
// Small helpers that write SVG text, for pictures whose proportions change with their use
// (panels, buttons) and for tests. Gradients are always in user-space units: SDL2_image draws
// bounding-box gradients as their last stop's flat colour.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace art::svg {

struct Stop {
  float offset;  ///< 0..1
  uint32_t rgb;
  float opacity = 1.0f;
};

/// "#rrggbb".
std::string hex(uint32_t rgb);
/// A whole document of w×h pixels whose user units are pixels.
std::string document(int w, int h, std::string_view body);
/// A linear gradient from (x1, y1) to (x2, y2) in user units.
std::string linearGradient(std::string_view id, float x1, float y1, float x2, float y2,
                           std::initializer_list<Stop> stops);
/// A rectangle with corner radius r; `fill` is "#rrggbb", "url(#id)" or "none".
std::string rect(float x, float y, float w, float h, float r, std::string_view fill, float opacity = 1.0f);
/// The same rectangle's outline, `width` wide, centred on its edge.
std::string rectStroke(float x, float y, float w, float h, float r, std::string_view stroke, float width,
                       float opacity = 1.0f);

}  // namespace art::svg

namespace art {

/// The faces of the standard buttons (docs/art.md).
enum class ButtonStyle {
  Primary,    ///< green: the way on (Play, Continue, Next)
  Secondary,  ///< blue: a choice that is not the main one (Retry, Map, Shop)
  Warm,       ///< orange: rewards and buying (Buy, Get gems)
  Danger,     ///< red: closing, quitting, giving up
};

/// A pill button filling w×h pixels: a shadow below, a rim, a face lit from the top and a gloss.
std::string buttonSvg(int w, int h, ButtonStyle style);
/// A round button of the same family (close, settings, sound), w×h pixels.
std::string roundButtonSvg(int w, int h, ButtonStyle style);
/// The popup panel: warm paper with a rounded rim; `unit` is pixels per canvas unit.
std::string panelSvg(int w, int h, float unit);
/// A dark see-through plate for counters over the scene (moves, score, lives).
std::string plateSvg(int w, int h, float unit);
/// A glazed pot seen from the front with its opening, w×h pixels.
std::string potSvg(int w, int h, uint32_t glaze);
/// A praise ribbon with folded tails and `stars` gold stars above its band; the word is text
/// drawn over the band's middle (ribbonTextY gives where, as a share of the height from the top).
std::string ribbonSvg(int w, int h, uint32_t face, uint32_t shade, int stars);
inline constexpr float kRibbonTextY = 0.6f;

}  // namespace art
