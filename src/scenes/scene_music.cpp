#include "scenes/scene_music.h"

#include "art/music.h"

namespace scenes {

const engine::AudioClip& musicClip() {
  // Sixteen seconds of music take a while to make; the start screen, the map and a level share
  // them, so they are made once a run.
  static const engine::AudioClip clip = engine::AudioClip::lazy("music", art::musicLoop);
  return clip;
}

}  // namespace scenes
