#pragma once
// One label of the HUD, chosen by its object's name: "Moves", "Score", "Level1", "Target", "Lifes",
// "Gems", the three boost counts, "TargetDescription" ... Rewritten every frame.

#include "engine/component.h"
#include "engine/ref.h"

#include <string>

namespace engine {
class UIText;
}

class Counter : public engine::Component {
 public:
  /// At this many moves or fewer the moves label warns.
  static constexpr float kFewMoves = 5;

  engine::Ref<engine::UIText> label;

  /// "+" for no boost left (inviting a purchase), else the count.
  static std::string GetPlus(int boostCount);
  /// The goal sentence (level/goal_text.h) of the level chosen on the map, elsewhere of the level played.
  static std::string GetTarget();
  /// What the label of an object with this name shows now; false for a name it does not know.
  static bool textFor(const std::string& objectName, std::string& out);

  void awake() override;
  void update() override;

 private:
  void warnFewMoves();
  bool warned_ = false;
};
