#pragma once
// Sounds for animation events: a swish and a hit.

#include "engine/component.h"

class SoundParticle : public engine::Component {
 public:
  /// Plays the first swish once.
  void Stop();
  /// Plays the hit once.
  void Hit();
};
