#pragma once
// The field as rows of cell codes, written the way level files write them, so a test compares the
// whole field before and after a shot: a ball in the wrong cell, a burst too many or a ball that
// should have fallen shows up at once, where picking single balls would miss it.

#include "ball/Grid.h"
#include "ball/ball.h"
#include "board/creatorBall.h"
#include "level/BallColor.h"

#include "engine/game_object.h"

#include <string>

/// The code of what rests in a cell: 0 nothing, 1 to 5 the colours, 7 the centre ball (an animal
/// in Animals levels), 8 an empty ball, L a light, C a cloud, H a black hole (the file's letters),
/// 'x' a ball bursting, '?' a ball of any other kind (a boost).
inline char fieldCode(const engine::GameObject* cell) {
  const Grid* grid = cell ? cell->getComponent<Grid>() : nullptr;
  const engine::GameObject* b = grid ? grid->Busy() : nullptr;
  if (!b) return '0';
  if (const ball* bc = b->getComponent<ball>(); bc && bc->Destroyed()) return 'x';
  if (b->tag() == "empty") return '8';
  std::optional<BallColor> color = ballColorFromName(b->tag());
  if (color && letterForSpecialBall(*color)) return letterForSpecialBall(*color);
  return color && *color != BallColor::random ? static_cast<char>('0' + static_cast<int>(*color)) : '?';
}

/// Rows 0 .. rows - 1 of the running scene's field, one line each; an odd row starts with a space,
/// as it sits half a cell to the right.
inline std::string fieldRows(int rows) {
  std::string out;
  const creatorBall* builder = creatorBall::Instance;
  for (int r = 0; r < rows; ++r) {
    if (r % 2) out += ' ';
    for (int c = 0; c < creatorBall::columns; ++c) {
      if (c) out += ' ';
      out += fieldCode(builder ? builder->GetSquare(r, c) : nullptr);
    }
    out += '\n';
  }
  return out;
}

/// True while a ball of these rows is still bursting.
inline bool bursting(const std::string& rows) {
  return rows.find('x') != std::string::npos;
}
