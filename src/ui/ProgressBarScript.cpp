#include "ui/ProgressBarScript.h"

#include "engine/game_object.h"
#include "engine/ui/ui_slider.h"

#include <algorithm>

void ProgressBarScript::awake() {
  Instance = this;
  slider = gameObject().getComponent<engine::UISlider>();
  if (slider) maxWidth = slider->value() > 0 ? slider->value() : 1;
  UpdateDisplay(0);
}

void ProgressBarScript::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ProgressBarScript::UpdateDisplay(float x) {
  if (slider) slider->setValue(std::min(maxWidth * std::max(x, 0.0f), maxWidth), false);
}
