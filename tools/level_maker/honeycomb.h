#pragma once
// The level field as the maker draws on it: 11 columns, odd rows half a cell to
// the right, one cell code each. Odd rows leave their last column empty so that
// every design can be mirrored about the middle of the field.

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace level_maker {

inline constexpr int kColumns = 11;
inline constexpr int kMaxRows = 18;

struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell&) const = default;
};

/// Centre of a cell in cell widths (rows are 0.866 apart).
inline std::pair<double, double> position(Cell c) {
  return {c.column + (c.row % 2 == 1 ? 0.5 : 0.0), c.row * 0.8660254};
}

inline bool usable(Cell c) {
  return c.row >= 0 && c.row < kMaxRows && c.column >= 0 &&
         c.column < (c.row % 2 == 1 ? kColumns - 1 : kColumns);
}

/// The cell on the other side of the field's middle line.
inline Cell mirror(Cell c) {
  return {c.row, (c.row % 2 == 1 ? kColumns - 2 : kColumns - 1) - c.column};
}

/// Steps between two cells on the honeycomb.
inline int hexDistance(Cell a, Cell b) {
  auto q = [](Cell c) { return c.column - (c.row - (c.row & 1)) / 2; };
  const int dq = q(a) - q(b);
  const int dr = a.row - b.row;
  return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

inline std::vector<Cell> neighbours(Cell c) {
  const int shift = c.row % 2 == 1 ? 0 : -1;
  std::vector<Cell> out;
  for (Cell n : {Cell{c.row, c.column - 1}, Cell{c.row, c.column + 1}, Cell{c.row - 1, c.column + shift},
                 Cell{c.row - 1, c.column + shift + 1}, Cell{c.row + 1, c.column + shift},
                 Cell{c.row + 1, c.column + shift + 1}})
    if (usable(n)) out.push_back(n);
  return out;
}

/// Cell codes of a level, row by row.
class Field {
 public:
  int& at(Cell c) { return codes_[c.row][c.column]; }
  int at(Cell c) const { return codes_[c.row][c.column]; }
  bool filled(Cell c) const { return usable(c) && at(c) != 0; }
  /// Rows down to the last one holding a ball.
  int rows() const {
    for (int r = kMaxRows - 1; r >= 0; --r)
      for (int c = 0; c < kColumns; ++c)
        if (codes_[r][c]) return r + 1;
    return 0;
  }
  std::vector<Cell> cells() const {
    std::vector<Cell> out;
    for (int r = 0; r < kMaxRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        if (usable({r, c}) && codes_[r][c]) out.push_back({r, c});
    return out;
  }

 private:
  std::array<std::array<int, kColumns>, kMaxRows> codes_{};
};

/// A small, fully specified generator, so the same seed makes the same level everywhere.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Whole number in [lo, hi].
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
  /// Number in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  bool chance(double p) { return unit() < p; }

 private:
  uint64_t state_;
};

}  // namespace level_maker
