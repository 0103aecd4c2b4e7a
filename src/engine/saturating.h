#pragma once
// Counters that stop at the ends of int instead of wrapping round: a stored balance near 2^31 − 1
// (an edited or imported store) must not turn negative with the next gift.

#include <limits>

namespace engine {

/// a + b, held at the largest or smallest int instead of overflowing.
constexpr int addSaturating(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// a − b, held at the largest or smallest int instead of overflowing.
constexpr int subtractSaturating(int a, int b) {
  int difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
