#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(ceiling),
      release_(std::exp(-1.0f / std::max(releaseSeconds * static_cast<float>(sampleRate), 1.0f))) {}

float Limiter::gainFor(float level) {
  // The envelope jumps to a peak and decays from it: the gain never lets the peak through.
  envelope_ = std::max(level, envelope_ * release_);
  return envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.0f;
}

void Limiter::process(float* samples, size_t frames, int channels) {
  for (size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<size_t>(channels);
    float level = 0;
    for (int c = 0; c < channels; ++c) level = std::max(level, std::abs(frame[c]));
    float g = gainFor(level);
    for (int c = 0; c < channels; ++c) frame[c] *= g;
  }
}

}  // namespace engine
