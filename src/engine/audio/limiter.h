#pragma once
// A peak limiter for the sound that leaves the mixer: no sample comes out louder than the
// ceiling. A peak turns the gain down at once, so nothing slips past; afterwards the gain comes
// back smoothly over the release time. Sounds that pile up are turned down for a moment instead of
// being clipped. Not thread-safe: one limiter belongs to one audio stream.

#include <cstddef>

namespace engine {

class Limiter final {
 public:
  /// `ceiling` is the loudest a sample leaves it (full scale 1); `releaseSeconds` how long the
  /// gain takes to recover most of the way after a peak, at `sampleRate` frames a second.
  Limiter(float ceiling, float releaseSeconds, int sampleRate);

  /// The gain for a frame whose loudest channel has the magnitude `level`: every channel of the
  /// frame takes the same gain, so the stereo picture stays put.
  float gainFor(float level);
  /// Limits interleaved frames of `channels` samples in place.
  void process(float* samples, size_t frames, int channels);

  float ceiling() const { return ceiling_; }

 private:
  float ceiling_;
  float release_;
  float envelope_ = 0;
};

}  // namespace engine
