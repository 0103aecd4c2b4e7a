/*
 * Sets up small boards by hand, shoots one ball at a cell and compares the outcome with counts
 * worked out from the hex layout. A shot bursts its colour group if that has three or more balls;
 * what then has no path to a hanging ball falls. One more case pins down the neighbour lists of
 * that layout.
 */
#include "app/bot_board.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

constexpr auto B = Piece::Blue;
constexpr auto R = Piece::Red;
constexpr auto G = Piece::Green;

TEST(BotBoard, ThreeOfAColourBurstAndWhatHungFromThemFalls) {
  BotBoard board(4, false);
  // Row 0 hangs from the top; the green ball of row 1 hangs from the two reds only.
  board.set(0, 0, B, true, true);
  board.set(0, 1, R, true, true);
  board.set(0, 2, R, true, true);
  board.set(1, 1, G);
  ShotOutcome out = board.shoot(BotBoard::index(0, 3), R);
  EXPECT_EQ(out.group, 3);
  EXPECT_EQ(out.burst, 3);
  EXPECT_EQ(out.targets, 2) << "the two top-row reds were targets; the shot ball is not";
  EXPECT_EQ(out.falls, 1);
  EXPECT_EQ(out.left, 1);

  // The green at (2,4) touches only the green at (1,4), not a red, so the fall has to follow a
  // chain: 3 burst, 2 fall, none is left.
  BotBoard hanging(4, false);
  hanging.set(0, 4, R, true);
  hanging.set(0, 5, R, true);
  hanging.set(1, 4, G);
  hanging.set(2, 4, G);
  out = hanging.shoot(BotBoard::index(0, 6), R);
  EXPECT_EQ(out.burst, 3);
  EXPECT_EQ(out.falls, 2);
  EXPECT_EQ(out.left, 0);
}

TEST(BotBoard, TwoOfAColourStayAndCountAsAPair) {
  BotBoard board(3, false);
  board.set(0, 0, B, true);
  const ShotOutcome out = board.shoot(BotBoard::index(1, 0), B);
  EXPECT_EQ(out.group, 2);
  EXPECT_EQ(out.burst, 0);
  EXPECT_EQ(out.left, 2);
}

TEST(BotBoard, AnimalsAreFreedByFallingNeverByBursting) {
  BotBoard board(4, false);
  board.set(0, 3, G, true);
  board.set(0, 4, G, true);
  board.set(1, 3, Piece::Centre);  // under the greens only
  const ShotOutcome out = board.shoot(BotBoard::index(0, 5), G);
  EXPECT_EQ(out.burst, 3);
  EXPECT_EQ(out.animals, 1);
}

TEST(BotBoard, ARoundedFieldHangsFromItsCentreBall) {
  BotBoard board(5, true);
  board.set(2, 5, Piece::Centre, true);
  board.set(2, 6, R);
  board.set(2, 7, R);
  board.set(2, 8, B);  // hangs from the reds only
  board.set(2, 4, B);
  EXPECT_FALSE(board.canHold(BotBoard::index(0, 0))) << "no top row to hang from";
  EXPECT_TRUE(board.canHold(BotBoard::index(1, 5)));
  const ShotOutcome out = board.shoot(BotBoard::index(1, 6), R);
  // The reds at (2,6), (2,7) and (1,6) burst and the blue at (2,8) loses its hold. The blue at
  // (2,4) still touches the centre; it alone makes left 1, as the centre ball is not counted.
  EXPECT_EQ(out.burst, 3);
  EXPECT_EQ(out.falls, 1);
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.centreSides, 1);
}

TEST(BotBoard, OddRowsSitHalfACellRight) {
  BotBoard board(3, false);
  // The order is part of the check: same row, row above, row below. Cells outside the board are
  // left out, here the one before column 0.
  EXPECT_EQ(board.neighbours(BotBoard::index(1, 0)),
            (std::vector<int>{BotBoard::index(1, 1), BotBoard::index(0, 0), BotBoard::index(0, 1),
                              BotBoard::index(2, 0), BotBoard::index(2, 1)}));
  EXPECT_EQ(board.neighbours(BotBoard::index(0, 0)),
            (std::vector<int>{BotBoard::index(0, 1), BotBoard::index(1, 0)}));
}

}  // namespace
}  // namespace hexpop
