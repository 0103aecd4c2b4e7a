/*
 * Turns a handful of (time, value) keys into a smooth function of time. Keys are sorted at every
 * insertion, so evaluate can walk them in order to the pair around t, and it has tangent work out
 * the slopes from the neighbouring keys on each call.
 */
#pragma once
// A key-framed curve evaluated with cubic Hermite pieces: the first and last keys are flat, the
// keys between get smoothed tangents (the mean slope of their two sides).

#include <algorithm>
#include <vector>

class AnimationCurve {
 public:
  struct Key {
    float time;
    float value;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) { sortKeys(); }

  void addKey(float time, float value) {
    keys_.push_back({time, value});
    sortKeys();
  }

  float evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The clamps above leave t strictly between the first and last key, so the search stops inside
    // the vector and a.time < t <= b.time keeps span above zero.
    size_t i = 1;
    while (keys_[i].time < t) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    float span = b.time - a.time;
    float u = (t - a.time) / span;
    // Tangents are slopes per unit of time, but u runs from 0 to 1 across the piece, so they are
    // scaled by its length.
    float m0 = tangent(i - 1) * span, m1 = tangent(i) * span;
    float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
  }

 private:
  void sortKeys() {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  }
  float tangent(size_t i) const {
    if (i == 0 || i + 1 >= keys_.size()) return 0;
    const Key& p = keys_[i - 1];
    const Key& n = keys_[i + 1];
    // With keys (0, 0), (1, 2) and (3, 2) the middle key has slopes 2 and 0, so its tangent is 1.
    float left = (keys_[i].value - p.value) / (keys_[i].time - p.time);
    float right = (n.value - keys_[i].value) / (n.time - keys_[i].time);
    return (left + right) * 0.5f;
  }
  std::vector<Key> keys_;
};
