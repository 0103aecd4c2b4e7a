#pragma once
// The built-in player's picture of the field: the honeycomb of cells with what
// stands in each, and what a ball settling in one cell would do (what bursts,
// what falls, which targets and animals that frees). Plain data, no engine.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hexpop {

/// What stands in a cell, as the player tells balls apart.
enum class Piece : uint8_t {
  None = 0,
  Blue = 1,
  Green = 2,
  Red = 3,
  Violet = 4,
  Yellow = 5,
  Centre = 7,  ///< the centre ball of a Rounded level, or an animal
  Other = 9,   ///< anything that never matches a colour
};

struct ShotOutcome {
  int burst = 0;        ///< balls of the group that bursts (0 when fewer than three)
  int falls = 0;        ///< balls that no longer hang from anything afterwards
  int targets = 0;      ///< target balls of the top row that burst
  int animals = 0;      ///< animals among the falling balls
  int left = 0;         ///< balls left on the field, the centre ball not counted
  int group = 0;        ///< size of the same-coloured group the ball joins (itself included)
  int centreSides = 0;  ///< occupied cells around the centre ball afterwards
};

class BotBoard {
 public:
  static constexpr int kColumns = 11;

  BotBoard(int rows, bool rounded) : rows_(rows), rounded_(rounded), cells_(rows * kColumns) {}

  int rows() const { return rows_; }
  int size() const { return static_cast<int>(cells_.size()); }
  bool inside(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < kColumns;
  }
  static int index(int row, int column) { return column + row * kColumns; }

  /// Puts a piece in a cell; `anchor` marks a ball the field hangs from (a top-row
  /// ball, or the centre ball), `target` a ball whose burst counts a target.
  void set(int row, int column, Piece piece, bool anchor = false, bool target = false);
  Piece at(int cell) const { return cells_[cell].piece; }
  bool empty(int cell) const { return cells_[cell].piece == Piece::None; }

  /// The up to six cells around a cell (odd rows sit half a cell to the right).
  std::vector<int> neighbours(int cell) const;
  /// True when a ball could settle in this free cell: it touches a ball, or lies in the top row.
  bool canHold(int cell) const;

  /// What happens when a ball of `piece` settles in the free cell `cell`.
  ShotOutcome shoot(int cell, Piece piece) const;

 private:
  struct Cell {
    Piece piece = Piece::None;
    bool anchor = false;
    bool target = false;
  };

  std::vector<int> group(const std::vector<Cell>& cells, int from) const;
  /// Marks every ball that hangs, through its neighbours, from an anchor.
  std::vector<bool> hanging(const std::vector<Cell>& cells) const;

  int rows_;
  bool rounded_;
  std::vector<Cell> cells_;
};

}  // namespace hexpop
