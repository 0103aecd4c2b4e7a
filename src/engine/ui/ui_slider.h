#pragma once
// A horizontal slider over its object's UIElement: pressing on it and dragging sets `value`
// from the pointer's x across the rectangle. The optional handle object is placed along the
// rectangle at `value` and the optional fill element is stretched from the left to `value`.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <functional>

namespace engine {

class GameObject;
class UIElement;

class UISlider : public Component {
 public:
  std::function<void(float)> onValueChanged;
  bool interactable = true;
  Ref<GameObject> handle;
  Ref<UIElement> fill;

  float value() const { return value_; }
  /// Clamped to 0..1; calls onValueChanged when it changes (and `notify`).
  void setValue(float v, bool notify = true);
  bool dragging() const { return dragging_; }

  void start() override;
  void update() override;
  void onDisable() override { dragging_ = false; }

 private:
  void layoutParts();
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
