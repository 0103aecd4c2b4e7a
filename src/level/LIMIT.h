#pragma once

/// Kind of limit named by the first number of a LIMIT line; moves are the only kind.
enum class LIMIT : int {
  MOVES = 0,
};
