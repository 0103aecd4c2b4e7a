#pragma once
// The music of every scene: one clip for the whole run, made on first use.

#include "engine/audio/audio_clip.h"

namespace scenes {

/// The looped music. Its samples are made when a sound device first needs them (in the
/// background, after the first frames), never while a scene is built.
const engine::AudioClip& musicClip();

}  // namespace scenes
