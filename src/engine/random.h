#pragma once
// The one seeded random source: a run with the same seed and input is the same run.
//
// Draws are mapped from the generator's raw 32-bit words by our own code, never through the
// standard library's distributions: libstdc++ and libc++ (the web build's) map the same words to
// different numbers, and a replay recorded on one must play the same on the other.

#include "engine/math.h"

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(static_cast<uint32_t>(seed)) {}
  void seed(uint64_t s) { gen_.seed(static_cast<uint32_t>(s)); }

  /// An int in [lo, hi): the top is excluded. Returns lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(static_cast<int64_t>(lo) + below(span));
  }
  /// A float in [lo, hi]: both ends included.
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
  }
  /// A float in [0, 1].
  float value() { return static_cast<float>(word() >> 8) / static_cast<float>((1u << 24) - 1); }
  Vec2 insideUnitCircle() {
    for (;;) {
      Vec2 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
      if (v.lengthSquared() <= 1) return v;
    }
  }

  /// An unsigned int in [0, n), every value equally likely (n > 0): the multiply-and-shift
  /// mapping, with the few words that would favour low values drawn again.
  uint32_t below(uint32_t n) {
    const uint32_t rejected = (0u - n) % n;  // 2^32 mod n
    for (;;) {
      uint64_t m = static_cast<uint64_t>(word()) * n;
      if (static_cast<uint32_t>(m) >= rejected) return static_cast<uint32_t>(m >> 32);
    }
  }

 private:
  uint32_t word() { return static_cast<uint32_t>(gen_()); }

  std::mt19937 gen_;
};

}  // namespace engine
