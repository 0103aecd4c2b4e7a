#include "app/human_hand.h"

#include <cmath>

namespace hexpop {

std::string_view playerName(Player player) {
  return player == Player::Human ? "human" : "perfect";
}

float HumanHand::aimError() {
  // Box–Muller from two draws in (0, 1]; the engine's generator maps its words itself, so the
  // same seed gives the same errors with every standard library.
  constexpr uint32_t kSteps = 1u << 24;
  const float u1 = (static_cast<float>(random_.below(kSteps)) + 1.0f) / static_cast<float>(kSteps);
  const float u2 = static_cast<float>(random_.below(kSteps)) / static_cast<float>(kSteps);
  return kAimErrorDegrees * std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * engine::kPi * u2);
}

}  // namespace hexpop
