#pragma once
// The house style: every screen takes its colours, type sizes and corner radii from here, so
// the game screen, the menus, the map and the popups look like one game (docs/art.md).

#include "engine/art/color.h"

#include <cstdint>

namespace art::palette {

// Ball colours, one lightness step apart (CIE L* in brackets) so they differ without hue too.
inline constexpr uint32_t kYellow = 0xFFDB3D;  // 88
inline constexpr uint32_t kGreen = 0x62CC45;   // 74
inline constexpr uint32_t kOrange = 0xF08020;  // 65, the sixth colour (not dealt yet)
inline constexpr uint32_t kRed = 0xF04438;     // 55
inline constexpr uint32_t kBlue = 0x1E5BD6;    // 42
inline constexpr uint32_t kViolet = 0x6228AD;  // 32
inline constexpr uint32_t kGold = 0xFFB21E;    // the centre ball, stars and rewards

// Interface.
inline constexpr uint32_t kInk = 0x3A2748;         // text on light panels
inline constexpr uint32_t kInkSoft = 0x6B5A78;     // secondary text on light panels
inline constexpr uint32_t kPaper = 0xFFF7E6;       // panel face, top
inline constexpr uint32_t kPaperShade = 0xF2DFC0;  // panel face, bottom
inline constexpr uint32_t kPanelEdge = 0xB8672A;   // panel rim
inline constexpr uint32_t kTitle = 0xD0562A;       // titles on panels
inline constexpr uint32_t kOnDark = 0xFFF6E0;      // text over the scene
inline constexpr uint32_t kOutline = 0x2A1840;     // outline of text over the scene
inline constexpr uint32_t kDim = 0x0B0718;         // the veil behind a popup (at 60 %)

// Buttons: face top, face bottom, rim.
inline constexpr uint32_t kPrimaryTop = 0x7EDC5A, kPrimaryBottom = 0x3FA83A, kPrimaryRim = 0x23702A;
inline constexpr uint32_t kSecondaryTop = 0x6FB6FF, kSecondaryBottom = 0x2F74DA, kSecondaryRim = 0x1B468F;
inline constexpr uint32_t kWarmTop = 0xFFC25A, kWarmBottom = 0xF08A1E, kWarmRim = 0x9A4E10;
inline constexpr uint32_t kDangerTop = 0xFF7A6A, kDangerBottom = 0xD93A34, kDangerRim = 0x8A1F22;

// The field frame and the launcher: a warm wood with brass fittings.
inline constexpr uint32_t kWoodLight = 0xC98A4B, kWoodDark = 0x7A4A26, kBrass = 0xF2C55C;

inline engine::Color color(uint32_t rgb, float alpha = 1.0f) {
  return engine::Color::fromHex(rgb, alpha);
}

}  // namespace art::palette

/// Type sizes in canvas units (the 540×960 reference screen); DejaVu Sans, bold for all but body.
namespace art::type {
inline constexpr float kHero = 64;    // the word on a praise ribbon, a level number on the map
inline constexpr float kTitle = 46;   // a popup's title
inline constexpr float kButton = 32;  // a button's label
inline constexpr float kBody = 26;    // sentences on a panel (regular weight)
inline constexpr float kSmall = 20;   // counters, captions
/// The floating score in the world, world units.
inline constexpr float kScoreWorld = 0.46f;
}  // namespace art::type

/// Corner radii and sizes in canvas units.
namespace art::shape {
inline constexpr float kPanelRadius = 30;
inline constexpr float kPanelRim = 7;
/// Buttons are pills: the radius is half the height.
inline constexpr float kButtonHeight = 76;
inline constexpr float kButtonWidth = 220;
inline constexpr float kButtonRim = 5;
/// A round icon button (close, settings, sound).
inline constexpr float kRoundButton = 76;
/// Nothing a thumb presses is smaller than this.
inline constexpr float kMinTouch = 64;
}  // namespace art::shape
