#pragma once
// A level button of a map screen: locked until the level before it has a score, with the stars
// earned. A tap on it (not an interface button, so the profile takes it) chooses the level.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

class Level : public engine::Component {
 public:
  int number = 1;
  engine::Ref<engine::UIText> label;
  engine::Ref<engine::GameObject> lockimage;

  void start() override;
  void update() override;
  /// Tells the profile this level was chosen (a locked one is refused).
  void StartLevel();
  bool locked() const;

 private:
  bool pressed_ = false;
};
