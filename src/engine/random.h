#pragma once
// The one seeded random source: a run with the same seed and input is the same run.

#include "engine/math.h"

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }

  /// An int in [lo, hi): the top is excluded. Returns lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  /// A float in [lo, hi]: both ends included.
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
  }
  /// A float in [0, 1].
  float value() { return static_cast<float>(gen_() >> 8) / static_cast<float>((1u << 24) - 1); }
  Vec2 insideUnitCircle() {
    for (;;) {
      Vec2 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
      if (v.lengthSquared() <= 1) return v;
    }
  }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
