#pragma once
// Makes its object's UIElement clickable. A click is a press and a release of button 0 (or a
// touch) over the same button, where "over" means the button is the first handler above the
// topmost raycast target under the pointer. While held the object is drawn at 0.95 of its
// scale. onClick runs in the button's frame update. A non-interactable button still blocks.

#include "engine/component.h"
#include "engine/math.h"

#include <functional>

namespace engine {

class UIButton : public Component {
 public:
  UIButton() = default;
  explicit UIButton(std::function<void()> fn) : onClick(std::move(fn)) {}

  std::function<void()> onClick;
  bool interactable = true;
  static constexpr float kPressedScale = 0.95f;

  bool pressed() const { return pressed_; }

  void update() override;
  void onDisable() override;

 private:
  void release();
  bool pressed_ = false;
  Vec2 restScale_{1, 1};
};

}  // namespace engine
