/*
 * Interpolates between time-sorted keys with cubic pieces, using tangents stored in the keys. Each
 * insertion sorts the keys and then refreshes the smooth tangents, so evaluate only reads and can
 * be called at any point.
 */
#include "ball/FlyCurve.h"

#include <algorithm>

void FlyCurve::addFlatKey(float time, float value) {
  keys_.push_back({time, value, 0, false});
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  smoothTangents();
}

void FlyCurve::addSmoothKey(float time, float value) {
  keys_.push_back({time, value, 0, true});
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  smoothTangents();
}

// Goes over all keys because a new one changes the neighbours of those beside it. Flat keys are
// skipped and keep tangent 0, and a smooth key at either end is flat too.
void FlyCurve::smoothTangents() {
  for (size_t i = 0; i < keys_.size(); ++i) {
    Key& k = keys_[i];
    if (!k.smooth) continue;
    if (i == 0 || i + 1 == keys_.size()) {
      k.tangent = 0;
      continue;
    }
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i + 1];
    // The slope joins the two neighbours and ignores the key's own value: neighbours (0, 0) and
    // (2, 4) give 2. Neighbours at the same time give 0 instead of a division by zero.
    k.tangent = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
  }
}

float FlyCurve::evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  size_t i = 1;
  while (keys_[i].time < time) ++i;
  const Key& a = keys_[i - 1];
  const Key& b = keys_[i];
  // Positive, since the clamps and the search leave a.time < time <= b.time; it also scales the
  // tangents from time to the 0 to 1 range of t.
  float dt = b.time - a.time;
  float t = (time - a.time) / dt;
  float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.tangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * dt * b.tangent;
}
