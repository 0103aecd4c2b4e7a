/*
 * Checks two things about simulated aiming: the random error that HumanHand adds, and the path
 * that tracePath finds. Errors are judged by statistics over many draws from a fixed seed, so a
 * run gives the same verdict each time. Paths are compared with points worked out by hand on an
 * empty field.
 */
#include "app/human_hand.h"

#include "app/bot_aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hexpop {
namespace {

std::vector<float> errors(uint64_t seed, int n) {
  HumanHand hand(seed);
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(hand.aimError());
  return out;
}

TEST(HumanHand, ItsErrorsRepeatWithTheSeedAndSpreadAsACarefulPersonsAim) {
  EXPECT_EQ(errors(7, 50), errors(7, 50));
  EXPECT_NE(errors(7, 50), errors(8, 50));
  const std::vector<float> e = errors(1, 20000);
  double sum = 0, squares = 0;
  int wild = 0;
  for (float x : e) {
    sum += x;
    squares += x * x;
    wild += std::abs(x) > 3 * HumanHand::kAimErrorDegrees;
  }
  const double mean = sum / e.size();
  // The spread is the root of the mean square less the squared mean.
  const double spread = std::sqrt(squares / e.size() - mean * mean);
  EXPECT_NEAR(mean, 0.0, 0.03) << "no side is favoured";
  EXPECT_NEAR(spread, HumanHand::kAimErrorDegrees, 0.03);
  // At 1 in 370, 20000 draws give about 54 wild ones, so 100 leaves room.
  EXPECT_LT(wild, 100) << "a shot more than three spreads off is rare (about 1 in 370)";
}

// The bank-shot limit measures the stretch after the wall from the point where the ball turns.
TEST(HumanHand, ABankedPathKnowsWhereItTurned) {
  ShotSpace space;  // no balls: the shot ends at the top
  const engine::Vec2 from{0, -4};
  const auto straight = tracePath(space, from, engine::Vec2{0.3f, std::sqrt(0.91f)});
  ASSERT_TRUE(straight);
  EXPECT_FALSE(straight->banked);
  const float s = std::sqrt(0.5f);
  // At 45 degrees the ball rises as far as it moves sideways: 3.55 to the wall, then equally far
  // back while climbing to the top.
  const auto banked = tracePath(space, from, engine::Vec2{-s, s});
  ASSERT_TRUE(banked);
  EXPECT_TRUE(banked->banked);
  EXPECT_NEAR(banked->wall.x, space.wallLeft, 1e-4);
  EXPECT_NEAR(banked->wall.y, -4 + 3.55f, 1e-4);
  EXPECT_NEAR(banked->stop.x, space.wallLeft + (space.top - banked->wall.y), 1e-3);
  EXPECT_NEAR(banked->stop.y, space.top, 1e-4);
}

}  // namespace
}  // namespace hexpop
