#pragma once
// The game scene's field as the board builder lays it, read back ball by ball.

#include "ball/Grid.h"
#include "board/creatorBall.h"
#include "support/field_rows.h"
#include "support/game_scene.h"

#include <algorithm>
#include <string>
#include <vector>

class Board : public GameScene {
 protected:
  /// World heights of the balls on the field.
  std::vector<float> ballHeights() const {
    std::vector<float> out;
    for (engine::GameObject* b : e.find("-Meshes/-Ball")->children())
      out.push_back(b->transform().position().y);
    return out;
  }
  float lowestBall() const {
    auto h = ballHeights();
    return h.empty() ? 0 : *std::min_element(h.begin(), h.end());
  }
};

/// A header for a level of `mode` and the rows given.
inline std::string levelText(int mode, const std::vector<std::string>& rows) {
  std::string text =
      "MODE " + std::to_string(mode) + "\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\n";
  for (auto& r : rows) text += r + "\n";
  return text;
}
