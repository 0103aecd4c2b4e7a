#pragma once
// A picture moved by whole pixels: how the world of one draw list moved from the last, and where
// the last picture moved along differs from the new one. For a renderer that snaps (SDL's software
// renderer, RedrawPlanner::setPixelSnap): it places every command on whole pixels worked out from
// one anchor of the command, so a command whose anchor moved by whole pixels, all else equal,
// draws exactly its old pixels moved.

#include "engine/render/draw_command.h"
#include "engine/render/pixel_rect.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

/// Whole pixels right and up.
struct PixelShift {
  int dx = 0, dy = 0;
  bool operator==(const PixelShift&) const = default;
};

/// Where a text's anchor lands on a snapping target `heightPx` high: whole pixels right and down
/// from its top left. Every line and layer of the text is placed whole pixels from it.
std::array<int, 2> textAnchor(const DrawCommand& c, int heightPx);

/// The corners of the quad of a line's segment from point `i` to the next (two triangles: 0 1 2
/// and 0 2 3), with square caps half a width long; y down on a target `heightPx` high, on whole
/// pixels when `snap`. False for a segment of no length, which draws nothing.
bool segmentCorners(const DrawCommand& c, size_t i, int heightPx, bool snap, std::array<Vec2, 4>& corners);
/// False when the quad of the line's segment from point `i` lies wholly outside `area` (target
/// pixels, y down, on a target `heightPx` high).
bool segmentReaches(const DrawCommand& c, size_t i, int heightPx, const Rect& area);

/// True when `after` puts exactly the pixels of `before` moved by `shift` on a snapping target of
/// width × height (what lies off it does not count).
bool sameMoved(const DrawCommand& before, const DrawCommand& after, PixelShift shift, int width, int height);

/// The whole-pixel move shared by the sprites among the first `beforeCount` commands of `before`
/// and the first `afterCount` of `after` (matched by the component that made them), when at
/// least three in four of them made it; none when most held still or they moved apart.
std::optional<PixelShift> findShift(const std::vector<DrawCommand>& before, size_t beforeCount,
                                    const std::vector<DrawCommand>& after, size_t afterCount, int heightPx);

/// Where on a width × height target the picture of the first `afterCount` commands of `after`
/// differs from that of the first `beforeCount` of `before` moved by `shift`: the strips that came
/// into view, and the bounds (old ones moved) of every command not matched by one that moved along
/// with the rest, merged to at most `maxRects`. None when commands that moved along changed their
/// order (the moved picture would stack them wrongly).
std::optional<std::vector<PixelRect>> movedChanges(const std::vector<DrawCommand>& before, size_t beforeCount,
                                                   const std::vector<DrawCommand>& after, size_t afterCount,
                                                   PixelShift shift, int width, int height, size_t maxRects);

}  // namespace engine
