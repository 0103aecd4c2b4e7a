#pragma once

#include "engine/art/pcm.h"

namespace art {

/// The game's background music: 16 s of a gentle, cheerful tune (chords, bass, melody, soft
/// drums) at 120 beats a minute. Its end joins its start without a click, so it can be looped;
/// about −15 dBFS RMS with its peaks under −1 dBFS.
engine::Pcm musicLoop();

}  // namespace art
