#pragma once
// A key-framed curve with Hermite segments, for the flight of a freed target.

#include <vector>

class FlyCurve {
 public:
  /// A key with a flat tangent.
  void addFlatKey(float time, float value);
  /// A key whose tangent is smoothed from its neighbours (as are the tangents it touches).
  void addSmoothKey(float time, float value);
  /// Clamped to the first and last key outside their range.
  float evaluate(float time) const;

 private:
  struct Key {
    float time, value, tangent;
    bool smooth;
  };
  void smoothTangents();
  std::vector<Key> keys_;
};
