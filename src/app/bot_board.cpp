/*
 * Predicts on a copy of the honeycomb what one settling ball does. The same-coloured group around
 * it is collected first; if it bursts, its cells are emptied, and whatever no longer connects to
 * an anchor falls. The counts are taken from what remains, and the board itself stays unchanged,
 * so many shots can be tried on it.
 */
#include "app/bot_board.h"

namespace hexpop {

void BotBoard::set(int row, int column, Piece piece, bool anchor, bool target) {
  if (!inside(row, column)) return;
  cells_[index(row, column)] = {piece, anchor, target};
}

std::vector<int> BotBoard::neighbours(int cell) const {
  const int row = cell / kColumns;
  const int column = cell % kColumns;
  // Odd rows sit to the right, so row 1, column 3 touches columns 3 and 4 above and below, while
  // row 2, column 3 touches columns 2 and 3. Corner cell 0 keeps only neighbours 1 and 11.
  const int shift = row % 2 == 1 ? 0 : -1;
  const int around[6][2] = {{row, column - 1},         {row, column + 1},
                            {row - 1, column + shift}, {row - 1, column + shift + 1},
                            {row + 1, column + shift}, {row + 1, column + shift + 1}};
  std::vector<int> out;
  out.reserve(6);
  for (const auto& rc : around)
    if (inside(rc[0], rc[1])) out.push_back(index(rc[0], rc[1]));
  return out;
}

bool BotBoard::canHold(int cell) const {
  if (!empty(cell)) return false;
  // In Rounded the top row holds nothing by itself, so a ball there needs a neighbour.
  if (!rounded_ && cell < kColumns) return true;
  for (int n : neighbours(cell))
    if (!empty(n)) return true;
  return false;
}

std::vector<int> BotBoard::group(const std::vector<Cell>& cells, int from) const {
  const Piece piece = cells[from].piece;
  std::vector<bool> seen(cells.size(), false);
  std::vector<int> out{from};
  seen[from] = true;
  // The result list doubles as the queue; it grows while it is walked, so the loop uses an index,
  // not iterators.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (int n : neighbours(out[i]))
      if (!seen[n] && cells[n].piece == piece) {
        seen[n] = true;
        out.push_back(n);
      }
  return out;
}

std::vector<bool> BotBoard::hanging(const std::vector<Cell>& cells) const {
  std::vector<bool> held(cells.size(), false);
  std::vector<int> open;
  for (int c = 0; c < static_cast<int>(cells.size()); ++c)
    if (cells[c].piece != Piece::None && cells[c].anchor) {
      held[c] = true;
      open.push_back(c);
    }
  while (!open.empty()) {
    const int c = open.back();
    open.pop_back();
    for (int n : neighbours(c))
      if (!held[n] && cells[n].piece != Piece::None) {
        held[n] = true;
        open.push_back(n);
      }
  }
  return held;
}

ShotOutcome BotBoard::shoot(int cell, Piece piece) const {
  std::vector<Cell> cells = cells_;
  // Needs no anchor flag even in the top row: hanging runs only after a burst, and the new ball is
  // part of the group that has burst.
  cells[cell] = {piece, false, false};
  ShotOutcome out;
  const std::vector<int> same = group(cells, cell);
  out.group = static_cast<int>(same.size());
  if (same.size() >= 3 && piece != Piece::Other && piece != Piece::Centre) {
    out.burst = out.group;
    for (int c : same) {
      if (cells[c].target) ++out.targets;
      cells[c] = {};
    }
    // Must follow the emptying of the group, or its balls would still carry those below.
    const std::vector<bool> held = hanging(cells);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
      if (cells[c].piece != Piece::None && !held[c]) {
        ++out.falls;
        if (cells[c].piece == Piece::Centre && !rounded_) ++out.animals;
        cells[c] = {};
      }
  }
  for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
    if (cells[c].piece == Piece::None) continue;
    if (rounded_ && cells[c].piece == Piece::Centre) {
      for (int n : neighbours(c)) out.centreSides += cells[n].piece != Piece::None;
      continue;
    }
    ++out.left;
  }
  return out;
}

}  // namespace hexpop
