/*
 * Scales a slider by the score's share of star3, with the slider's initial value as the full
 * width.
 */
#include "ui/ProgressBarScript.h"

#include "game/mainscript.h"
#include "level/LevelData.h"

#include "engine/game_object.h"
#include "engine/ui/ui_slider.h"

#include <algorithm>

void ProgressBarScript::awake() {
  Instance = this;
  slider = gameObject().getComponent<engine::UISlider>();
  // Must be read before UpdateDisplay(0) empties the bar; a slider at 0 counts as 1.
  if (slider) maxWidth = slider->value() > 0 ? slider->value() : 1;
  UpdateDisplay(0);
}

// After the controller's update, so the bar shows the score that frame ends with.
void ProgressBarScript::lateUpdate() {
  if (Instance == this && mainscript::Instance && LevelData::star3 > 0)
    UpdateDisplay(static_cast<float>(mainscript::score) / static_cast<float>(LevelData::star3));
}

void ProgressBarScript::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

// With maxWidth 1, a share of 0.75 sets 0.75, 1.25 stays at 1 and a negative share gives 0.
void ProgressBarScript::UpdateDisplay(float x) {
  if (slider) slider->setValue(std::min(maxWidth * std::max(x, 0.0f), maxWidth), false);
}
